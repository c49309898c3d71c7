#include "console/screen_fit.h"

#include <gtest/gtest.h>

#include <string>

namespace varko {
namespace {

// The maker's field over the top row, the note before it over the bottom row.
const std::vector<TitleField> kFields = {{70, "- KELDRAN  ", false},
                                         {53, std::string(17, ' '), true}};
const std::string kTitle =
    "<<  Varkoconverter v2.4a (01/1995) >>   - by Tolvane" + std::string(17, ' ') + "- KELDRAN  ";

// Row r holds the letter 'a' + r - 1 in every column.
Screen Lettered() {
  Screen screen;
  for (int r = 1; r <= kRows; ++r) {
    screen.Locate(r, 1);
    screen.WriteText(std::string(r == kRows ? kCols - 1 : kCols, static_cast<char>('a' + r - 1)));
  }
  return screen;
}

TEST(ScreenFitTest, RowsShownForEachSize) {
  struct Case {
    int cols, rows, fitted;
  };
  const Case cases[] = {{80, 25, 25}, {80, 60, 25}, {132, 43, 25}, {80, 24, 24}, {100, 23, 23},
                        {80, 23, 23}, {80, 22, 0},  {79, 25, 0},   {40, 10, 0},  {0, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(FittedRows(c.cols, c.rows), c.fitted) << c.cols << " x " << c.rows;
  }
}

// Every terminal row shows the screen row a mouse report on it is mapped to: a click lands
// on the cell the user sees. At 24 rows the separator is left out, at 23 the title too.
TEST(ScreenFitTest, ClicksMapToTheRowShownThere) {
  struct Case {
    int fitted;
    std::string first_letters;  // of the terminal's rows 1, 2, 3, and its last row
  };
  const Case cases[] = {{25, "abcy"}, {24, "acdy"}, {23, "cdey"}};
  const Screen screen = Lettered();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fitted);
    const Screen shown = FitScreen(screen, c.fitted, {});
    std::string letters;
    for (int row : {1, 2, 3, c.fitted}) letters += static_cast<char>(shown.at(row, 40).ch);
    EXPECT_EQ(letters, c.first_letters);
    for (int row = 1; row <= c.fitted; ++row) {
      EXPECT_EQ(shown.RowText(row), screen.RowText(ScreenRow(c.fitted, row))) << "row " << row;
    }
  }
  EXPECT_EQ(ScreenRow(25, 40), 40);  // below the screen on a tall terminal: no cell of it
}

TEST(ScreenFitTest, CursorGoesWithItsRowOrHides) {
  struct Case {
    int fitted, row;
    int shown_row;  // 0: hidden
  };
  const Case cases[] = {{25, 2, 2},   {25, 25, 25}, {24, 1, 1}, {24, 2, 0}, {24, 3, 2},
                        {24, 25, 24}, {23, 1, 0},   {23, 2, 0}, {23, 3, 1}, {23, 25, 23}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.fitted << " rows, cursor on " << c.row);
    Screen screen = Lettered();
    screen.Locate(c.row, 17);
    screen.ShowCursor(CursorShape::kHalfBlock);
    const Screen shown = FitScreen(screen, c.fitted, kFields);
    ASSERT_EQ(shown.cursor_visible(), c.shown_row != 0);
    if (c.shown_row == 0) continue;
    EXPECT_EQ(shown.row(), c.shown_row);
    EXPECT_EQ(shown.col(), 17);
    EXPECT_EQ(shown.cursor_shape(), CursorShape::kHalfBlock);
  }
  Screen hidden = Lettered();
  hidden.Locate(10, 5);
  EXPECT_FALSE(FitScreen(hidden, 23, kFields).cursor_visible());
}

// Without a title row, the marks in its fields show over the same columns of the top row
// (the maker's field) or the bottom row (the note), in their own colours, and only the
// mark's own cells; a plain field hides nothing.
TEST(ScreenFitTest, TitleMarksOverTheTopOrBottomRowAt23Rows) {
  struct Case {
    const char* name;
    int col;
    std::string mark;       // written over the title at col; "" leaves it plain
    std::string top_right;  // columns 66..80 of the terminal's first row
    std::string bottom;     // columns 50..69 of its last row
  };
  const std::string kBottom(20, 'y');
  const Case cases[] = {
      {"plain", 72, "", "ccccccccccccccc", kBottom},
      {"inverse", 72, "<INVERSE>", "cccccc<INVERSE>", kBottom},
      {"position", 72, "(3/40)   ", "cccccc(3/40)ccc", kBottom},
      {"date", 70, " 12-25-2026", "ccccc12-25-2026", kBottom},
      {"calculate", 70, "<CALCULATE>", "cccc<CALCULATE>", kBottom},
      {"plain again", 70, "- KELDRAN  ", "ccccccccccccccc", kBottom},
      {"note", 54, "<NO ZONE DATA>", "ccccccccccccccc", "yyyy<NO ZONE DATA>yy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen screen = Lettered();
    screen.set_attr(0x1E);
    screen.Locate(1, 1);
    screen.WriteText(kTitle);
    screen.set_attr(0xF0);
    screen.Locate(1, c.col);
    screen.WriteText(c.mark);
    const Screen shown = FitScreen(screen, 23, kFields);
    EXPECT_EQ(shown.RowText(1).substr(65), c.top_right);
    EXPECT_EQ(shown.RowText(23).substr(49, 20), c.bottom);
    for (int row : {1, 23}) {
      for (int col = 1; col < kCols; ++col) {
        const bool mark = shown.at(row, col).ch != (row == 1 ? 'c' : 'y');
        EXPECT_EQ(shown.at(row, col).attr, mark ? 0xF0 : 7) << "row " << row << " col " << col;
      }
    }
    // With a row for the title, it shows as it is.
    EXPECT_EQ(FitScreen(screen, 24, kFields).RowText(1), screen.RowText(1));
  }
  Screen blank_title = Lettered();
  blank_title.Locate(1, 1);
  blank_title.WriteText(std::string(kCols, ' '));
  EXPECT_EQ(FitScreen(blank_title, 23, kFields).RowText(1), std::string(kCols, 'c'));
}

TEST(ScreenFitTest, SizeNoticeFitsTheTerminal) {
  struct Case {
    int cols, rows;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {80, 20, {"Terminal is 80 x 20; Varkoconverter needs 80 x 23 or more. Esc quits."}},
      {79, 40, {"Terminal is 79 x 40; Varkoconverter needs 80 x 23 or more. Esc quits."}},
      {40, 20, {"Terminal is 40 x 20; Varkoconverter", "needs 80 x 23 or more. Esc quits."}},
      {20, 2, {"Terminal is 20 x 2;", "Varkoconverter needs"}},
      {6, 4, {"Termin", "al is", "6 x 4;", "Varkoc"}},
      {0, 0, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SizeNotice(c.cols, c.rows), c.lines) << c.cols << " x " << c.rows;
  }
}

}  // namespace
}  // namespace varko
