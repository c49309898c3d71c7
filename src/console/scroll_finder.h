// Where the terminal's own scroll could bring what it shows closer to a new screen: the
// shift of rows that puts the most wrongly shown cells right, and the bands of rows (and,
// where the terminal has left and right margins, of columns) where it helps more than it
// spoils. Pure: cells come in as numbers that are equal when the cells look alike.
#pragma once

#include <array>
#include <vector>

#include "console/screen.h"

namespace varko {

// Rows top..bottom, columns left..right, moved up by `lines` (down when negative; 0: no
// scroll).
struct Scroll {
  int top = 1, bottom = kRows, left = 1, right = kCols, lines = 0;
};

// The look of every cell, row by row; kUnknownLook is like no cell at all.
using CellLooks = std::array<int, kRows * kCols>;
constexpr int kUnknownLook = -1;

// The scrolls worth trying to bring `shown` to `wanted`: none, or the band of whole rows
// where the best shift gains, and with margins rectangles found from it and from the
// columns that gain most. Only rows 1..rows take part (the rows a terminal shows).
std::vector<Scroll> FindScrolls(const CellLooks& wanted, const CellLooks& shown, bool margins,
                                int rows);

}  // namespace varko
