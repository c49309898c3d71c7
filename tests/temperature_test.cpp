/*
 * Checks the arithmetic that turns a temperature on one scale into all four, then the screen that
 * shows the results. Scales are numbered 1 to 4 for Kelvin, Celsius, Rankine and Fahrenheit; the
 * same order gives the index in the result array (scale - 1) and the screen row (scale + 2). The
 * screen tests hand a list of keys to a BuiltinScreen, run it to the end and only then look at
 * text, colours and error tones. Fields collects the four cells, which hold formulas until a value
 * is taken and temperatures after that.
 */
#include "builtin/temperature.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "builtin_screen.h"
#include "case_name.h"

namespace varko {
namespace {

using testing::BuiltinScreen;
using testing::kAltF;
using testing::kDown;
using testing::kRight;

// The degree sign of code page 437. It is joined on as a char because C and F are hex digits: in a
// literal, "\xF8C" would be read as one longer escape.
constexpr char kDegree = '\xF8';

// Fahrenheit -40 traced: (-40 - 32) * 5/9 is -40 Celsius, adding 273.15 gives 233.15 Kelvin, and
// -40 + 459.67 gives 419.67 Rankine.
TEST(TemperaturesFrom, EachScaleToAllFour) {
  struct Case {
    int scale;
    double t;
    double k, c, r, f;
  } cases[] = {
      {1, 0, 0, -273.15, 0, -459.67},     {1, 373.15, 373.15, 100, 671.67, 212},
      {2, 100, 373.15, 100, 671.67, 212}, {2, -273.15, 0, -273.15, 0, -459.67},
      {3, 491.67, 273.15, 0, 491.67, 32}, {4, -40, 233.15, -40, 419.67, -40},
      {4, 212, 373.15, 100, 671.67, 212},
  };
  for (const Case& c : cases) {
    const std::array<double, 4> t = TemperaturesFrom(c.scale, c.t);
    const double expected[] = {c.k, c.c, c.r, c.f};
    for (int i = 0; i < 4; ++i) {
      // The formulas round in binary, so the general cases allow 1e-9; the next two tests demand
      // exact values where a rounding rest would show.
      EXPECT_NEAR(t[i], expected[i], 1e-9) << "scale " << c.scale << " t " << c.t << " to " << i;
    }
  }
}

// At a scale's zero the reading is exactly 0, not a rounding rest such as 1.0658E-14.
TEST(TemperaturesFrom, ZeroIsExactlyZero) {
  struct Case {
    int scale;
    double t;
    int zero;  // the scale that reads 0
  } cases[] = {
      {4, 0, 4},      {3, 491.67, 2}, {4, -459.67, 1}, {4, -459.67, 3},
      {4, 32, 2},     {1, 273.15, 2}, {2, -273.15, 1}, {2, -273.15, 3},
      {3, 459.67, 4}, {1, 0, 3},      {3, 0, 1},       {2, 0, 2},
  };
  for (const Case& c : cases) {
    // No tolerance here. Fahrenheit 32, for instance, must give Celsius exactly 0, though the
    // terms that cancel are not all exact in binary.
    EXPECT_EQ(TemperaturesFrom(c.scale, c.t)[c.zero - 1], 0.0)
        << "scale " << c.scale << " t " << c.t << " to " << c.zero;
  }
}

// Absolute zero is exact on every scale, whichever scale it is typed in; just above it
// no scale rounds below its own zero.
TEST(TemperaturesFrom, AbsoluteZeroIsExactOnEveryScale) {
  const double zeros[] = {0, -273.15, 0, -459.67};
  for (int scale = 1; scale <= 4; ++scale) {
    const std::array<double, 4> t = TemperaturesFrom(scale, zeros[scale - 1]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(t[i], zeros[i]) << "scale " << scale << " to " << i;
    // The next double above this scale's zero. All four zeros lie below 1.0, so stepping towards
    // 1.0 goes up; the result may still round to a scale's zero, hence the GE below.
    const std::array<double, 4> above =
        TemperaturesFrom(scale, std::nextafter(zeros[scale - 1], 1.0));
    for (int i = 0; i < 4; ++i) EXPECT_GE(above[i], zeros[i]) << "scale " << scale << " to " << i;
  }
}

// The limit itself is allowed, so the comparison must be strict. Celsius -273.1500001 is only 1e-7
// too low and must still count as below, which rules out a tolerance that wide.
TEST(TemperaturesFrom, BelowAbsoluteZero) {
  struct Case {
    int scale;
    double t;
    bool below;
  } cases[] = {
      {1, -1, true},           {2, -274, true},     {4, -460, true},     {3, -0.001, true},
      {2, -273.1500001, true}, {1, 0, false},       {2, -273.15, false}, {3, 0, false},
      {4, -459.67, false},     {4, -459.66, false}, {2, 1e30, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsBelowAbsoluteZero(c.scale, c.t), c.below) << "scale " << c.scale << " t " << c.t;
  }
}

// The formula fields of rows 3..6 (columns 40..59).
std::vector<std::string> Fields(const BuiltinScreen& app) {
  std::vector<std::string> rows;
  for (int row = 3; row <= 6; ++row) rows.push_back(app.console.Text(row, 40, 59));
  return rows;
}

// These four lists run in row order, Kelvin to Fahrenheit. Their strings are 20 characters with
// the blanks, because Fields returns whole cells and the padding is compared too.
const std::vector<std::string> kFromKelvin = {"         K          ", "      K-273.15      ",
                                              "      (9/5)*K       ", "(9/5)*(K-273.15)+32 "};
const std::vector<std::string> kFromCelsius = {std::string("    ") + kDegree + "C+273.15       ",
                                               std::string("        ") + kDegree + "C          ",
                                               std::string("  (9/5)*") + kDegree + "C+491.67   ",
                                               std::string("    (9/5)*") + kDegree + "C+32     "};

const std::vector<std::string> kFromRankine = {std::string("     (5/9)*") + kDegree + "R       ",
                                               std::string(" (5/9)*(") + kDegree + "R-491.67)  ",
                                               std::string("        ") + kDegree + "R          ",
                                               std::string("     ") + kDegree + "R-459.67      "};
const std::vector<std::string> kFromFahrenheit = {
    std::string("(5/9)*(") + kDegree + "F-32)+273.15",
    std::string("   (5/9)*(") + kDegree + "F-32)    ",
    std::string("     ") + kDegree + "F+459.67      ",
    std::string("        ") + kDegree + "F          "};

// Each row shows how its scale follows from the selected one, beside the scale's label.
TEST(TemperatureScreen, EveryRowShowsItsFormulaFromTheSelectedScale) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"a", kFromKelvin}, {"b", kFromCelsius}, {"c", kFromRankine}, {"d", kFromFahrenheit}};
  // The letters a to d pick scales 1 to 4. A new screen is made for each, so no selection carries
  // over from the case before.
  for (const auto& [key, formulas] : cases) {
    BuiltinScreen app("t", {key});
    app.RunToEnd();
    EXPECT_EQ(Fields(app), formulas) << key;
  }
  BuiltinScreen app("t", {});
  app.RunToEnd();
  EXPECT_EQ(app.console.Text(4, 63, 74), std::string(1, kDegree) + "C (Celsius)");
  EXPECT_EQ(app.console.Text(5, 63, 74), std::string(1, kDegree) + "R (Rankine)");
}

