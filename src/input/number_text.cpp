#include "input/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "console/run_error.h"
#include "input/characters.h"
#include "input/decimal_number.h"

namespace varko {

namespace {

constexpr int kSinglePrecision = 7;
constexpr int kDoublePrecision = 15;
constexpr size_t kReadLimit = 128;
// A single's range ends where the round-to-nearest conversion would give an infinity.
constexpr double kSingleLimit = 0x1.ffffffp127;

// A magnitude as significant digits d1 d2 d3 ... and the power of ten of d1.
struct Digits {
  std::string digits;
  int power = 0;
};

// Takes the scientific form apart: 1234.5 with 5 digits prints as "1.2345e+03" and gives "12345"
// and power 3. At least 2 digits must be asked for, since the cut counts on a point at index 1.
Digits Printed(double magnitude, int significant) {
  std::string buffer(significant + 16, '\0');
  char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                            std::chars_format::scientific, significant - 1)
                  .ptr;
  buffer.resize(end - buffer.data());
  size_t e_pos = buffer.find('e');
  Digits result;
  result.digits = buffer.substr(0, 1) + buffer.substr(2, e_pos - 2);
  // The exponent is read from behind its sign, because from_chars takes no "+"; the sign is
  // applied afterwards.
  std::from_chars(buffer.data() + e_pos + 2, buffer.data() + buffer.size(), result.power);
  if (buffer[e_pos + 1] == '-') result.power = -result.power;
  return result;
}

// The significant digits of a positive finite magnitude as the double stands for them:
// rounded to 15 digits, all a double holds. A value whose exact result ends in a 5 (a tie)
// often lies just below it as a double (113.65224999999999 for 113.65225); its 15 digits
// are the tie again, so rounding them half up goes the way the exact value goes.
Digits FirstDigits(double magnitude) { return Printed(magnitude, kDoublePrecision); }

// Rounds the digits to `count` digits, half up, with the carry.
void RoundDigits(Digits& d, int count) {
  if (count >= static_cast<int>(d.digits.size())) return;
  bool up = d.digits[count] >= '5';
  d.digits.resize(count);
  if (!up) return;
  for (int i = count - 1; i >= 0; --i) {
    if (d.digits[i] != '9') {
      ++d.digits[i];
      return;
    }
    d.digits[i] = '0';
  }
  d.digits = "1";
  ++d.power;
}

std::string ExponentText(char letter, int power) {
  std::string number = std::to_string(std::abs(power));
  if (number.size() < 2) number.insert(0, "0");
  return std::string(1, letter) + (power < 0 ? "-" : "+") + number;
}

std::string ShortForm(double value, int precision, char letter) {
  // Zero has no significant digit to lay out; negative zero also ends here and shows no "-".
  if (value == 0) return " 0";
  if (!std::isfinite(value)) throw RunError(kOverflow);
  std::string text = value < 0 ? "-" : " ";
  Digits d = FirstDigits(std::fabs(value));
  RoundDigits(d, precision);
  // The first digit is not 0, so at least one digit stays.
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  const int n = static_cast<int>(d.digits.size());
  const int before_point = d.power + 1;     // K
  const int last_power = before_point - n;  // E
  // Fixed notation needs a whole part and a count of decimals that both stay within the precision.
  // In a single, .00123 has digits "123" and power -3, so K is -2 and E is -5, and it stays fixed;
  // 10000000 has K = 8, over 7, and becomes "1E+07".
  if (before_point <= precision && -last_power <= precision) {
    if (before_point >= 1) {
      text += d.digits.substr(0, std::min(before_point, n));
      if (before_point > n) text.append(before_point - n, '0');
      if (n > before_point) text += "." + d.digits.substr(before_point);
    } else {
      text += "." + std::string(-before_point, '0') + d.digits;
    }
    return text;
  }
  text += d.digits.substr(0, 1);
  if (n > 1) text += "." + d.digits.substr(1);
  return text + ExponentText(letter, d.power);
}

std::string WithoutLeadingBlank(std::string text) {
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  return text;
}

// "&H..." and "&O..." (or "&" and octal digits): unsigned 32 bits, read as a signed 16-bit
// number up to 0xFFFF and as a signed 32-bit number above.
double ReadPrefixed(std::string_view text) {
  int base = 8;
  if (!text.empty() && (text[0] == 'H' || text[0] == 'h')) {
    base = 16;
    text.remove_prefix(1);
  } else if (!text.empty() && (text[0] == 'O' || text[0] == 'o')) {
    text.remove_prefix(1);
  }
  uint64_t value = 0;
  for (char ch : text) {
    const int digit = DigitValue(ch);
    if (digit >= base) break;
    value = value * base + digit;
    // Checked after each digit, so the 64-bit value cannot wrap before it is refused.
    if (value > 0xFFFFFFFFu) throw RunError(kOverflow);
  }
  // &HFFFF gives -1 and &H8000 gives -32768, while &H10000 is 65536.
  if (value <= 0xFFFF) return value >= 0x8000 ? double(value) - 0x10000 : double(value);
  return value >= 0x80000000u ? double(value) - 0x100000000 : double(value);
}

}  // namespace

