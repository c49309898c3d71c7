/*
 * Checks how a table page scrolls on keys and mouse clicks by comparing the text and colours left
 * on a scripted console with what the table should show. The generated rows carry their own
 * number, so the screen itself tells which top row was drawn. One group of tests hands
 * ScrollTablePage a key and a top row directly. The other goes through RunScreens: a test opens a
 * table, queues events, runs them, and then reads the exit, the console and the top row kept in
 * the fixture.
 */
#include "tables/table_page.h"

#include <gtest/gtest.h>

#include <string>

#include "console/script_console.h"
#include "input/key_codes.h"
#include "key_strings.h"
#include "role_attr.h"

namespace varko {
namespace {

using testing::kDown;
using testing::kLeft;
using testing::kRight;
using testing::kUp;
using testing::RoleAttr;

// Used both as a foreground colour and as the expected attribute; the two agree because the mark
// is written on background 0.
constexpr uint8_t kMarkAttr = 5;
const std::string kBlankRow(kTableRowWidth, ' ');

// The text must not be longer than kTableRowWidth: the subtraction is unsigned and would wrap to a
// huge length.
std::string Padded(const std::string& text) {
  return text + std::string(kTableRowWidth - text.size(), ' ');
}

// Rows are joined with no separator, so the fixed width alone marks where one ends. The count is
// text with a leading space, such as " 30"; with 0 rows the body stays empty.
TableEntry MakeTable(int rows) {
  TableEntry entry{"Rows", "", " " + std::to_string(rows)};
  for (int r = 1; r <= rows; ++r) entry.body += Padded("row " + std::to_string(r));
  return entry;
}

// The page as it should stand with a top row: rows top.. and blank lines past the end.
void ExpectPageAt(const ScriptConsole& console, int top_row, int rows) {
  for (int i = 0; i < kPageRows; ++i) {
    // With top row 24 of 30, screen rows 3 to 9 hold rows 24 to 30, and rows 10 to 25 must be
    // blank.
    int r = top_row + i;
    std::string expected = r <= rows ? Padded("row " + std::to_string(r)) : kBlankRow;
    EXPECT_EQ(console.Text(3 + i, 26, 80), expected) << "screen row " << 3 + i;
  }
}

// Directions are those of the window over the table: kLineUp lowers the top row by one, so the
// text on screen moves down.
enum class Move { kNone, kLineUp, kLineDown, kRedraw };

struct ScrollCase {
  int rows;
  int top_before;
  int16_t key;
  int top_after;
  Move move;
};

// A cell marked in its own colour shows how the page changed: a line move carries it
// with the window, a redraw wipes it, no move leaves it.
TEST(ScrollTablePageTest, EveryKeyAndCondition) {
  // PgDn adds 23 and is refused past the last row: with 30 rows, 7 gives 30 but 8 stays. End aims
  // at 30 - 23 + 1 = 8 and never moves back from 24. PgUp takes off 23 but stops at 1. Home and
  // PgUp redraw even when the top row is already 1.
  const ScrollCase cases[] = {
      // 23 rows: a single page.
      {23, 1, kKeyEnd, 1, Move::kNone},
      {23, 1, kKeyPgDn, 1, Move::kNone},
      {23, 5, kKeyHome, 1, Move::kRedraw},
      {23, 5, kKeyPgUp, 1, Move::kRedraw},
      {23, 1, kKeyPgUp, 1, Move::kRedraw},
      {23, 1, kKeyDown, 2, Move::kLineDown},
      {23, 1, kKeyEnter, 2, Move::kLineDown},
      {23, 1, kKeySpace, 2, Move::kLineDown},
      {23, 22, kKeyDown, 23, Move::kLineDown},
      {23, 23, kKeyDown, 23, Move::kNone},
      {23, 1, kKeyUp, 1, Move::kNone},
      {23, 5, kKeyUp, 4, Move::kLineUp},
      {23, 3, kKeyRight, 3, Move::kNone},
      {23, 3, kKeyLeft, 3, Move::kNone},
      // 30 rows.
      {30, 1, kKeyPgDn, 24, Move::kRedraw},
      {30, 7, kKeyPgDn, 30, Move::kRedraw},
      {30, 8, kKeyPgDn, 8, Move::kNone},
      {30, 1, kKeyEnd, 8, Move::kRedraw},
      {30, 7, kKeyEnd, 8, Move::kRedraw},
      {30, 8, kKeyEnd, 8, Move::kNone},
      {30, 24, kKeyEnd, 24, Move::kNone},
      {30, 24, kKeyPgUp, 1, Move::kRedraw},
      {30, 23, kKeyPgUp, 1, Move::kRedraw},
      {30, 30, kKeyPgUp, 7, Move::kRedraw},
      {30, 29, kKeyDown, 30, Move::kLineDown},
      {30, 30, kKeyDown, 30, Move::kNone},
      {30, 30, kKeyUp, 29, Move::kLineUp},
      {30, 24, kKeyHome, 1, Move::kRedraw},
      // An empty table: nothing moves.
      {0, 1, kKeyDown, 1, Move::kNone},
      {0, 1, kKeyEnd, 1, Move::kNone},
      {0, 1, kKeyPgDn, 1, Move::kNone},
      {0, 1, kKeyUp, 1, Move::kNone},
      {0, 1, kKeyHome, 1, Move::kRedraw},
      {0, 1, kKeyPgUp, 1, Move::kRedraw},
  };
  const ColorScheme colors = MakeColorScheme(true);
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.rows << " rows, top " << c.top_before << ", key " << c.key);
    ScriptConsole console;
    TableEntry table = MakeTable(c.rows);
    console.ScrollWindow(3, 26, 25, 80, 0, true);
    // DrawTablePage is given no colour scheme, so the colour is set on the console beforehand.
    SetColor(console, colors, ColorRole::kNormalText);
    DrawTablePage(console, table, c.top_before);
    console.SetColor(kMarkAttr, 0);
    console.SetCursor(12, 80);
    // Writes back the character already there, so only the colour changes and the text comparison
    // below still holds.
    console.WriteText(std::string(1, static_cast<char>(console.ReadCell(12, 80))));