TEST(TemperatureScreen, OpensWithTheFormulasFromKelvin) {
  BuiltinScreen app("t", {});
  app.RunToEnd();
  EXPECT_EQ(Fields(app), kFromKelvin);
  // An attribute is background * 16 + foreground, so the selected cell is yellow (14) on red (4).
  // Columns 59 and 60 straddle the cell's right edge: the highlight must stop there and not run
  // into the label.
  EXPECT_EQ(app.console.AttrAt(3, 59), 4 * 16 + 14);
  EXPECT_EQ(app.console.AttrAt(3, 60), 11);
  EXPECT_EQ(app.console.AttrAt(4, 40), 11);
  EXPECT_EQ(app.console.Text(3, 60, 73), "    K (Kelvin)");
  EXPECT_EQ(app.console.Text(6, 63, 77), std::string(1, kDegree) + "F (Fahrenheit)");
  EXPECT_EQ(app.console.AttrAt(6, 63), 10);
}

TEST(TemperatureScreen, SelectingCelsiusShowsTheFormulasFromCelsius) {
  // Down from the opening Kelvin row and the letter b must lead to the same state, with the
  // highlight moved off row 3.
  for (const std::string& key : {kDown, std::string("b")}) {
    BuiltinScreen app("t", {key});
    app.RunToEnd();
    EXPECT_EQ(Fields(app), kFromCelsius);
    EXPECT_EQ(app.console.AttrAt(4, 40), 4 * 16 + 14);
    EXPECT_EQ(app.console.AttrAt(3, 40), 11);
  }
}

