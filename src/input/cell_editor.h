// The cell editor: input mode on one item's cell of a conversion screen. The field
// lives in the screen cells themselves (character 0 marks an empty position) and only
// their characters are touched, never their colours.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "console/color_scheme.h"
#include "console/console.h"

namespace varko {

struct CellRequest {
  int row;         // the item's screen row
  int cell_col;    // first column of the cell
  int width;       // the cell's width
  int typing_col;  // where input starts, right of cell_col
  int16_t key;     // the key that opened input mode
  int category;    // CurrentCategory: picks the allowed characters and the defaults
  // What an empty world-time input becomes: the clock's hh:mm, asked when the edit ends.
  std::function<std::string()> clock_hh_mm;
  // Input mode opened again after the value typed was refused: it starts as Enter does
  // unless the key is a character the field takes, and Esc or Ctrl+C take nothing.
  bool reopened = false;
};

// Blanks the cell, runs EditLine on it, applies the defaults and the append rule and
// evaluates the result. value_text changes only when the calculator accepts the text; an
// arithmetic error is raised with value_text as it was. Returns false, with value_text as
// it was, when a reopened cell is left with Esc or Ctrl+C; true otherwise.
bool EditCell(Console& console, const ColorScheme& colors, const CellRequest& request,
              std::string& value_text);

// Edits the field of `length` cells at (row, col), starting from `initial` (placed
// without a check); typed characters must occur in `allowed` (case ignored). Returns the
// field's text on Enter, `initial` on Esc or Ctrl+C.
std::string EditLine(Console& console, int row, int col, int length, std::string_view initial,
                     std::string_view allowed);

}  // namespace varko
