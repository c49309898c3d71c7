/*
 * Pins the exact text ValueText gives for a number in three cell layouts and three display
 * formats, trailing blanks included. One table holds the expected text of each value per layout;
 * ExpectText pads it to the layout's width and compares it with the real result. A second test
 * sends values outside the single range through the same check and expects nothing but blanks.
 */
#include "convert/show_value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "builtin/temperature.h"

namespace varko {
namespace {

// Modes 0, 1, 2 of the cases: short, with commas, scientific.
constexpr DisplayFormat kFormats[] = {DisplayFormat::kShort, DisplayFormat::kCommas,
                                      DisplayFormat::kScientific};

// The width stays beside the cell because it only shapes the expected text; ValueText is given the
// cell alone.
struct Layout {
  ValueCell cell;
  int width;  // the columns the short form's blanks cover
};

// Every column of the cell: the text shown, then the cell's blanks beyond it.
void ExpectText(const Layout& layout, double value, int mode, const std::string& shown,
                const std::string& what) {
  std::string expected = shown;
  // The larger of the two sizes keeps resize from cutting the text. In the 15-column cell " 0"
  // grows from 2 to 15 columns, while the temperature text "     0", already 6 columns against a
  // width of 3, stays whole.
  expected.resize(std::max<size_t>(layout.width, shown.size()), ' ');
  EXPECT_EQ(ValueText(layout.cell, value, kFormats[mode]), expected) << what;
}

TEST(ValueTextTest, EveryFormatInEveryLayout) {
  struct Case {
    double value;
    // Index into kFormats, so it has to stay within 0 to 2.
    int mode;
    const char* item;           // width 15
    const char* selected_item;  // width 14
    const char* temperature;    // width 3, blanks to 20 columns not shown
  };
  // Seven digits are the limit of the plain form: 1234567 stays as it is, or gets commas in mode
  // 1, but 12345678 turns to 1.234568E+07 in every mode. The temperature cell shows no commas in
  // mode 1 and keeps four decimals in scientific form, so 123456.7 becomes 1.2346E+05 there and
  // 1.234567E+05 in the others.
  const Case cases[] = {
      {0, 0, " 0", " 0", "     0"},
      {0, 1, " 0", " 0", "     0"},
      {0, 2, " 0.000000E+00  ", " 0.000000E+00 ", "     0.0000E+00"},
      {-1, 0, "-1", "-1", "    -1"},
      {-1, 1, "-1", "-1", "    -1"},
      {-1, 2, "-1.000000E+00  ", "-1.000000E+00 ", "    -1.0000E+00"},
      {0.5, 0, " .5", " .5", "     .5"},
      {0.5, 1, " .5", " .5", "     .5"},
      {0.5, 2, " 5.000000E-01  ", " 5.000000E-01 ", "     5.0000E-01"},
      {1234, 0, " 1234", " 1234", "     1234"},
      {1234, 1, " 1,234", " 1,234", "     1234"},
      {1234, 2, " 1.234000E+03  ", " 1.234000E+03 ", "     1.2340E+03"},
      {-1234, 0, "-1234", "-1234", "    -1234"},
      {-1234, 1, "-1,234", "-1,234", "    -1234"},
      {-1234, 2, "-1.234000E+03  ", "-1.234000E+03 ", "    -1.2340E+03"},
      {1234.5, 0, " 1234.5", " 1234.5", "     1234.5"},
      {1234.5, 1, " 1,234.5", " 1,234.5", "     1234.5"},
      {1234.5, 2, " 1.234500E+03  ", " 1.234500E+03 ", "     1.2345E+03"},
      {123456.7, 0, " 123456.7", " 123456.7", "     123456.7"},
      {123456.7, 1, " 123,456.7", " 123,456.7", "     123456.7"},
      {123456.7, 2, " 1.234567E+05  ", " 1.234567E+05 ", "     1.2346E+05"},
      {1234567, 0, " 1234567", " 1234567", "     1234567"},
      {1234567, 1, " 1,234,567", " 1,234,567", "     1234567"},
      {1234567, 2, " 1.234567E+06  ", " 1.234567E+06 ", "     1.2346E+06"},
      {-1234567, 1, "-1,234,567", "-1,234,567", "    -1234567"},
      {12345678, 0, " 1.234568E+07  ", " 1.234568E+07 ", "     1.2346E+07"},
      {12345678, 1, " 1.234568E+07  ", " 1.234568E+07 ", "     1.2346E+07"},
      {12345678, 2, " 1.234568E+07  ", " 1.234568E+07 ", "     1.2346E+07"},
      {0.0001234, 0, " .0001234", " .0001234", "     .0001234"},
      {0.0001234, 1, " .0001234", " .0001234", "     .0001234"},
      {0.0001234, 2, " 1.234000E-04  ", " 1.234000E-04 ", "     1.2340E-04"},
      {1e30, 0, " 1E+30", " 1E+30", "     1E+30"},
      {1e30, 1, " 1E+30", " 1E+30", "     1E+30"},
      {1e30, 2, " 1.000000E+30  ", " 1.000000E+30 ", "     1.0000E+30"},
      {123.5, 1, " 123.5", " 123.5", "     123.5"},
      {-2.5e-12, 1, "-2.5E-12", "-2.5E-12", "    -2.5E-12"},
  };
  const Layout item{kUnitCell, 15};
  const Layout selected{kSelectedUnitCell, 14};
  const Layout temperature{kTemperatureCell, 3};
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.value) + " mode " + std::to_string(c.mode);
    ExpectText(item, c.value, c.mode, c.item, what + " width 15");
    ExpectText(selected, c.value, c.mode, c.selected_item, what + " width 14");
    // The table leaves out this cell's trailing blanks, and padding to width 3 would add none, so
    // the text is filled to all 20 columns here.
    std::string shown = c.temperature;
    shown.resize(20, ' ');
    ExpectText(temperature, c.value, c.mode, shown, what + " width 3");
  }
}

// What a single cannot hold (with its 7 digits) is a blank cell of the layout's full
// width, never an error.
TEST(ValueTextTest, ValueBeyondTheSingleRangeIsABlankCell) {
  // The second number is the count of blanks expected. It differs from the width only for the
  // temperature cell, which is 20 columns when blank.
  const std::pair<Layout, int> layouts[] = {
      {{kUnitCell, 15}, 15}, {{kSelectedUnitCell, 14}, 14}, {{kTemperatureCell, 3}, 20}};
  for (const auto& [layout, columns] : layouts) {
    // 3.5e38 lies just above the largest single, about 3.4028e38, and 5.39e-44 lies where singles
    // have lost most of their digits; infinity and NaN must come out blank too.
    for (double value : {3.5e38, -1e39, 5.39e-44, -1e-300, HUGE_VAL, std::nan("")}) {
      for (int mode = 0; mode < 3; ++mode) {
        ExpectText(layout, value, mode, std::string(columns, ' '),
                   std::to_string(value) + " width " + std::to_string(layout.width));
      }
    }
  }
  // The largest single is still drawn.
  ExpectText({kUnitCell, 15}, std::numeric_limits<float>::max(), 0, " 3.402823E+38  ",
             "largest single");
}

}  // namespace
}  // namespace varko
