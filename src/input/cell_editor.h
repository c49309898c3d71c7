// The cell editor: input mode on one item's cell of a conversion screen. The field
// lives in the screen cells themselves (character 0 marks an empty position) and only
// their characters are touched, never their colours.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "shared/color_scheme.h"

namespace varko {

// What the kind of the open category asks of the cell editor.
struct CellRequest {
  int row;                   // the item's screen row
  int cell_col;              // first column of the cell
  int width;                 // the cell's width
  int typing_col;            // where input starts, right of cell_col
  int16_t key;               // the key that opened input mode
  std::string_view allowed;  // the characters the field takes, without regard to case
  // What a field left empty after Enter or Space becomes, asked when the edit ends (the
  // clock's time is the time of that moment).
  std::function<std::string()> empty_value;
  // An operator key starts an operation on the value ("*3" on 12 gives 36), shown by the
  // indicator on the title line; elsewhere the typed text replaces the value.
  bool operations = false;
  // Input mode opened again after the value typed was refused: it starts as Enter does
  // unless the key is a character the field takes, and Esc or Ctrl+C take nothing.
  bool reopened = false;
};

// Blanks the cell, runs EditLine on it, applies the defaults and the append rule and
// evaluates the result. value_text changes only when the calculator accepts the text; an
// arithmetic error, or 5 for a comma that is not a thousands comma, is raised with
// value_text as it was. Returns false, with value_text as
// it was, when a reopened cell is left with Esc or Ctrl+C; true otherwise.
bool EditCell(Console& console, const ColorScheme& colors, const CellRequest& request,
              std::string& value_text);

// Edits the field of `length` cells at (row, col), starting from `initial` (placed
// without a check); typed characters must occur in `allowed` (case ignored). Returns the
// field's text on Enter, `initial` on Esc or Ctrl+C.
std::string EditLine(Console& console, int row, int col, int length, std::string_view initial,
                     std::string_view allowed);

}  // namespace varko
