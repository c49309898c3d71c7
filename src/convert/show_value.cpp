#include "convert/show_value.h"

#include <string>

#include "input/number_text.h"

namespace varko {

namespace {

constexpr size_t kLongestShortForm = 9;
constexpr size_t kTemperatureField = 16;
constexpr std::string_view kTemperatureIndent = "    ";

struct CellLayout {
  int width;                 // the blanks written before the short form
  std::string_view pattern;  // literal blanks, the field, literal blanks
};

CellLayout LayoutOf(ValueCell cell) {
  switch (cell) {
    case ValueCell::kUnit:
      return {15, "##.######^^^^  "};
    case ValueCell::kSelectedUnit:
      return {14, "##.######^^^^ "};
    case ValueCell::kTemperature:
      break;
  }
  // The short form then overwrites these blanks with the indent and its own 20 columns.
  return {3, "    ##.####^^^^     "};
}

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

void ShowValue(Console& console, int row, int col, ValueCell cell, double value,
               DisplayFormat format) {
  const CellLayout layout = LayoutOf(cell);
  console.SetCursor(row, col);
  if (!FitsSingle(value)) {
    // Nothing that cannot be shown is an error: the cell stays blank.
    console.WriteText(std::string(layout.pattern.size(), ' '));
    return;
  }
  // The single's range decides only what shows; the digits are the double's, rounded once.
  std::string s = FormatSingleDigits(value);
  if (s.size() > kLongestShortForm || format == DisplayFormat::kScientific) {
    console.WriteText(FormatPattern(layout.pattern, value));
    return;
  }
  console.WriteText(std::string(layout.width, ' '));
  console.SetCursor(row, col);
  if (cell == ValueCell::kTemperature) {
    s.resize(kTemperatureField, ' ');
    console.WriteText(std::string(kTemperatureIndent) + s);
    return;
  }
  if (format == DisplayFormat::kCommas) s = CommaForm(s);
  console.WriteText(s);
}

}  // namespace varko
