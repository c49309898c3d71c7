// The layout every screen keeps: the title line on row 1, its right end the maker's field
// where the screens show their indicators; the separator on row 2; below it, rows 3..25,
// two panes either side of a divider. On the home screen these are the category grid,
// two columns of 23 cells, and the panel of the highlighted or open category, one item a
// row.
#pragma once

#include <string>
#include <string_view>

#include "console/screen.h"

namespace varko {

constexpr int kTitleRow = 1;
constexpr int kFirstPaneRow = 3;

// Columns 53..69 of the title line, blank but for a note about the category shown.
constexpr int kTitleNoteCol = 53;
constexpr int kTitleNoteWidth = 17;

// Columns 70..80 of the title line.
constexpr std::string_view kMakerField = "- KELDRAN  ";
constexpr int kMakerFieldCol = 70;
// Columns 72..80 of it, where "<INVERSE>" and a table page's position stand.
constexpr int kMakerNameCol = 72;

// The home screen's name in its title line.
constexpr std::string_view kHomeScreenName = "Varkoconverter";

// The program's version, written here alone: the title line shows it, --version prints it
// (and the Debian package's changelog must name it).
constexpr std::string_view kVersion = "2.4a";

// The title line of a screen whose name has 14 columns: the name, the version, the maker.
inline std::string TitleLine(std::string_view screen_name) {
  return "<<  " + std::string(screen_name) + " v" + std::string(kVersion) +
         " (01/1995) >>   - by Tolvane" + std::string(17, ' ') + std::string(kMakerField);
}

// While a data file is read: the notice at row 12, column 2, then the count at row 3.
constexpr std::string_view kLoadingNotice = "* Load data file ...";
constexpr int kLoadingNoticeRow = 12;
constexpr int kLoadingNoticeCol = 2;
constexpr std::string_view kReadItemLabel = "Read Item :";

// Where the mouse pointer is put at start-up, in the mouse's 640 x 200 pixel plane: the
// cell at column 18, row 9.
constexpr int kMouseStartX = 136;
constexpr int kMouseStartY = 64;

// The home screen.
constexpr int kDividerCol = 36;
constexpr int kPanelCol = 37;  // the panel's first column, its item letters
constexpr int kGridCellsPerColumn = 23;
constexpr int kGridColumnPitch = 18;  // a cell of 17 columns and a gap

// The panel shows items 1..23, one a row.
constexpr int kPanelRows = kRows - kFirstPaneRow + 1;

// The row of a panel's item 1..23, and the item on a row.
constexpr int ItemRow(int item) { return kFirstPaneRow + item - 1; }
constexpr int ItemAtRow(int row) { return row - kFirstPaneRow + 1; }

// The grid's first cell, "View Tables": a click on it opens the viewer.
constexpr bool OnViewTablesCell(int col, int row) {
  return row == kFirstPaneRow && col <= kGridColumnPitch;
}

}  // namespace varko
