/*
 * Covers the lines printed for a conversion: aligned columns with the given unit marked,
 * tab-separated raw lines, and the shortest text of a double for those who need the exact value.
 * The first two are compared with literal lines; the last also with 10000 generated values that
 * must survive being read back.
 */
#include "app/output_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>

namespace varko {
namespace {

using Lines = std::vector<std::string>;

// The marked unit is counted from 1, so 2 marks ft. An empty value still fills its column, which
// keeps the names aligned. The literal is split after \xF8 because the C behind it would be read
// as another hex digit.
TEST(OutputLinesTest, ConversionLinesMarkTheGivenUnit) {
  EXPECT_EQ(ConversionLines({" 3.6576", " 12", " 3.657600E+09", ""},
                            {"m (metre)", "ft (foot)", "nm (nanometre)", "x (no ratio)"}, 2),
            (Lines{"   3.6576        m (metre)", "*  12            ft (foot)",
                   "   3.657600E+09  nm (nanometre)", "                 x (no ratio)"}));
  // The names as their glyphs; a value wider than the panel's cell widens the column.
  EXPECT_EQ(ConversionLines({" 111111111111111111111", " 1FFFFF"},
                            {"binary (2)",
                             "\xF8"
                             "C \x01"},
                            1),
            (Lines{"*  111111111111111111111  binary (2)", "   1FFFFF                 °C ☺"}));
}

TEST(OutputLinesTest, RawLinesAreValueTabName) {
  EXPECT_EQ(
      RawLines({"3.6576000000000004", "", "+00:15"}, {"m (metre)", "x", "\xE6m (micrometre)"}),
      (Lines{"3.6576000000000004\tm (metre)", "\tx", "+00:15\t\xC2\xB5m (micrometre)"}));
}

// The digits of a number's text from its first non-zero digit to its last.
size_t SignificantDigits(const std::string& text) {
  std::string digits;
  // Cutting at the e keeps exponent digits out of the count; without an e the whole text is taken.
  for (char ch : text.substr(0, text.find('e')))
    if (ch >= '0' && ch <= '9') digits += ch;
  const size_t first = digits.find_first_not_of('0');
  // Zeros at both ends do not count: 0.0000001 and 100000 each give 1, and a plain 0 gives 0.
  return first == std::string::npos ? 0 : digits.find_last_not_of('0') - first + 1;
}

TEST(OutputLinesTest, ShortestTextReadsBackExactly) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0.1 + 0.2, "0.30000000000000004"},
      {1.0 / 3, "0.3333333333333333"},
      {0.1, "0.1"},
      {100000, "100000"},
      // Plain digits from 1e-7 to below 1e16: no more digits than a double holds.
      {9999999999999998, "9999999999999998"},
      {1e16, "1e+16"},
      {11352876567096960000.0, "1.135287656709696e+19"},
      {1e21, "1e+21"},
      {1e-7, "0.0000001"},
      {1.5e-8, "1.5e-08"},
      {-273.15, "-273.15"},
      {0, "0"},
      {std::numeric_limits<double>::denorm_min(), "5e-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {std::nan(""), ""},
      {std::numeric_limits<double>::infinity(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ShortestText(c.value), c.text);
  }
  // The fixed seed repeats the same sequence on every run with the same library.
  std::mt19937_64 random(14);
  std::uniform_real_distribution<double> exponent(-300, 300);
  for (int i = 0; i < 10000; ++i) {
    const double value = std::pow(10.0, exponent(random)) * (i % 2 ? -1 : 1);
    const std::string text = ShortestText(value);
    ASSERT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    // Seventeen significant digits are enough to tell any two doubles apart, so a longer text
    // would not be the shortest.
    ASSERT_LE(SignificantDigits(text), 17u) << text;
  }
}

}  // namespace
}  // namespace varko
