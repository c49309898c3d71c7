/*
 * Shows a window of kPageRows rows onto a table whose body is one string of 55-character rows, and
 * scrolls it by key, held button or wheel. Handle turns mouse events into the key codes that
 * scroll, so both inputs go through ScrollTablePage, which moves top_row, the 1-based number of
 * the first row shown. Single lines shift what is on the screen and write the row that appears;
 * larger moves clear and redraw the page. BeginPass paints the top row highlighted, so a line move
 * must not leave that colour on a row that is no longer first.
 */
#include "tables/table_page.h"

#include <string>

#include "input/key_codes.h"
#include "input/key_map.h"
#include "input/number_text.h"
#include "input/screen_stack.h"
#include "shared/screen_layout.h"

namespace varko {

namespace {

// What a key does on the page.
enum class PageKey {
  kNone,
  kLineUp,
  kLineDown,
  kPageUp,
  kPageDown,
  kFirstPage,
  kLastPage,
  kLeave,
  kKeysPage,
};

constexpr KeyBinding<PageKey> kPageKeys[] = {
    {kKeyUp, PageKey::kLineUp, "Up, Down", "one line"},
    {kKeyDown, PageKey::kLineDown},
    {kKeyEnter, PageKey::kLineDown},
    {kKeySpace, PageKey::kLineDown},
    {kKeyPgUp, PageKey::kPageUp, "PgUp, PgDn", "one page"},
    {kKeyPgDn, PageKey::kPageDown},
    {kKeyHome, PageKey::kFirstPage, "Home, End", "first, last page"},
    {kKeyEnd, PageKey::kLastPage},
    {kKeyEsc, PageKey::kLeave, "Esc, Left", "back to the menu"},
    {kKeyLeft, PageKey::kLeave},
    {kKeyF1, PageKey::kKeysPage},
};

// The loader stops at 595 rows, so the longest text, "(595/595)", just fits. Shorter ones are
// padded to this width to wipe what stood there: "(9/12)" after "(10/12)".
constexpr int kPositionWidth = 9;
constexpr double kLeavePause = 0.2;
constexpr int kWheelLines = 3;  // a notch of the wheel scrolls this many lines

// Holding the left button on the page scrolls it, faster nearer the top or bottom edge: a
// repeat's pause after each line.
struct MouseScrollBand {
  int last_row;
  int16_t key;
  double pause;
};
// Ordered by last_row, since the first band that reaches the mouse row is taken: row 12 falls to
// the band ending at 13 and scrolls up slowly, row 20 to the one ending at 24 and scrolls down
// fast.
constexpr MouseScrollBand kMouseScrollBands[] = {
    {kPageTopRow, kKeyUp, 0}, {10, kKeyUp, 0.01},   {13, kKeyUp, 0.12},
    {17, kKeyDown, 0.12},     {24, kKeyDown, 0.01}, {kPageBottomRow, kKeyDown, 0},
};

std::string PositionText(int top_row, int row_count) {
  std::string text = "(" + ShortDigits(static_cast<float>(top_row)) + "/" +
                     ShortDigits(static_cast<float>(row_count)) + ")      ";
  return text.substr(0, kPositionWidth);
}

void WriteAt(Console& console, int row, const std::string& text) {
  console.SetCursor(row, kPageLeftCol);
  console.WriteText(text);
}

const MouseScrollBand* MouseScrollBandOf(int row) {
  for (const MouseScrollBand& band : kMouseScrollBands) {
    if (row <= band.last_row) return &band;
  }
  return nullptr;
}

// What the mouse stands for on a page: the left button on the menu goes back to it (on its
// first entry it leaves the viewer, after a pause); held on the page it scrolls, as Up or
// Down does, faster nearer its edges; a notch of the wheel scrolls a few lines.
struct PageMouse {
  enum Action { kNone, kToMenu, kLeaveViewer, kScroll };
  Action action = kNone;
  int16_t scroll_key = 0;
  int times = 1;
  double pause = 0;
};

PageMouse MouseActionOf(const MouseEvent& mouse) {
  // While the left button is down on these rows a notch of the wheel is not looked at.
  if (mouse.Down(MouseButton::kLeft) && mouse.row >= kPageTopRow) {
    if (mouse.col < kMenuDividerCol) {
      if (mouse.row != EntryRow(kBackEntry)) return {PageMouse::kToMenu};
      return {PageMouse::kLeaveViewer, 0, 1, kLeavePause};
    }
    if (mouse.col >= kPageLeftCol) {
      const MouseScrollBand* band = MouseScrollBandOf(mouse.row);
      if (band != nullptr) return {PageMouse::kScroll, band->key, 1, band->pause};
      return {PageMouse::kScroll};
    }
  } else if (mouse.notch != 0) {
    return {PageMouse::kScroll, WheelKey(mouse.notch), kWheelLines};
  }
  return {};
}

void LineUp(Console& console, const TableEntry& entry, int& top_row) {
  // Rewrites the top row in the normal colour before it moves down; otherwise its highlight would
  // travel with it. The caller must have set that colour and made sure that top_row is above 1.
  WriteAt(console, kPageTopRow, TableRow(entry, top_row));
  console.ScrollWindow(kPageTopRow, kPageLeftCol, kPageBottomRow, kPageRightCol, 1, false);
  --top_row;
  WriteAt(console, kPageTopRow, TableRow(entry, top_row));
}

void LineDown(Console& console, const TableEntry& entry, int& top_row) {
  console.ScrollWindow(kPageTopRow, kPageLeftCol, kPageBottomRow, kPageRightCol, 1, true);
  ++top_row;
  // TableRow gives an empty text past the table's end, which would wipe nothing, so the line is
  // blanked first.
  WriteAt(console, kPageBottomRow, std::string(kTableRowWidth, ' '));
  WriteAt(console, kPageBottomRow, TableRow(entry, top_row + kPageRows - 1));
}

}  // namespace

KeySection TablePageKeySection() { return {"Table page", NotesOf(kPageKeys)}; }

// Rows count from 1, so row 3 starts at 2 * 55 = 110. A row outside the table yields an empty
// text, which callers rely on instead of checking.
std::string TableRow(const TableEntry& entry, int row) {
  size_t start = static_cast<size_t>(row - 1) * kTableRowWidth;
  if (row < 1 || start >= entry.body.size()) return {};
  return entry.body.substr(start, kTableRowWidth);
}

int RowCount(const TableEntry& entry) { return RoundToInt(ReadNumber(entry.row_count)); }

// Lines below the table's last row are left as they are, so the page must be cleared beforehand;
// the colour is the one already set.
void DrawTablePage(Console& console, const TableEntry& entry, int top_row) {
  int last_row = RowCount(entry);
  for (int i = 0; i < kPageRows && top_row + i <= last_row; ++i) {
    WriteAt(console, kPageTopRow + i, TableRow(entry, top_row + i));
  }
}

void TablePage::BeginPass() {
  SetColor(console_, colors_, ColorRole::kTitle);
  console_.SetCursor(kTitleRow, kMakerNameCol);
  console_.WriteText(PositionText(top_row_, RowCount(entry_)));
  SetColor(console_, colors_, ColorRole::kHighlight);
  WriteAt(console_, kPageTopRow, TableRow(entry_, top_row_));
  // Left set so that what is written next does not come out highlighted.
  SetColor(console_, colors_, ColorRole::kNormalText);
}

Outcome TablePage::Handle(const ScreenEvent& event) {
  if (event.key.empty()) {
    const PageMouse mouse = MouseActionOf(event.mouse);
    switch (mouse.action) {
      case PageMouse::kNone:
        return Outcome::Wait();
      case PageMouse::kLeaveViewer:
        exit_ = PageExit::kLeaveViewer;
        return Outcome::Close(mouse.pause);
      case PageMouse::kToMenu:
        return Outcome::Close();
      case PageMouse::kScroll:
        // A wheel notch repeats a one-line move; each call checks the table's ends itself, so the
        // loop needs no test of its own.
        for (int i = 0; i < mouse.times; ++i) {
          ScrollTablePage(console_, entry_, colors_, mouse.scroll_key, top_row_);
        }
        return Outcome::Stay(mouse.pause);
    }
  }
  const int16_t code = KeyCodeOf(event.key);
  const PageKey action = ActionOfKey(kPageKeys, code, PageKey::kNone);
  if (action == PageKey::kKeysPage) return Outcome::KeysPage();
  // Leaving keys and keys without a binding come through here too; they match no case there and
  // move nothing.
  ScrollTablePage(console_, entry_, colors_, code, top_row_);
  return action == PageKey::kLeave ? Outcome::Close() : Outcome::Stay();
}

std::unique_ptr<TablePage> RunTablePage(Console& console, const ColorScheme& colors,
                                        const TableEntry& entry, int& top_row) {
  return std::make_unique<TablePage>(console, colors, entry, top_row);
}

void ScrollTablePage(Console& console, const TableEntry& entry, const ColorScheme& colors,
                     int16_t key, int& top_row) {
  int n = RowCount(entry);
  SetColor(console, colors, ColorRole::kNormalText);
  bool redraw = false;
  switch (ActionOfKey(kPageKeys, key, PageKey::kNone)) {
    case PageKey::kFirstPage:
      top_row = 1;
      redraw = true;
      break;
    case PageKey::kLastPage:
      // True while rows remain hidden below the window. With one row more than a page, End goes
      // from 1 to 2; in a table that fits the page it does nothing, which also keeps top_row from
      // falling below 1.
      if (top_row <= n - kPageRows) {
        top_row = n - kPageRows + 1;
        redraw = true;
      }
      break;
    case PageKey::kPageUp:
      top_row = top_row > kPageRows ? top_row - kPageRows : 1;
      redraw = true;
      break;
    case PageKey::kPageDown:
      // Moves a whole page even if less than that remains: with kPageRows + 1 rows, PgDn from row
      // 1 shows the last row alone.
      if (top_row <= n - kPageRows) {
        top_row += kPageRows;
        redraw = true;
      }
      break;
    case PageKey::kLineUp:
      if (top_row != 1) LineUp(console, entry, top_row);
      break;
    case PageKey::kLineDown:
      // Goes on until the last row stands at the top, further than End does.
      if (top_row < n) LineDown(console, entry, top_row);
      break;
    default:
      break;
  }
  if (redraw) {
    // The new page may have fewer rows than the old one, and DrawTablePage would leave the surplus
    // standing.
    ClearPage(console);
    DrawTablePage(console, entry, top_row);
  }
}

}  // namespace varko
