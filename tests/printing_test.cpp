#include "app/printing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch.h"
#include "app/command_line.h"
#include "app/unit_choice.h"
#include "case_name.h"
#include "console/cp437.h"
#include "convert/file_kind.h"
#include "input/blanks.h"
#include "input/number_text.h"
#include "key_strings.h"
#include "shipped_app.h"
#include "shipped_data.h"
#include "test_support.h"

namespace varko {
namespace {

using testing::AppFixture;
using testing::FirstFileRow;
using testing::kAltF;
using testing::kAltP;
using testing::kEnter;
using testing::QueueKeys;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

constexpr const char* kClock = testing::kShippedClock;
using testing::ShippedApp;

// A conversion printed, and the same value typed into the same unit's cell on the
// screen: every line's value is the text of that unit's row, blanks aside.
struct ScreenCase {
  const char* name;
  std::vector<std::string> args;
  std::vector<std::string> keys;  // from the grid with the category pre-selected
  ValueColumns cells;
};

class AgreesWithTheScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(AgreesWithTheScreen, ValueForValue) {
  const ScreenCase& c = GetParam();
  ShippedApp app;
  app.console.set_clock(kClock);
  const std::vector<std::string>& words = ParseCommandLine(c.args).words;
  app.console.set_command_tail(CommandTailOf(words[0] == "time" ? "world" : words[0]));
  QueueKeys(app.console, c.keys);
  ASSERT_EQ(app.Run(), -1);