// Four blanks, then the short form padded to 16.
std::string Short(const std::string& text) {
  // The text must be at most 16 characters, or the unsigned subtraction wraps and the string
  // constructor throws. The callers put a blank where a minus would stand, so " 100" and "-40"
  // line up; " 100" gets 12 blanks after it, 20 columns in all.
  return "    " + text + std::string(16 - text.size(), ' ');
}

struct ValueCase {
  const char* name;
  std::vector<std::string> keys;
  std::vector<std::string> values;  // K, °C, °R, °F: columns 40..59
  // The scale number 1 to 4 of the row that must be highlighted, at screen row selected + 2.
  int selected;
};

// Adds nothing to its base; the type ties the test body to the table of cases instantiated under
// the same name.
class TemperatureValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(TemperatureValues, ShowsTheFourTemperatures) {
  const ValueCase& c = GetParam();
  BuiltinScreen app("t", c.keys);
  app.RunToEnd();
  EXPECT_EQ(Fields(app), c.values);
  EXPECT_EQ(app.ErrorTones(), 0);
  for (int row = 3; row <= 6; ++row) {
    EXPECT_EQ(app.console.AttrAt(row, 50), row == c.selected + 2 ? 4 * 16 + 14 : 11) << row;
  }
}

// Kelvin 1234.5 traced: less 273.15 is 961.35, times 9/5 is 2222.1, less 459.67 is 1762.43. For
// 3E38 the factor 9/5 gives 5.4E38, above the largest single of about 3.4E38, so Rankine and
// Fahrenheit are blank, while subtracting 273.15 changes nothing visible in Celsius.
INSTANTIATE_TEST_SUITE_P(
    Table, TemperatureValues,
    ::testing::Values(
        ValueCase{"Celsius 100",
                  {kDown, "100\r"},
                  {Short(" 373.15"), Short(" 100"), Short(" 671.67"), Short(" 212")},
                  2},
        ValueCase{"Fahrenheit minus 40",
                  {"d", "-40\r"},
                  {Short(" 233.15"), Short("-40"), Short(" 419.67"), Short("-40")},
                  4},
        ValueCase{
            "Kelvin 0", {"0\r"}, {Short(" 0"), Short("-273.15"), Short(" 0"), Short("-459.67")}, 1},
        ValueCase{"Kelvin .5",
                  {".5\r"},
                  {Short(" .5"), Short("-272.65"), Short(" .9"), Short("-458.77")},
                  1},
        // Zero up to rounding is 0.
        ValueCase{"Fahrenheit 0",
                  {"d", "0\r"},
                  {Short(" 255.3722"), Short("-17.77778"), Short(" 459.67"), Short(" 0")},
                  4},
        ValueCase{"Rankine 491.67",
                  {"c", "491.67\r"},
                  {Short(" 273.15"), Short(" 0"), Short(" 491.67"), Short(" 32")},
                  3},
        ValueCase{"Fahrenheit at absolute zero",
                  {"d", "-459.67\r"},
                  {Short(" 0"), Short("-273.15"), Short(" 0"), Short("-459.67")},
                  4},
        // A temperature that a single holds on one scale and not on another: a blank cell.
        ValueCase{"beyond a single on two scales",
                  {"3E38\r"},
                  {Short(" 3E+38"), Short(" 3E+38"), std::string(20, ' '), std::string(20, ' ')},
                  1},
        // Enter twice: the default 0.
        ValueCase{"Enter twice gives 0",
                  {"c", "\r\r"},
                  {Short(" 0"), Short("-273.15"), Short(" 0"), Short("-459.67")},
                  3},
        // Commas never appear in this layout.
        ValueCase{"no commas in the commas format",
                  {kAltF, "1234.5\r"},
                  {Short(" 1234.5"), Short(" 961.35"), Short(" 2222.1"), Short(" 1762.43")},
                  1},
        ValueCase{"the scientific format",
                  {kAltF, kAltF, kDown, "100\r"},
                  {"     3.7315E+02     ", "     1.0000E+02     ", "     6.7167E+02     ",
                   "     2.1200E+02     "},
                  2}),
    testing::CaseName());