    int top_row = c.top_before;
    ScrollTablePage(console, table, colors, c.key, top_row);

    EXPECT_EQ(top_row, c.top_after);
    ExpectPageAt(console, c.top_after, c.rows);
    // The mark starts on row 12; a line up pushes the text down to 13, a line down pulls it up to
    // 11.
    int mark_row = c.move == Move::kLineUp ? 13 : c.move == Move::kLineDown ? 11 : 12;
    bool mark_kept = c.move != Move::kRedraw;
    EXPECT_EQ(console.AttrAt(mark_row, 80) == kMarkAttr, mark_kept);
    if (c.move == Move::kLineDown) {
      EXPECT_EQ(console.AttrAt(25, 26),
                RoleAttr(colors, ColorRole::kNormalText));  // the one line written
    }
  }
}

// The count says 3 while the body holds 2 rows. Down goes from 1 to 2 to 3, so the limit follows
// the count, and the row without text shows blank.
TEST(ScrollTablePageTest, ExtraCountedRowScrollsToAnEmptyLine) {
  TableEntry table = MakeTable(2);
  table.row_count = " 3";
  ScriptConsole console;
  const ColorScheme colors = MakeColorScheme(true);
  DrawTablePage(console, table, 1);
  int top_row = 1;
  ScrollTablePage(console, table, colors, kKeyDown, top_row);
  ScrollTablePage(console, table, colors, kKeyDown, top_row);
  EXPECT_EQ(top_row, 3);
  EXPECT_EQ(console.Text(3, 26, 80), kBlankRow);
}

class RunTablePageTest : public ::testing::Test {
 protected:
  void Open(int rows, int top_row) {
    entry_ = MakeTable(rows);
    top_row_ = top_row;
    SetColor(console_, colors_, ColorRole::kNormalText);
    DrawTablePage(console_, entry_, top_row);
  }
  // Builds a new page on each call, but top_row_ lives in the fixture, so a second Run goes on
  // from where the first one stopped.
  PageExit Run() {
    TablePage page(console_, colors_, entry_, top_row_);
    RunScreens(console_, colors_, mouse_, page);
    return page.exit();
  }

  const ColorScheme colors_ = MakeColorScheme(true);
  TableEntry entry_;
  int top_row_ = 1;
  MouseState mouse_;
  ScriptConsole console_;
};

TEST_F(RunTablePageTest, ShowsPositionAndHighlightsTheFirstLine) {
  Open(30, 1);
  console_.Key(kDown);  // Down
  // No closing key is queued, so the script runs out and throws; the screen is then examined with
  // the page still open.
  EXPECT_THROW(Run(), ScriptEnd);
  EXPECT_EQ(console_.Text(1, 72, 80), "(2/30)   ");
  EXPECT_EQ(console_.AttrAt(1, 72), RoleAttr(colors_, ColorRole::kTitle));
  EXPECT_EQ(console_.Text(3, 26, 80), Padded("row 2"));
  EXPECT_EQ(console_.AttrAt(3, 26), RoleAttr(colors_, ColorRole::kHighlight));
  EXPECT_EQ(console_.AttrAt(4, 26), RoleAttr(colors_, ColorRole::kNormalText));

  // Up takes the highlight off the line it leaves.
  console_.Key(kUp);
  EXPECT_THROW(Run(), ScriptEnd);
  EXPECT_EQ(console_.Text(1, 72, 80), "(1/30)   ");
  EXPECT_EQ(console_.AttrAt(4, 26), RoleAttr(colors_, ColorRole::kNormalText));
}