  const Printout printout = app.Print(c.args);
  ASSERT_EQ(printout.status, 0) << printout.error;
  EXPECT_EQ(printout.error, "");
  const std::vector<std::string> lines = Lines(printout.output);
  ASSERT_FALSE(lines.empty());
  size_t marked = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    const int row = static_cast<int>(i) + 3;
    const std::string screen = app.console.Text(row, c.cells.col, c.cells.col + c.cells.width - 1);
    const std::string printed = lines[i].substr(2, lines[i].find("  ", 3) - 2);
    EXPECT_EQ(WithoutOuterBlanks(printed), WithoutOuterBlanks(screen));
    if (lines[i][0] == '*') marked = i + 1;
  }
  // The unit given is the one the screen had selected: its row is highlighted.
  ASSERT_NE(marked, 0u);
  EXPECT_EQ(app.console.AttrAt(static_cast<int>(marked) + 2, c.cells.col), 4 * 16 + 14);
}

const ValueColumns kUnitCells{39, 15};
const ValueColumns kBaseCells{40, 22};
const ValueColumns kTemperatureCells{40, 20};
const ValueColumns kZoneCells{40, 6};

INSTANTIATE_TEST_SUITE_P(
    PrintingTest, AgreesWithTheScreen,
    ::testing::Values(
        ScreenCase{"FeetInLength", {"LEN", "12", "ft"}, {kEnter, "I12", kEnter}, kUnitCells},
        ScreenCase{"Commas",
                   {"--format", "commas", "LEN", "1234567", "in"},
                   {kAltF, kEnter, "H1234567", kEnter},
                   kUnitCells},
        ScreenCase{"Scientific",
                   {"--format=sci", "mass", "2*3+4", "lb"},
                   {kAltF, kAltF, kEnter, "H2*3+4", kEnter},
                   kUnitCells},
        ScreenCase{"TheFirstUnit", {"gt", ".5"}, {kEnter, ".5", kEnter}, kUnitCells},
        ScreenCase{"BeyondASingleInSomeUnits",
                   {"LEN", "1E30", "ly"},
                   {kEnter, "U1E30", kEnter},
                   kUnitCells},
        ScreenCase{"ThousandsCommas",
                   {"LEN", "12,345.6", "ft"},
                   {kEnter, "I12,345.6", kEnter},
                   kUnitCells},
        ScreenCase{"MilesPerGallon", {"fuel", "30", "mpg"}, {kEnter, "B30", kEnter}, kUnitCells},
        ScreenCase{
            "NoMilesPerGallonAtZero", {"fuel", "0", "L/100km"}, {kEnter, "A0", kEnter}, kUnitCells},
        ScreenCase{"Celsius", {"temp", "100", "C"}, {kEnter, "B100", kEnter}, kTemperatureCells},
        ScreenCase{"AbsoluteZero",
                   {"temp", "-459.67", "F"},
                   {kEnter, "D-459.67", kEnter},
                   kTemperatureCells},
        ScreenCase{"Fahrenheit", {"temp", "-40", "F"}, {kEnter, "D-40", kEnter}, kTemperatureCells},
        ScreenCase{"Hexadecimal", {"base", "FF", "hex"}, {kEnter, "DFF", kEnter}, kBaseCells},
        ScreenCase{"Decimal", {"base", "5/2", "dec"}, {kEnter, "C5/2", kEnter}, kBaseCells},
        ScreenCase{"WorldTime", {"time", "12:00", "11"}, {kEnter, "K12:00", kEnter}, kZoneCells},
        ScreenCase{
            "WorldTimeByAPlace", {"world", "7:30", "japan"}, {kEnter, "7:30", kEnter}, kZoneCells}),
    testing::CaseName());

// --raw: each value reads back as the double the kind reckons, and rounded to a single it
// is what the screen shows.
TEST(PrintingTest, RawValuesReadBackExactly) {
  ShippedApp app;
  const Printout raw = app.Print({"--raw", "LEN", "12", "ft"});
  const Printout shown = app.Print({"LEN", "12", "ft"});
  ASSERT_EQ(raw.status, 0) << raw.error;
  const std::vector<std::string> raw_lines = Lines(raw.output);
  const std::vector<std::string> shown_lines = Lines(shown.output);
  const Category& length = Shipped().catalog.categories[CategoryRow("Length")];
  ASSERT_EQ(raw_lines.size(), length.units.size());
  const Unit& foot = ShippedUnit("Length", "ft");
  for (size_t i = 0; i < raw_lines.size(); ++i) {
    SCOPED_TRACE(raw_lines[i]);
    const size_t tab = raw_lines[i].find('\t');
    ASSERT_NE(tab, std::string::npos);
    EXPECT_EQ(raw_lines[i].substr(tab + 1), Cp437ToUtf8(WithoutOuterBlanks(length.units[i].name)));
    const double value = std::strtod(raw_lines[i].substr(0, tab).c_str(), nullptr);
    EXPECT_EQ(value, ConvertedValue(12, foot, length.units[i], false));
    const std::string short_form = WithoutOuterBlanks(FormatSingleDigits(value));
    if (short_form.size() < 9) {
      EXPECT_EQ(WithoutOuterBlanks(shown_lines[i].substr(2, 14)), short_form);
    }
  }
  EXPECT_EQ(raw_lines[8], "12\tft (foot)");  // the given unit: the value itself

  // Digits and times as the rows show them; temperatures in double.
  EXPECT_EQ(app.Print({"--raw", "base", "255", "dec"}).output,
            "11111111\tbinary (2)\n377\toctal (8)\n255\tdecimal (10)\nFF\thexadecimal (16)\n");
  EXPECT_EQ(Lines(app.Print({"--raw", "temp", "100", "C"}).output)[3], "212\t°F (Fahrenheit)");
}

// --raw after an operation is the double it gives, and a unit a single cannot hold is
// empty there as on the screen.
TEST(PrintingTest, RawValueOfAnOperationAndOfABlankUnit) {
  struct Case {
    std::vector<std::string> args;
    size_t line;
    std::string text;
  };
  const Case cases[] = {
      {{"--raw", "LEN", "100/3"}, 0, "33.333333333333336\tm (metre)"},
      {{"--raw", "LEN", "-2^2"}, 0, "-4\tm (metre)"},
      {{"--raw", "LEN", "1E30", "ly"}, 0, "\tm (metre)"},
      {{"--raw", "fuel", "30", "mpg"}, 0, "7.840486111111111\tL/100km (litre per 100 km)"},
      {{"--raw", "fuel", "0", "mpg"}, 0, "\tL/100km (litre per 100 km)"},
      {{"--raw", "temp", "0", "K"}, 3, "-459.67\t°F (Fahrenheit)"},
  };
  ShippedApp app;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const Printout printout = app.Print(c.args);
    ASSERT_EQ(printout.status, 0) << printout.error;
    EXPECT_EQ(Lines(printout.output).at(c.line), c.text);
  }
}

