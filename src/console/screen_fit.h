// How the 25 rows of the screen are laid on a terminal of 23 or 24 rows, the default
// size of most terminals and that size inside a multiplexer with a status line. Rows 3..25
// hold everything a user reads or clicks (the grid's 46 cells, a panel's 23 items, a
// page's 23 lines), so they always show: at 24 rows the separator on row 2, a rule and
// nothing more, is left out; at 23 rows the title row goes too, and a mark the screens
// put into one of its fields (a position, a date, "<INVERSE>") is laid over the same
// columns of the top or the bottom row while it shows. Pure: the screen shown is a plain
// value, and mouse reports are mapped back to the screen's rows.
#pragma once

#include <string>
#include <vector>

#include "console/screen.h"

namespace varko {

constexpr int kFewestRows = 23;

// Columns of the title row from `col` on where the screens put marks, as many as `plain`
// has characters, what they read when they carry none; and whether a mark there is laid
// over the bottom row rather than the top row where the title row is left out.
struct TitleField {
  int col = kCols + 1;
  std::string plain;
  bool over_bottom = false;
};

// The rows of the screen a terminal of cols x rows shows (23, 24 or 25); 0 when it is too
// small for the screen.
int FittedRows(int cols, int rows);

// The screen's row of a terminal row the fitted screen shows on (a mouse report's row).
int ScreenRow(int fitted_rows, int terminal_row);

// What the terminal shows: the screen's rows laid as fitted_rows needs, from the top, the
// cursor with them (hidden when its row is left out), the marks of the title's fields
// over them where the title row is left out; the rows below are blank.
Screen FitScreen(const Screen& screen, int fitted_rows, const std::vector<TitleField>& fields);

// The notice a terminal too small shows, broken at blanks into lines of at most cols
// characters, and at most rows of them.
std::vector<std::string> SizeNotice(int cols, int rows);

}  // namespace varko
