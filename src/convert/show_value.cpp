#include "convert/show_value.h"

#include <string>

#include "input/number_text.h"

namespace varko {

namespace {

constexpr size_t kLongestShortForm = 9;

// A comma before the last 3 characters and, once the text has grown to 9, another one
// before the last 7 (the sign position is one of the characters counted).
std::string WithCommas(std::string whole) {
  whole.insert(whole.size() - 3, ",");
  if (whole.size() >= 9) whole.insert(whole.size() - 7, ",");
  return whole;
}

std::string CommaForm(const std::string& s) {
  const size_t point = s.find('.');
  if (point != std::string::npos && point >= 5) {
    return WithCommas(s.substr(0, point)) + s.substr(point);
  }
  if (s.size() >= 5 && point == std::string::npos && s.find('E') == std::string::npos) {
    return WithCommas(s);
  }
  return s;
}

}  // namespace

std::string ValueText(const ValueCell& cell, double value, DisplayFormat format) {
  // Nothing that cannot be shown is an error: the cell stays blank.
  if (!FitsSingle(value)) return std::string(cell.pattern.size(), ' ');
  // The single's range decides only what shows; the digits are the double's, rounded once.
  std::string s = FormatSingleDigits(value);
  if (s.size() > kLongestShortForm || format == DisplayFormat::kScientific) {
    return FormatPattern(cell.pattern, value);
  }
  if (cell.commas && format == DisplayFormat::kCommas) s = CommaForm(s);
  if (s.size() < cell.padded) s.resize(cell.padded, ' ');
  std::string text = std::string(cell.indent) + s;
  if (text.size() < static_cast<size_t>(cell.width)) text.resize(cell.width, ' ');
  return text;
}

}  // namespace varko