std::string FormatShort(float value) { return ShortForm(value, kSinglePrecision, 'E'); }
std::string FormatShort(double value) { return ShortForm(value, kDoublePrecision, 'D'); }
std::string FormatShort(int16_t value) { return (value < 0 ? "" : " ") + std::to_string(value); }

std::string ShortDigits(float value) { return WithoutLeadingBlank(FormatShort(value)); }
std::string ShortDigits(double value) { return WithoutLeadingBlank(FormatShort(value)); }
std::string ShortDigits(int16_t value) { return WithoutLeadingBlank(FormatShort(value)); }

std::string FormatSingleDigits(double value) { return ShortForm(value, kSinglePrecision, 'E'); }

std::string FormatPattern(std::string_view pattern, double value) {
  const size_t field_start = pattern.find_first_not_of(' ');
  const size_t field_end = pattern.find_last_not_of(' ') + 1;
  const std::string_view field = pattern.substr(field_start, field_end - field_start);
  const size_t point = field.find('.');
  // In "##.######^^^^" the point is at 2 and the first "^" at 9, which leaves 6 decimals. The
  // pattern must hold both characters.
  const int after_point = static_cast<int>(field.find('^') - point - 1);

  Digits d{std::string(after_point + 1, '0'), 0};
  if (value != 0) {
    if (!std::isfinite(value)) throw RunError(kOverflow);
    d = FirstDigits(std::fabs(value));
    RoundDigits(d, after_point + 1);
    // Puts back the zeros that a carry through all nines took away.
    d.digits.resize(after_point + 1, '0');
  }
  std::string text(pattern.substr(0, field_start));
  text += value < 0 ? "-" : " ";
  text += d.digits.substr(0, 1) + "." + d.digits.substr(1) + ExponentText('E', d.power);
  text += pattern.substr(field_end);
  return text;
}

std::string ExactText(double value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::optional<std::string> WithoutThousandsCommas(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != ',') {
      plain += text[i];
      continue;
    }
    size_t group = i;
    while (group > 0 && IsDigit(text[group - 1])) --group;
    size_t next = i + 1;
    while (next < text.size() && IsDigit(text[next])) ++next;
    if (next - i - 1 != 3) return std::nullopt;
    // What stands before the digits: an earlier comma (whose group was checked), or the
    // start of a whole part: the text's start, an operator, or a sign that is not an
    // exponent's.
    const char before = group > 0 ? text[group - 1] : '\0';
    if (before == ',') continue;
    const size_t digits = i - group;
    // A first group of 0 or one that begins with 0 (0,500, 00,500) is no thousands.
    if (digits < 1 || digits > 3 || text[group] == '0') return std::nullopt;
    const bool exponent_sign =
        (before == '+' || before == '-') && group >= 2 &&
        std::string_view("EeDd").find(text[group - 2]) != std::string_view::npos;
    if (before != '\0' &&
        (std::string_view("+-*/^").find(before) == std::string_view::npos || exponent_sign)) {
      return std::nullopt;
    }
  }
  return plain;
}

double ReadNumber(std::string_view text) {
  const size_t start = text.find_first_not_of(" \t\n");
  if (start == std::string_view::npos) return 0;
  // At most 128 characters count, from the first that is not blank.
  text = text.substr(start, kReadLimit);
  if (text[0] == '&') return ReadPrefixed(text.substr(1));
  DecimalSpan span = ScanDecimal(text);
  return span.has_digits ? DecimalValue(span) : 0;
}

bool FitsSingle(double value) {
  const double magnitude = std::fabs(value);
  return value == 0 || (magnitude >= std::numeric_limits<float>::min() && magnitude < kSingleLimit);
}

float ToSingle(double value) {
  // Written as a negated "less than" so that a NaN, which fails every comparison, is refused too.
  if (!(std::fabs(value) < kSingleLimit)) throw RunError(kOverflow);
  return static_cast<float>(value);
}

int RoundToInt(double value) {
  // In the default rounding mode 2.5 gives 2 and 3.5 gives 4. The range is tested before the cast,
  // which is undefined for a value no int can hold.
  const double rounded = std::nearbyint(value);
  if (!(rounded >= std::numeric_limits<int32_t>::min() &&
        rounded <= std::numeric_limits<int32_t>::max())) {
    throw RunError(kOverflow);
  }
  return static_cast<int>(rounded);
}

}  // namespace varko
