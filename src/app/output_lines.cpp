/*
 * Both list functions pair a value with the name at the same index, so names must hold at least as
 * many entries as values. ShortestText works apart from them, on a double alone.
 */
#include "app/output_lines.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "console/cp437.h"

namespace varko {

std::vector<std::string> ConversionLines(const std::vector<std::string>& values,
                                         const std::vector<std::string>& names, int given) {
  size_t width = kValueColumn;
  for (const std::string& value : values) width = std::max(width, value.size() + 2);
  std::vector<std::string> lines;
  for (size_t i = 0; i < values.size(); ++i) {
    std::string value = values[i];
    // Padded while still code page 437, where a character is one byte: in UTF-8 a glyph can take
    // several, and size() would no longer count columns.
    value.resize(width, ' ');
    const bool marked = static_cast<int>(i) + 1 == given;
    lines.push_back((marked ? "* " : "  ") + Cp437ToUtf8(value) + Cp437ToUtf8(names[i]));
  }
  return lines;
}

std::vector<std::string> RawLines(const std::vector<std::string>& values,
                                  const std::vector<std::string>& names) {
  std::vector<std::string> lines;
  for (size_t i = 0; i < values.size(); ++i)
    lines.push_back(Cp437ToUtf8(values[i]) + "\t" + Cp437ToUtf8(names[i]));
  return lines;
}

std::string ShortestText(double value) {
  if (!std::isfinite(value)) return {};
  // The shortest of all would write 100000 as 1e+05; from 1e16 on, plain digits would
  // show more than the 17 a double holds (11352876567096961024).
  const double magnitude = std::fabs(value);
  const bool plain = magnitude == 0 || (magnitude >= 1e-7 && magnitude < 1e16);
  // Room for the longest text: just above 1e-7, a sign, "0.", six zeros and 17 digits make 26
  // characters; with an exponent it is at most 24.
  char text[32];
  const std::to_chars_result end =
      std::to_chars(text, text + sizeof text, value,
                    plain ? std::chars_format::fixed : std::chars_format::scientific);
  // to_chars writes no terminating zero, so the end it returns sets the length.
  return std::string(text, end.ptr);
}

}  // namespace varko
