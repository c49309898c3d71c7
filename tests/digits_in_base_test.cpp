/*
 * Checks the digit text that DigitsInBase gives for whole bases 2 to 16, then how fractions and
 * signs are treated, and last the value at which it raises an overflow error. Both arguments are
 * singles, so the large values are chosen among those a single holds exactly.
 */
#include "input/digits_in_base.h"

#include <gtest/gtest.h>

#include "console/run_error.h"

namespace varko {
namespace {

// 1000 in base 3 is 729 + 243 + 27 + 1, hence "1101001".
TEST(DigitsInBaseTest, EveryBase) {
  struct Case {
    float base;
    const char* thousand;
    const char* largest;  // 2147483520, the largest single below 2^31
  };
  const Case cases[] = {
      {2, "1111101000", "1111111111111111111111110000000"},
      {3, "1101001", "12112122212110120200"},
      {4, "33220", "1333333333332000"},
      {5, "13000", "13344223433040"},
      {6, "4344", "553032005200"},
      {7, "2626", "104134210620"},
      {8, "1750", "17777777600"},
      {9, "1331", "5478773520"},
      {10, "1000", "2147483520"},
      {11, "82A", "A02220176"},
      {12, "6B4", "4BB230800"},
      {13, "5BC", "282BA4A10"},
      {14, "516", "1652CA880"},
      {15, "46A", "C87E6630"},
      {16, "3E8", "7FFFFF80"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DigitsInBase(1000, c.base), c.thousand) << c.base;
    EXPECT_EQ(DigitsInBase(2147483520.0f, c.base), c.largest) << c.base;
    EXPECT_EQ(DigitsInBase(0, c.base), "0") << c.base;
  }
}

TEST(DigitsInBaseTest, RoundingScreenValuesAndSign) {
  struct Case {
    float value;
    float base;
    const char* digits;
  };
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, 0.5 gives 0. The base is rounded
  // too, so 15.5 acts as 16.
  const Case cases[] = {
      {2.5f, 2, "10"},         {2.5f, 10, "2"},
      {3.5f, 10, "4"},         {0.5f, 16, "0"},
      {255, 2, "11111111"},    {255, 8, "377"},
      {255, 16, "FF"},         {2097151, 2, "111111111111111111111"},
      {2097151, 8, "7777777"}, {2097151, 16, "1FFFFF"},
      {15.5f, 16, "10"},       {10, 15.5f, "A"},
      {-5, 2, "-101"},         {-255, 16, "-FF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DigitsInBase(c.value, c.base), c.digits) << c.value << " base " << c.base;
  }
}

// 2147483648 is the next single after 2147483520. FAIL is needed because a call that returned
// normally would otherwise pass.
TEST(DigitsInBaseTest, BeyondThirtyTwoBitsOverflows) {
  try {
    DigitsInBase(2147483648.0f, 2);
    FAIL() << "no error";
  } catch (const RunError& error) {
    EXPECT_EQ(error.code, kOverflow);
  }
}

}  // namespace
}  // namespace varko