// --report prints the bytes that Alt+P appends to the report file.
TEST(PrintingTest, ReportIsWhatAltPAppends) {
  ShippedApp app;
  app.console.set_command_tail("LEN");
  QueueKeys(app.console, {kAltP});
  ASSERT_EQ(app.Run(), -1);
  const std::string appended = app.dir.Read("VARKO.OUT");
  ASSERT_FALSE(appended.empty());
  const Printout printout = app.Print({"--report", "LEN"});
  EXPECT_EQ(printout.status, 0);
  EXPECT_EQ(printout.output, appended);
}

TEST(PrintingTest, Lists) {
  ShippedApp app;
  const std::vector<std::string> categories = Lines(app.Print({"--list"}).output);
  // The built-in rows, then the file's.
  const size_t built_in = static_cast<size_t>(Shipped().catalog.first_file_category - 2);
  ASSERT_EQ(categories.size(),
            built_in + (Shipped().last - Shipped().catalog.first_file_category + 1));
  EXPECT_EQ(categories[0], "Number Base");
  EXPECT_EQ(categories[built_in], "Length");
  EXPECT_EQ(categories.back(), "Heat Flux");
  const std::vector<std::string> length = Lines(app.Print({"--list", "gt"}).output);
  EXPECT_EQ(length.front(), "m (metre)");
  EXPECT_EQ(length[4], "µm (micrometre)");
  const std::vector<std::string> zones = Lines(app.Print({"--list", "world"}).output);
  ASSERT_EQ(zones.size(), 20u);
  // Each zone with its place, in a column after the longest name.
  EXPECT_EQ(zones[0], " 1  Korea, Japan                      Asia/Seoul");
  EXPECT_EQ(zones[9], "10  U.K., Switzerland, Denmark        Europe/Zurich");
  EXPECT_EQ(zones[10], "11  (G.M.T.) Spain, Morocco           UTC");
  EXPECT_EQ(zones[16], "17  (P.S.T.) SanFran.,Vancouver,L.A.  America/Los_Angeles");
  EXPECT_EQ(zones[17], "18  Alaska, Hawaii                    Pacific/Honolulu");
  EXPECT_EQ(Lines(app.Print({"--list", "base"}).output)[3], "hexadecimal (16)");
}

