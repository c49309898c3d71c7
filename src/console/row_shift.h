// Where inserting or deleting characters in a row (the terminal's ICH and DCH, which move
// the rest of the row sideways) could bring what the terminal shows closer to a new
// screen: a text that grew or shrank by a few characters, the rest of its row the same.
// Pure: cells come in as numbers that are equal when the cells look alike.
#pragma once

#include "console/scroll_finder.h"

namespace varko {

// At column `col` of a row, `count` blanks inserted (the cells from there on moved right,
// the last ones lost), or -count cells deleted (the cells right of them moved left,
// blanks coming in at the row's end); count 0: neither.
struct RowShift {
  int col = 0;
  int count = 0;
};

// The shift of row `row` (1-based) of `shown` that puts the most wrongly shown cells of
// `wanted` right, where it puts more right than `cost` (a shift's bytes, about a cell
// each); none where no shift does. The cells a shift brings in count as wrong.
RowShift FindRowShift(const CellLooks& wanted, const CellLooks& shown, int row, int cost);

}  // namespace varko
