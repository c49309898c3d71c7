/*
 * Divides off digits from the lowest up, putting each in front of the last, so 255 in base 16
 * gives F, then FF.
 */
#include "input/digits_in_base.h"

#include <cstdint>

#include "input/number_text.h"

namespace varko {

namespace {
constexpr char kDigitChars[] = "0123456789ABCDEF";
}  // namespace

std::string DigitsInBase(float value, float base) {
  const int64_t radix = RoundToInt(base);
  int64_t rest = RoundToInt(value);
  const bool negative = rest < 0;
  // In 64 bits even -2147483648 has a magnitude.
  if (negative) rest = -rest;
  std::string digits;
  do {
    digits.insert(digits.begin(), kDigitChars[rest % radix]);
    rest /= radix;
  } while (rest != 0);
  return negative ? "-" + digits : digits;
}

}  // namespace varko