// What cannot be used prints nothing, and says why in one line, with status 2; a unit
// file that cannot be read gives status 1.
TEST(PrintingTest, Refusals) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {
      {{"nosuch", "1"}, "no category matches 'nosuch' (varko --list shows them)"},
      {{"--list", "nosuch"}, "no category matches 'nosuch' (varko --list shows them)"},
      {{"VOL", "1", "gallon"}, "'gallon' is US gal or imp gal; name one"},
      {{"VOL", "1", "cubic"},  // a part of names: no values
       "'cubic' is more than one unit of Volume/Capacity: m3 (cubic metre), in3 (cubic inch), ft3 "
       "(cubic foot), yd3 (cubic yard)"},
      {{"temp", "1", "x"}, "no unit of Temperature is 'x': K, C, R, F"},
      {{"base", "1", "z"}, "no unit of Number Base is 'z': bin, oct, dec, hex"},
      {{"Time", "1", "MS"},
       "'MS' is no unit of Time; ms (millisecond), Ms (megasecond) differ in case"},
      // An abbreviation keeps the case of its prefix.
      {{"LEN", "1", "Mm"}, "'Mm' is no unit of Length; mm (millimetre) differs in case"},
      {{"Mass", "1", "Mg"}, "'Mg' is no unit of Mass/Weight; mg (milligram) differs in case"},
      {{"Current", "1", "MA"}, "'MA' is no unit of Current; mA (milliampere) differs in case"},
      {{"Pressure", "1", "mpa"},
       "'mpa' is no unit of Pressure/Stress; MPa (megapascal, N/mm²) differs in case"},
      {{"Data Size", "1", "mB"},
       "'mB' is no unit of Data Size; MB (megabyte), Mbit (megabit) differ in case"},
      {{"LEN", "1", "KM"}, "'KM' is no unit of Length; km (kilometre) differs in case"},
      {{"Radio", "1", "mbq"},
       "'mbq' is no unit of Radioactivity; MBq (megabecquerel) differs in case"},
      {{"temp", "1", "Re"}, "no unit of Temperature is 'Re': K, C, R, F"},
      {{"temp", "1", "f"}, "'f' is no unit of Temperature; °F (Fahrenheit) differs in case"},
      {{"energy", "1", "btu"},
       "'btu' is no unit of Energy/Work; BTU (British therm. unit) differs in case"},
      // Without a category, the unit names it.
      {{"1", "Mm"},
       "'Mm' is no unit; mm (millimetre) of Length, mm (millimetre) of Typography, mM "
       "(millimolar, mmol/L) of Concentration differ in case"},
      {{"12", "in"},
       "'in' is a unit of more than one category: in (inch) of Length, in (inch) of Typography "
       "(name the category first: varko CATEGORY VALUE UNIT)"},
      {{"1", "gallons", "L"}, "'gallons' is US gal (3.785412 L) or imp gal (4.54609 L); name one"},
      {{"1", "xyz", "m"}, "no category has a unit 'xyz'"},
      {{"1", "m", "xyz"}, "no category has a unit 'xyz'"},
      {{"1", "ft", "MM"}, "'MM' is no unit; mm (millimetre) of Length differs in case"},
      {{"5", "ft", "kg"}, "no category has both 'ft' and 'kg'"},
      {{"1", "nautical"}, "no category has a unit 'nautical'"},  // no part of a name
      {{"12", "ft", "m", "km"},
       "too many words: a conversion is CATEGORY VALUE [UNIT [UNIT]] or VALUE UNIT [UNIT]"},
      {{"LEN", "1E30", "ly", "nm"},
       "no value for '1E30' in nm (nanometre): a single cannot hold it"},
      {{"LEN", "12x"}, "'12x' is not a value"},
      {{"LEN", "12*"}, "'12*' is not a value"},
      {{"LEN", "1.2.3"}, "'1.2.3' is not a value"},
      {{"LEN", "*3"}, "'*3' is not a value"},
      {{"LEN", ""}, "'' is not a value"},
      // A control code of an argument never reaches the terminal as itself.
      {{"LEN", "\x1B[2J"}, "$'\\e[2J' is not a value"},
      {{"\x9B"
        "2J",
        "1"},
       "no category matches $'\\2332J' (varko --list shows them)"},
      {{"temp", "1", "\xC2\x9B"}, "no unit of Temperature is $'\\302\\233': K, C, R, F"},
      {{"LEN", "1/0"}, "'1/0' divides by zero"},
      {{"LEN", "0^-1"}, "'0^-1' divides by zero"},
      {{"LEN", "1e"}, "'1e' is not a value"},
      {{"LEN", "1e+"}, "'1e+' is not a value"},
      // A comma only between groups of three digits.
      {{"LEN", "1,5"}, "'1,5' is not a value"},
      {{"LEN", ",5"}, "',5' is not a value"},
      {{"LEN", "1,,000"}, "'1,,000' is not a value"},
      {{"LEN", "12,34.5"}, "'12,34.5' is not a value"},
      {{"LEN", "1E39"}, "'1E39' is outside the range of a single, about 1.2E-38 to 3.4E38"},
      {{"LEN", "1E200*1E200"},
       "'1E200*1E200' is outside the range of a single, about 1.2E-38 to 3.4E38"},
      {{"LEN", "1E-39"}, "'1E-39' is outside the range of a single, about 1.2E-38 to 3.4E38"},
      {{"LEN", "1e-300*1e-300"},
       "'1e-300*1e-300' is outside the range of a single, about 1.2E-38 to 3.4E38"},
      {{"LEN", "1e-400"}, "'1e-400' is outside the range of a single, about 1.2E-38 to 3.4E38"},
      {{"temp", "4E38", "K"}, "'4E38' is outside the range of a single, about 1.2E-38 to 3.4E38"},
      // Nothing is colder than absolute zero, on any scale.
      {{"temp", "-274", "C"}, "'-274' is below absolute zero"},
      {{"temp", "-1", "K"}, "'-1' is below absolute zero"},
      {{"temp", "-460", "F"}, "'-460' is below absolute zero"},
      {{"temp", "-0.001", "R"}, "'-0.001' is below absolute zero"},
      {{"temp", "-273.16+0.005", "C"}, "'-273.16+0.005' is below absolute zero"},
      {{"base", "FG", "hex"}, "'FG' is not a base 16 number from 0 to 1FFFFF"},
      {{"base", "2097152", "dec"}, "'2097152' is not a base 10 number from 0 to 2097151"},
      {{"base", "3-5", "dec"}, "'3-5' is not a base 10 number from 0 to 2097151"},
      {{"base", "102", "bin"}, "'102' is not a base 2 number from 0 to 111111111111111111111"},
      {{"time", "25:00", "1"}, "'25:00' is not a time of day (hh:mm)"},
      {{"world", "12:5", "1"}, "'12:5' is not a time of day (hh:mm)"},
      {{"time", "12:00", "21"},
       "no unit of World Time is '21': 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, "
       "17, 18, 19, 20"},
      {{"--report", "temp"},
       "Temperature has no unit table: --report is for the categories of the unit file"},
  };
  ShippedApp app;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const Printout printout = app.Print(c.args);
    EXPECT_EQ(printout.status, 2);
    EXPECT_EQ(printout.error, c.error);
    EXPECT_EQ(printout.output, "");
  }
}

