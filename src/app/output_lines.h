// The lines a conversion prints, in UTF-8: for a reader, or tab-separated for scripts.
#pragma once

#include <string>
#include <vector>

namespace varko {

// The panel's value cell is this wide: a value column of the printout is at least so.
constexpr size_t kValueColumn = 15;

// One line a unit: "* " on the given unit's (1-based), two blanks on the others; the
// value as the screen shows it (from its sign position on), padded to a column as wide as
// the longest value and two blanks, at least kValueColumn; the unit's name. Values and
// names are code page 437 text; the names come out as the glyphs the screen shows.
std::vector<std::string> ConversionLines(const std::vector<std::string>& values,
                                         const std::vector<std::string>& names, int given);

// One line a unit: its value, a tab, its name.
std::vector<std::string> RawLines(const std::vector<std::string>& values,
                                  const std::vector<std::string>& names);

// The shortest text that reads back as the same double, at most 17 significant digits:
// plain digits from 1e-7 to below 1e16 ("0.30000000000000004", "100000"), with an
// exponent beyond ("1e+16", "1.5e-08");
// empty for what is no number (NaN, infinities).
std::string ShortestText(double value);

}  // namespace varko
