#include "input/decimal_number.h"

#include <charconv>

#include "console/run_error.h"
#include "input/characters.h"

namespace varko {

namespace {

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; }
bool IsSign(char ch) { return ch == '+' || ch == '-'; }
bool IsExponentLetter(char ch) { return ch == 'E' || ch == 'e' || ch == 'D' || ch == 'd'; }

}  // namespace

DecimalSpan ScanDecimal(std::string_view text) {
  DecimalSpan span;
  size_t i = 0;
  auto skip_blanks = [&] {
    while (i < text.size() && IsBlank(text[i])) ++i;
  };
  skip_blanks();
  if (i < text.size() && IsSign(text[i])) {
    if (text[i] == '-') span.number += '-';
    ++i;
  }
  bool seen_point = false;
  for (;; ++i) {
    skip_blanks();
    if (i >= text.size()) break;
    char ch = text[i];
    if (IsDigit(ch)) {
      span.has_digits = true;
    } else if (ch == '.' && !seen_point) {
      seen_point = true;
    } else {
      break;
    }
    span.number += ch;
  }
  if (!span.has_digits) return DecimalSpan{};
  if (i < text.size() && IsExponentLetter(text[i])) {
    // An exponent letter without digits ("1e", "1e+") is not part of the number.
    const size_t letter = i;
    ++i;
    std::string exponent = "e";
    skip_blanks();
    if (i < text.size() && IsSign(text[i])) exponent += text[i++];
    bool exponent_digits = false;
    for (;; ++i) {
      skip_blanks();
      if (i >= text.size() || !IsDigit(text[i])) break;
      exponent += text[i];
      exponent_digits = true;
    }
    if (exponent_digits) {
      span.number += exponent;
    } else {
      i = letter;
    }
  }
  // Blanks after the number belong to it, as blanks inside do.
  skip_blanks();
  span.length = i;
  return span;
}

double DecimalValue(const DecimalSpan& span) {
  const std::string& number = span.number;
  double value = 0;
  // Beyond the double's range either way the number is refused: too small for a double,
  // digits that are not all zero would read as a silent 0.
  if (std::from_chars(number.data(), number.data() + number.size(), value).ec ==
      std::errc::result_out_of_range) {
    throw RunError(kOverflow);
  }
  return value;
}

}  // namespace varko
