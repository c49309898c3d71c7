// One converted value drawn into its fixed cell: the short form where it fits, else the
// scientific pattern; thousands commas in the format that asks for them.
#pragma once

#include <string_view>

#include "console/console.h"

namespace varko {

// The pattern texts of the three cells.
constexpr std::string_view kItemPattern = "##.######^^^^  ";              // width 15
constexpr std::string_view kSelectedItemPattern = "##.######^^^^ ";       // width 14
constexpr std::string_view kTemperaturePattern = "    ##.####^^^^     ";  // width 3

// Draws the value, rounded to a single, at (row, col) in the current colours and leaves
// the cursor after it. format_mode 0 short, 1 short with commas, 2 always the pattern.
// Width 3 is the temperature layout (20 columns, no commas). A value that a single cannot
// hold (FitsSingle), or no number, leaves the whole cell blank: drawing raises no error.
void ShowValue(Console& console, int row, int col, int width, std::string_view pattern,
               double value, int format_mode);

}  // namespace varko
