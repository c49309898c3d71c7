// A file unit's value in another unit of its category, on the shipped factors.
#include "convert/file_kind.h"

#include <gtest/gtest.h>

#include <string>

#include "shipped_data.h"

namespace varko {
namespace {

// Where the factors' decimals make a whole or short ratio, the value comes out exact, not
// an ulp off (999.9999999999999 MB, 13.999999999999998 d); a ratio that is no short
// fraction stays the quotient of the factors.
TEST(ConvertedValueTest, ExactRatiosComeOutExact) {
  struct Equality {
    const char* category;
    double from_amount;
    const char* from;
    double to_amount;
    const char* to;
  };
  const Equality cases[] = {
      {"Data Size", 1, "GB", 1000, "MB"},
      {"Time", 1, "fn", 14, "d"},
      {"Mass/Weight", 11, "st", 154, "lb"},
      {"Angle", 100, "gon", 90, "°"},
      {"Length", 72, "in", 182.88, "cm"},
      {"Typography", 72, "in", 182.88, "cm"},
      {"Length", 1, "mi", 1609.344, "m"},
      {"Volume/Capacity", 1, "imp qt", 113.65225, "cL"},
      {"Length", 1, "m", 39.37007874015748, "in"},
      {"Length", 1, "ft", 0.3048 / 0.3048006096012192, "ftUS"},
  };
  for (const Equality& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " " + c.to);
    EXPECT_EQ(ConvertedValue(c.from_amount, ShippedUnit(c.category, c.from),
                             ShippedUnit(c.category, c.to), false),
              c.to_amount);
  }
}

}  // namespace
}  // namespace varko
