// The decimal rules of the number reader, shared with the calculator, which needs to know
// where a number ends: a sign, digits with at most one ".", then an exponent ("E" or "D",
// a sign, digits). Blanks anywhere in the number are skipped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace varko {

struct DecimalSpan {
  size_t length = 0;        // characters taken from the text, blanks included
  bool has_digits = false;  // at least one digit before the exponent
  std::string number;       // the number without blanks, exponent letter "e"
};

// The longest number at the start of a text; length 0 when nothing fits.
DecimalSpan ScanDecimal(std::string_view text);

// The nearest double of a span that has digits; raises the overflow error beyond the
// double range (a value too small for a double reads as 0).
double DecimalValue(const DecimalSpan& span);

}  // namespace varko