// Right also drops the value taken: the input text is back at "0", not left at "100".
TEST(TemperatureScreen, RightAfterAValueShowsTheFormulasAgain) {
  BuiltinScreen app("t", {kDown, "100\r", kRight});
  app.RunToEnd();
  EXPECT_EQ(Fields(app), kFromCelsius);
  EXPECT_EQ(app.parts.conversion.input_text, "0");
}

// The temperatures of the last value taken stay with the screen: a value refused after it
// shows them again once its reopened cell is left with Esc.
TEST(TemperatureScreen, EscAfterARefusedValueShowsTheLastTemperatures) {
  BuiltinScreen app("t", {kDown, "100\r", "1E39\r", "\x1b"});
  app.RunToEnd();
  EXPECT_EQ(app.ErrorTones(), 1);
  // The extra parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(Fields(app), (std::vector<std::string>{Short(" 373.15"), Short(" 100"),
                                                   Short(" 671.67"), Short(" 212")}));
  // A hidden cursor shows that Esc really closed the reopened cell.
  EXPECT_FALSE(app.console.screen().cursor_visible());
}

// A temperature below absolute zero is refused like a value the cell cannot take: the
// tone, the cell open again, and Esc there shows the last temperatures.
TEST(TemperatureScreen, BelowAbsoluteZeroReopensInput) {
  struct Case {
    std::vector<std::string> keys;
    int row;
  };
  const Case cases[] = {
      {{"-1\r"}, 3},        {{kDown, "-274\r"}, 4},    {{"c", "-0.001\r"}, 5},
      {{"d", "-460\r"}, 6}, {{"d", "-459.67-1\r"}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.back());
    BuiltinScreen app("t", c.keys);
    app.RunToEnd();
    EXPECT_EQ(app.ErrorTones(), 1);
    // The refused text starts in column 45, and editing is expected one column further on, behind
    // its first character.
    EXPECT_TRUE(app.EditingAt(c.row, 46));
    EXPECT_EQ(app.console.Text(c.row, 45, 45), "-");
  }
  // -300 is below -273.15 and is refused, so the temperatures worked out for 100 Celsius must come
  // back, untouched by the refused value.
  BuiltinScreen app("t", {kDown, "100\r", "-300\r", "\x1b"});
  app.RunToEnd();
  EXPECT_EQ(app.ErrorTones(), 1);
  EXPECT_EQ(Fields(app), (std::vector<std::string>{Short(" 373.15"), Short(" 100"),
                                                   Short(" 671.67"), Short(" 212")}));
}

// 1E39 fits a double but not a single, so the refusal comes from the single range. Compare 3E38 in
// the table above, which is taken although two of its results do not fit.
TEST(TemperatureScreen, ValueBeyondTheSingleRangeReopensInput) {
  BuiltinScreen app("t", {"1E39\r"});
  app.RunToEnd();
  EXPECT_EQ(app.ErrorTones(), 1);
  EXPECT_TRUE(app.EditingAt(3, 46));
  EXPECT_EQ(app.console.Text(3, 45, 45), "1");
}

}  // namespace
}  // namespace varko
