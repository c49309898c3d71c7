// One converted value drawn into its fixed cell: the short form where it fits, else the
// scientific pattern; thousands commas in the format that asks for them, where the cell
// takes them.
#pragma once

#include <string>
#include <string_view>

#include "shared/settings.h"

namespace varko {

// How a cell shows a value: the blanks written before the short form, the scientific
// pattern (literal blanks, the field, literal blanks), and what goes with the short form: an
// indent before it, the width it is padded to, whether it takes commas.
struct ValueCell {
  int width;
  std::string_view pattern;
  std::string_view indent = "";
  size_t padded = 0;
  bool commas = true;
};

// A unit's value (15 columns) and the selected unit's (14, the 15th keeps its colour).
inline constexpr ValueCell kUnitCell{15, "##.######^^^^  "};
inline constexpr ValueCell kSelectedUnitCell{14, "##.######^^^^ "};

// Every column of the cell for the value, rounded once to 7 significant digits. A value
// that a single cannot hold (FitsSingle), or no number, is the whole cell blank: showing
// it raises no error.
std::string ValueText(const ValueCell& cell, double value, DisplayFormat format);

}  // namespace varko