TEST_F(RunTablePageTest, EmptyTableShowsOneOfNothing) {
  Open(0, 1);
  console_.Key(kDown);
  console_.Key("\x1b");
  EXPECT_EQ(Run(), PageExit::kToMenu);
  EXPECT_EQ(console_.Text(1, 72, 80), "(1/0)    ");
  EXPECT_EQ(top_row_, 1);
}

TEST_F(RunTablePageTest, EscAndLeftCloseThePageRightDoesNot) {
  for (const std::string& closing : {std::string("\x1b"), kLeft}) {
    console_ = ScriptConsole();
    Open(30, 1);
    console_.Key(kRight);  // Right: nothing
    console_.Key(closing);
    EXPECT_EQ(Run(), PageExit::kToMenu);
    // Nothing left over proves that Right was read without closing the page; otherwise the closing
    // key would still be waiting.
    EXPECT_EQ(console_.pending_events(), 0u);
    EXPECT_EQ(top_row_, 1);
  }
}

// Column comes before row here, as in Mouse(), but AttrAt() and SetCursor() take the row first.
// The pause is the total delay in seconds.
struct MouseCase {
  int buttons;
  int col;
  int row;
  int top_after;
  double pause;
  PageExit exit;
};

TEST_F(RunTablePageTest, MouseScrollsByHalfAndLeavesFromTheMenu) {
  // From top row 10, a left click on rows 3 to 13 gives 9 and on rows 14 to 25 gives 11. The pause
  // is longest next to the middle (0.12 on rows 11 and 17), short further out (0.01 on rows 4 and
  // 24) and absent on the edge rows 3 and 25. Column 25 is already outside the page.
  const MouseCase cases[] = {
      {1, 40, 3, 9, 0, PageExit::kToMenu},
      {1, 40, 4, 9, 0.01, PageExit::kToMenu},
      {1, 80, 10, 9, 0.01, PageExit::kToMenu},
      {1, 26, 11, 9, 0.12, PageExit::kToMenu},
      {1, 40, 13, 9, 0.12, PageExit::kToMenu},
      {1, 40, 14, 11, 0.12, PageExit::kToMenu},
      {1, 40, 17, 11, 0.12, PageExit::kToMenu},
      {1, 40, 18, 11, 0.01, PageExit::kToMenu},
      {1, 40, 24, 11, 0.01, PageExit::kToMenu},
      {1, 40, 25, 11, 0, PageExit::kToMenu},
      {1, 25, 10, 10, 0, PageExit::kToMenu},
      {1, 24, 10, 10, 0, PageExit::kToMenu},
      {2, 40, 10, 10, 0, PageExit::kToMenu},
      {3, 40, 20, 10, 0, PageExit::kToMenu},
      {1, 40, 2, 10, 0, PageExit::kToMenu},
      {1, 5, 2, 10, 0, PageExit::kToMenu},
      // The menu column: closes the page, on its first entry leaves the viewer.
      {1, 23, 8, 10, 0, PageExit::kToMenu},
      {1, 1, 3, 10, 0.2, PageExit::kLeaveViewer},
  };
  for (const MouseCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "buttons " << c.buttons << " at " << c.col << "," << c.row);
    // A new console for each case empties the queue and starts the delay total at zero.
    console_ = ScriptConsole();
    Open(30, 10);
    console_.Mouse(c.buttons, c.col, c.row);
    // Closes the page where the click does not, so that Run returns instead of throwing ScriptEnd.
    console_.Key("\x1b");
    EXPECT_EQ(Run(), c.exit);
    EXPECT_EQ(top_row_, c.top_after);
    EXPECT_DOUBLE_EQ(console_.delayed_seconds(), c.pause);
    // A click on the menu stands for Esc: the queued Esc is then left over.
    bool menu_click = c.buttons == 1 && c.col < 24 && c.row > 2;
    EXPECT_EQ(console_.pending_events(), menu_click ? 1u : 0u);
  }
}

}  // namespace
}  // namespace varko
