// One converted value drawn into its fixed cell: the short form where it fits, else the
// scientific pattern; thousands commas in the format that asks for them.
#pragma once

#include <string_view>

#include "console/console.h"
#include "shared/settings.h"

namespace varko {

// The cells a value is drawn into, each with its pattern: a unit's value (15 columns),
// the selected unit's (14, the 15th keeps its colour), and a temperature, which stands
// four columns in, is padded to 20 and never takes commas.
enum class ValueCell { kUnit, kSelectedUnit, kTemperature };

// Draws the value, rounded once to 7 significant digits, at (row, col) in the current
// colours and leaves the cursor after it. A value that a single cannot hold (FitsSingle),
// or no number, leaves the whole cell blank: drawing raises no error.
void ShowValue(Console& console, int row, int col, ValueCell cell, double value,
               DisplayFormat format);

}  // namespace varko