TEST(PrintingTest, UnitFileThatCannotBeRead) {
  AppFixture app;
  ScriptConsole printing;
  printing.set_program_path(app.dir.File("varko"));
  Printout printout = RunPrinting(printing, ParseCommandLine({"LEN", "1"}));
  EXPECT_EQ(printout.status, 1);
  EXPECT_EQ(printout.error, "cannot find the unit file " + app.dir.File("VARKO.UNT"));
  EXPECT_EQ(printout.output, "");

  // A path holding a control code shows it escaped.
  printing.set_program_path(app.dir.File("\x1B[2J/varko"));
  printout = RunPrinting(printing, ParseCommandLine({"LEN", "1"}));
  EXPECT_EQ(printout.error, "cannot find the unit file $'" + app.dir.path() + "/\\e[2J/VARKO.UNT'");

  printing.set_program_path(app.dir.File("varko"));
  app.WriteUnits("*  Length\n1m\n");
  printout = RunPrinting(printing, ParseCommandLine({"--list"}));
  EXPECT_EQ(printout.status, 1);
  EXPECT_EQ(printout.error, "cannot read the unit file " + app.dir.File("VARKO.UNT") +
                                ": invalid unit file format");
  EXPECT_EQ(printout.output, "");
}

// A unit that cannot take a value, and a category without units.
TEST(PrintingTest, WhatTheScreenRefusesToo) {
  AppFixture app;
  app.WriteUnits("*  Odd\n1 a (one)\n0 b (zero)\n*  Empty\n*\n");
  ScriptConsole printing;
  printing.set_program_path(app.dir.File("varko"));
  Printout printout = RunPrinting(printing, ParseCommandLine({"odd", "1", "b"}));
  EXPECT_EQ(printout.status, 2);
  EXPECT_EQ(printout.error, "b (zero) has the factor 0: it takes no value");
  printout = RunPrinting(printing, ParseCommandLine({"empty", "1"}));
  EXPECT_EQ(printout.status, 2);
  EXPECT_EQ(printout.error, "Empty has no units");
  // The unit with no ratio to the others prints no value, as its cell shows none.
  printout = RunPrinting(printing, ParseCommandLine({"odd", "1"}));
  EXPECT_EQ(printout.output, "*  1             a (one)\n                 b (zero)\n");
  printout = RunPrinting(printing, ParseCommandLine({"--raw", "odd", "1"}));
  EXPECT_EQ(printout.output, "1\ta (one)\n\tb (zero)\n");
}

// The value alone, in the unit to convert to: with or without the category, and the unit
// found by the names people type.
TEST(PrintingTest, ValueInAUnit) {
  struct Case {
    std::vector<std::string> args;
    std::string output;
  };
  const Case cases[] = {
      {{"12", "ft", "m"}, "3.6576\n"},
      {{"LEN", "12", "ft", "m"}, "3.6576\n"},
      {{"--raw", "12", "ft", "mi"}, "0.0022727272727272726\n"},
      {{"--format", "commas", "1", "km", "mm"}, "1,000,000\n"},
      {{"12", "feet", "inches"}, "144\n"},
      {{"12", "\"", "'"}, "1\n"},
      {{"3", "Miles", "kilometers"}, "4.828032\n"},
      {{"2", "hr", "min"}, "120\n"},
      {{"1", "liter", "mL"}, "1000\n"},
      {{"temp", "-40", "F", "C"}, "-40\n"},
      {{"255", "dec", "hex"}, "FF\n"},   // dec is the decade too, but Time has no hex
      {{"12", "in", "cm"}, "30.48\n"},   // Length and Typography agree
      {{"1", "rad", "mrad"}, "1000\n"},  // Angle and Absorbed Dose agree
      {{"100", "C", "K"}, "373.15\n"},   // only Temperature has both
      // A scale's words are the temperature's, though a difference or a charge has them too.
      {{"100", "C", "F"}, "212\n"},
      {{"-40", "°F", "°C"}, "-40\n"},
      {{"energy", "1", "BTU", "J"}, "1055.056\n"},
      {{"world", "12:00", "seoul", "japan"}, "12:00\n"},  // a zone by its place, by its name
  };
  ShippedApp app;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const Printout printout = app.Print(c.args);
    EXPECT_EQ(printout.error, "");
    EXPECT_EQ(printout.status, 0);
    EXPECT_EQ(printout.output, c.output);
  }
  // One unit: every unit of its category, as with the category named.
  EXPECT_EQ(app.Print({"12", "ft"}).output, app.Print({"LEN", "12", "ft"}).output);
  EXPECT_EQ(app.Print({"--raw", "2", "meters"}).output, app.Print({"--raw", "LEN", "2"}).output);
}

