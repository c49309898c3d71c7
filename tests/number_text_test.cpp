/*
 * Pins down how numbers become text, how text becomes numbers, and which values are refused. Most
 * tests walk a table of inputs and exact expected results, blanks included, because the leading
 * blank stands where a minus would. The type of the argument picks the short form: seven digits
 * and an E exponent for a single, fifteen and a D for a double. Refusals arrive as a thrown
 * RunError, whose code is compared with kOverflow.
 */
#include "input/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "console/run_error.h"

namespace varko {
namespace {

// Gives 0 when the action throws nothing, so a missing refusal fails the comparison with
// kOverflow. The parameter is a plain function pointer: only lambdas that capture nothing can be
// passed.
int ErrorOf(void (*action)()) {
  try {
    action();
  } catch (const RunError& error) {
    return error.code;
  }
  return 0;
}

TEST(NumberTextTest, ShortFormOfSingle) {
  struct Case {
    float value;
    const char* text;
  };
  // 0.99999997f is stored as about 0.99999994, the nearest single, so its seven digits are
  // .9999999 and not 1.
  const Case cases[] = {
      {0.5f, " .5"},
      {-0.5f, "-.5"},
      {100.0f, " 100"},
      {1500000.0f, " 1500000"},
      {1234567.0f, " 1234567"},
      {12345678.0f, " 1.234568E+07"},
      {10000000.0f, " 1E+07"},
      {0.0000001f, " .0000001"},
      {0.00000015f, " 1.5E-07"},
      {1.0f / 3.0f, " .3333333"},
      {2.0f / 3.0f, " .6666667"},
      {0.1f, " .1"},
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {0.99999997f, " .9999999"},
      {16777216.0f, " 1.677722E+07"},
      {-1234.5f, "-1234.5"},
      {1e30f, " 1E+30"},
      {-2.5e-12f, "-2.5E-12"},
      {1e-38f, " 9.999999E-39"},  // the single nearest to 1E-38
      {9999999.0f, " 9999999"},
      {99999999.0f, " 1E+08"},
      {3.4028235e38f, " 3.402823E+38"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatShort(c.value), c.text) << c.value;
  }
}

// The same rule with fifteen places: 123456789012345 is plain, while 1e15 needs sixteen and turns
// to 1D+15.
TEST(NumberTextTest, ShortFormOfDouble) {
  struct Case {
    double value;
    const char* text;
  };
  // Zeros at the end are dropped after rounding: the root of 2, 1.414213562373095..., rounds to
  // 1.41421356237310 and shows one digit fewer.
  const Case cases[] = {
      {1.0 / 3.0, " .333333333333333"},
      {123456789012345.0, " 123456789012345"},
      {1e15, " 1D+15"},
      {1e-15, " .000000000000001"},
      {1.5e-15, " 1.5D-15"},
      {9999999999999998.0, " 1D+16"},
      {-0.0, " 0"},
      {100.0 / 3.0, " 33.3333333333333"},
      {std::sqrt(2.0), " 1.4142135623731"},
      {1e100, " 1D+100"},
      {-1e-308, "-1D-308"},
      {2.0 - 1e-3, " 1.999"},
      {0.1, " .1"},
      {1.0000000000000002, " 1"},
      {123456789012345.67, " 123456789012346"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatShort(c.value), c.text) << c.value;
  }
}

TEST(NumberTextTest, ShortFormRoundsOnceToFifteenDigits) {
  // 225/7 is 32.14285714285714|5902...: the 16th digit is a 4, so the 15-digit form
  // rounds down; 16 digits rounded first would end in 5 and round up.
  EXPECT_EQ(FormatShort(225.0 / 7.0), " 32.1428571428571");
  EXPECT_EQ(FormatShort(-225.0 / 7.0), "-32.1428571428571");
}

// The braces make the argument an int16_t, where a bare 5 would be an int. ShortDigits leaves out
// the blank of a positive number but keeps a minus.
TEST(NumberTextTest, ShortFormOfInteger) {
  EXPECT_EQ(FormatShort(int16_t{5}), " 5");
  EXPECT_EQ(FormatShort(int16_t{-5}), "-5");
  EXPECT_EQ(FormatShort(int16_t{0}), " 0");
  EXPECT_EQ(FormatShort(int16_t{-32768}), "-32768");
  EXPECT_EQ(ShortDigits(int16_t{32767}), "32767");
  EXPECT_EQ(ShortDigits(int16_t{-7}), "-7");
  EXPECT_EQ(ShortDigits(0.5f), ".5");
  EXPECT_EQ(ShortDigits(-0.5), "-.5");
}

TEST(NumberTextTest, ShortFormOfInfinityOverflows) {
  EXPECT_EQ(ErrorOf([] { FormatShort(HUGE_VAL); }), kOverflow);
  // NaN is refused with the same code as infinity, here as a single where the line above passes a
  // double.
  EXPECT_EQ(ErrorOf([] { FormatShort(std::nanf("")); }), kOverflow);
}

// A shown value is the double rounded once to 7 digits: through a single first, 12 cm
// showed as 4.72441 in and 1 yd as 9.144001E+09 Å.
TEST(NumberTextTest, SevenDigitsOfTheDouble) {
  struct Case {
    double value;
    const char* short_form;
    const char* pattern;  // "##.######^^^^  "
  };
  // 99999995 shows what a detour through a single would do: the nearest single is 99999992, which
  // gives 9.999999E+07, while the double itself rounds up to 1E+08.
  const Case cases[] = {
      {12 / 2.54, " 4.724409", " 4.724409E+00  "},
      {0.9144 * 1e10, " 9.144E+09", " 9.144000E+09  "},
      {1000 / 20.1168, " 49.7097", " 4.970970E+01  "},
      {-1 / 3.0, "-.3333333", "-3.333333E-01  "},
      {0.1, " .1", " 1.000000E-01  "},
      {99999995, " 1E+08", " 1.000000E+08  "},
      {std::numeric_limits<float>::max(), " 3.402823E+38", " 3.402823E+38  "},
      {1.2e-38, " 1.2E-38", " 1.200000E-38  "},
      {0, " 0", " 0.000000E+00  "},
      // Ties go as the exact value goes, though the double lies just below the half:
      // 1 imp qt in cL (113.65224999999999...), 9999999.5 mm in m, 1 gr in ct.
      {100 / 0.8798769931963512, " 113.6523", " 1.136523E+02  "},
      {9999999.5 / 1000, " 10000", " 1.000000E+04  "},
      {5000 / 15432.35835294143, " .3239946", " 3.239946E-01  "},
      {-100 / 0.8798769931963512, "-113.6523", "-1.136523E+02  "},
      // Just below a tie by more than a double's digits stays below.
      {113.652249999, " 113.6522", " 1.136522E+02  "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatSingleDigits(c.value), c.short_form) << c.value;
    // Both forms have to round alike, or the last digit of a value would change with the format
    // chosen.
    EXPECT_EQ(FormatPattern("##.######^^^^  ", c.value), c.pattern) << c.value;
  }
}

// Thousands commas as the comma format shows them are taken out; any other comma makes
// the text no value (1,5 was read as 15), and so does one after a first group of 0.
TEST(NumberTextTest, ThousandsCommas) {
  struct Case {
    const char* text;
    const char* plain;  // nullptr: refused
  };
  // Each number of an operation is judged by itself, so 1,000*2,500 passes. 1234,567 fails on a
  // first group of four digits, 1,2345 on a last one of four, and 1.000,5 on a comma after the
  // point.
  const Case cases[] = {
      {"1,000", "1000"},
      {"12,345.6", "12345.6"},
      {"-1,234,567", "-1234567"},
      {"999,999", "999999"},
      {"1,000*2,500", "1000*2500"},
      {"*1,000", "*1000"},
      {"2^-1,000", "2^-1000"},
      {"1,000E3", "1000E3"},
      {"12.5", "12.5"},
      {"", ""},
      {"1,5", nullptr},
      {",5", nullptr},
      {"1,,000", nullptr},
      {"1,000,", nullptr},
      {"1234,567", nullptr},
      {"1,2345", nullptr},
      {"1.000,5", nullptr},
      {"1.5,000", nullptr},
      {"1E1,000", nullptr},
      {"1E-1,000", nullptr},
      {",", nullptr},
      {"1, 000", nullptr},
      // No group begins with 0: 0,500 is no thousands.
      {"0,500", nullptr},
      {"0,001", nullptr},
      {"00,500", nullptr},
      {"-0,500", nullptr},
      {"0,001.5", nullptr},
      {"2*0,500", nullptr},
      {"10,500", "10500"},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> plain = WithoutThousandsCommas(c.text);
    // Refusal is an empty optional, not an empty string: the empty text is accepted and comes back
    // empty.
    if (c.plain == nullptr) {
      EXPECT_FALSE(plain.has_value()) << c.text;
    } else {
      EXPECT_EQ(plain.value_or("(refused)"), c.plain) << c.text;
    }
  }
}

TEST(NumberTextTest, Patterns) {
  struct Case {
    const char* pattern;
    float value;
    const char* text;
  };
  // The two places before the point take the sign and one digit, the four carets the exponent, and
  // the pattern's blanks are copied. 99999.99 with four decimals rounds from 9.999999 up to 10, so
  // the exponent moves on and the text is 1.0000E+05.
  const Case cases[] = {
      {"##.######^^^^  ", 1234.5f, " 1.234500E+03  "},
      {"##.######^^^^  ", -0.000123456789f, "-1.234568E-04  "},
      {"##.######^^^^  ", 0.0f, " 0.000000E+00  "},
      {"##.######^^^^  ", -0.0f, " 0.000000E+00  "},
      {"    ##.####^^^^     ", 99999.99f, "     1.0000E+05     "},
      {"    ##.####^^^^     ", -1.0f, "    -1.0000E+00     "},
      {"##.######^^^^ ", 12345678.0f, " 1.234568E+07 "},
      {"##.######^^^^ ", 1e-38f, " 9.999999E-39 "},
      {"##.######^^^^ ", 1.4e-45f, " 1.401298E-45 "},
      {"##.######^^^^ ", 3.4028235e38f, " 3.402823E+38 "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatPattern(c.pattern, c.value), c.text) << c.pattern << " " << c.value;
  }
}

// Reading takes the number at the start, skips blanks inside it and ignores what follows; text
// without one gives 0, not an error.
TEST(NumberTextTest, ReadNumber) {
  struct Case {
    std::string text;
    double value;
  };
  // Hexadecimal and octal values up to 16 bits are read as signed 16-bit numbers: &H7FFF is 32767,
  // &H8000 is -32768. Longer ones are read as signed 32-bit, so &H10000 is 65536 and &HFFFFFFFF is
  // -1 again.
  const std::vector<Case> cases = {
      {"", 0},
      {"*3", 0},
      {"abc", 0},
      {"12abc", 12},
      {"3*4", 3},
      {"1 000", 1000},
      {"- 5", -5},
      {" \t\n42", 42},
      {"+7", 7},
      {"12.5", 12.5},
      {".5", 0.5},
      {"-.5", -0.5},
      {"5.", 5},
      {"1.2.3", 1.2},
      {"1E+5", 1e5},
      {"1e5", 1e5},
      {"2D-3", 2e-3},
      {"2d3", 2e3},
      {"1 E 5", 1e5},
      {"1E", 1},
      {"1E+", 1},
      {"0.1", 0.1},
      {"0E-400", 0},
      {"4.9E-324", 4.9e-324},
      {"5!", 5},
      {"5#2", 5},
      {"5%3", 5},
      {"5&H10", 5},
      {"5@", 5},
      {"&HFFFF", -1},
      {"&O177777", -1},
      {"&H10000", 65536},
      {"&HFFFFFFFF", -1},
      {"&H", 0},
      {"&H8000", -32768},
      {"&H7FFF", 32767},
      {"&hff", 255},
      {"&o17", 15},
      {"&17", 15},
      {"&H1 0", 1},
      {"&H12G", 18},
      {"&O78", 7},
      {"  &H20", 32},
      // Only 128 characters after the leading blanks are read.
      {"   1" + std::string(199, '0'), 1e127},
      {std::string(100, ' ') + "1" + std::string(127, '0') + "9", 1e127},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadNumber(c.text), c.value) << "[" << c.text << "]";
  }
}

TEST(NumberTextTest, ReadNumberOverflows) {
  // Too small for a double is refused too: it would read as a silent 0.
  const std::vector<std::string> texts = {"1E309",         "-2D400", "&H100000000",
                                          "&O40000000000", "1E-400", "-5D-999"};
  // The try block is written out because a lambda for ErrorOf could not capture the text.
  for (const std::string& text : texts) {
    int code = 0;
    try {
      ReadNumber(text);
    } catch (const RunError& error) {
      code = error.code;
    }
    EXPECT_EQ(code, kOverflow) << text;
  }
  EXPECT_EQ(ReadNumber("1.7976931348623157E308"), 1.7976931348623157e308);
  // The exponent alone is beyond a double, but the value counts: 1E-10 times 1E318 is 1E308.
  EXPECT_EQ(ReadNumber("0.0000000001E318"), 1e308);
}

TEST(NumberTextTest, ToSingleAndRounding) {
  EXPECT_EQ(ToSingle(0.1), 0.1f);
  EXPECT_EQ(ToSingle(-3.4028235e38), -3.4028235e38f);
  EXPECT_EQ(ErrorOf([] { ToSingle(3.5e38); }), kOverflow);
  EXPECT_EQ(ErrorOf([] { ToSingle(-1e300); }), kOverflow);
  EXPECT_EQ(ErrorOf([] { ToSingle(HUGE_VAL); }), kOverflow);
  EXPECT_EQ(ErrorOf([] { ToSingle(std::nan("")); }), kOverflow);
  // A single holds zero and the normal range, which ends where rounding to nearest would
  // give an infinity.
  EXPECT_TRUE(FitsSingle(0));
  EXPECT_TRUE(FitsSingle(-0.0));
  // This lies just under the midpoint between the largest single and 2^128 and rounds down; the
  // next line is the midpoint itself, where the tie goes to infinity.
  EXPECT_TRUE(FitsSingle(0x1.fffffefffffffp127));
  EXPECT_FALSE(FitsSingle(0x1.ffffffp127));
  EXPECT_TRUE(FitsSingle(-3.4028235e38));
  // The smallest normal single is the lower limit: the nonzero values below it are refused, though
  // a subnormal single could hold some of them.
  EXPECT_TRUE(FitsSingle(0x1p-126));
  EXPECT_FALSE(FitsSingle(0x1.fffffp-127));
  EXPECT_FALSE(FitsSingle(-5.39e-44));
  EXPECT_FALSE(FitsSingle(1e-300));
  EXPECT_FALSE(FitsSingle(HUGE_VAL));
  EXPECT_FALSE(FitsSingle(std::nan("")));

  // Halves go to the even neighbour: 1.5 and 2.5 both give 2.
  const double halves[][2] = {{0.5, 0},   {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2},
                              {-2.5, -2}, {2.4, 2}, {2.6, 3}, {-2.6, -3}};
  for (const auto& h : halves) EXPECT_EQ(RoundToInt(h[0]), h[1]) << h[0];
  EXPECT_EQ(ErrorOf([] { RoundToInt(3e9); }), kOverflow);
}

}  // namespace
}  // namespace varko