// The user's categories past the grid's first page, and units past a panel's rows, are
// known to every mode that prints, and to the batch.
TEST(PrintingTest, CategoriesAndUnitsPastAScreenful) {
  ShippedApp app;
  std::string added;
  for (int i = 1; i <= 6; ++i)
    added += "*  Extra " + std::to_string(i) + "\n1 x" + std::to_string(i) + "\n";
  added += "*  Ladder\n";
  for (int i = 1; i <= 40; ++i) added += std::to_string(i) + " rung" + std::to_string(i) + "\n";
  std::filesystem::create_directories(app.dir.File("config/varko"));
  app.dir.Write("config/varko/VARKO.ADD", added + "*\n");

  const std::vector<std::string> categories = Lines(app.Print({"--list"}).output);
  const size_t built_in = FirstFileRow() - 2;  // the rows after View Tables
  ASSERT_EQ(categories.size(), built_in + 42 + 7);
  EXPECT_EQ(categories[built_in + 42], "Extra 1");
  EXPECT_EQ(categories.back(), "Ladder");
  const std::vector<std::string> rungs = Lines(app.Print({"--list", "ladder"}).output);
  ASSERT_EQ(rungs.size(), 40u);
  EXPECT_EQ(rungs.back(), "rung40");
  EXPECT_EQ(app.Print({"--find", "rung40"}).output, "Ladder             rung40\n");
  EXPECT_EQ(app.Print({"2", "rung40", "rung1"}).output, ".05\n");
  EXPECT_EQ(app.Print({"extra 6", "3"}).output.substr(0, 5), "*  3 ");
  // The report holds every unit: its header, a rule, a line each and an empty one.
  EXPECT_EQ(Lines(app.Print({"--report", "ladder"}).output).size(), 3u + 40 + 1);

  std::istringstream in("1 rung30 rung3\nLadder 4 rung24\n");
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunBatch(app.console, ParseCommandLine({"-"}), in, out, err), 0);
  EXPECT_EQ(out.str(), ".1\n.1666667\n");  // the second, as the first unit
  EXPECT_EQ(err.str(), "");
}

// Every unit of the shipped file is named by its abbreviation alone (in its own case: ms
// and Ms are two units), and by its long name and each name people type for it unless
// another unit of the category has that name too or has it as its symbol (BTU).
TEST(PrintingTest, EveryShippedUnitIsNamedByItsNames) {
  const UnitCatalog& catalog = Shipped().catalog;
  for (int row = Shipped().catalog.first_file_category; row <= Shipped().last; ++row) {
    std::vector<UnitNames> units;
    for (const Unit& unit : catalog.categories[row].units) units.push_back(NamesOfUnit(unit.name));
    for (size_t i = 0; i < units.size(); ++i) {
      SCOPED_TRACE(catalog.CategoryName(row) + ": " + units[i].name);
      const int item = static_cast<int>(i) + 1;
      EXPECT_EQ(ChooseUnit(units[i].symbols[0], units).item, item);
      for (const std::string& word : units[i].names) {
        const UnitChoice choice = ChooseUnit(word, units);
        if (choice.item != item && choice.match != UnitMatch::kSymbol) {
          EXPECT_NE(std::find(choice.candidates.begin(), choice.candidates.end(), item),
                    choice.candidates.end())
              << word;
        }
      }
    }
  }
}

}  // namespace
}  // namespace varko
