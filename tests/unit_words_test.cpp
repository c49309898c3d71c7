// What the words people type on the command line name: one unit, or a refusal that says
// which units they could be. Each rule is a table of command lines and what they print.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "shipped_app.h"

namespace varko {
namespace {

// The program with the shipped unit file, or a unit file of the test's own.
using WordsApp = testing::ShippedApp;

struct Case {
  std::vector<std::string> args;
  std::string printed;  // the output, or with a status of 2 the message
};

void ExpectPrinted(WordsApp& app, const std::vector<Case>& cases, int status) {
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const Printout printout = app.Print(c.args);
    EXPECT_EQ(printout.status, status);
    EXPECT_EQ(status == 0 ? printout.output : printout.error, c.printed);
    if (status == 0) {
      EXPECT_EQ(printout.error, "");
    }
  }
}

TEST(UnitWordsTest, TypedSpellingsNameTheCatalogsUnit) {
  WordsApp app;
  ExpectPrinted(app,
                {
                    {{"1", "tbsp", "mL"}, "14.78676\n"},
                    {{"1", "tsp", "mL"}, "4.928922\n"},
                    {{"100", "kph", "km/h"}, "100\n"},
                    {{"100", "kmh", "m/s"}, "27.77778\n"},
                    {{"100", "km/hr", "kn"}, "53.99568\n"},
                    {{"10", "kt", "km/h"}, "18.52\n"},
                    {{"1", "um", "nm"}, "1000\n"},
                    {{"1", "uF", "nF"}, "1000\n"},
                    {{"1", "us", "ns"}, "1000\n"},
                    {{"1", "uV", "mV"}, ".001\n"},
                    {{"1", "m2", "ft2"}, "10.76391\n"},
                    {{"1", "m^2", "sq ft"}, "10.76391\n"},
                    {{"1", "sqft", "m2"}, "9.290304E-02\n"},
                    {{"1", "m^3", "cu ft"}, "35.31467\n"},
                    {{"1", "m/s^2", "m/s2"}, "1\n"},
                    {{"1", "l", "ml"}, "1000\n"},
                    {{"90", "deg", "rad"}, "1.570796\n"},
                    {{"180", "degs", "rad"}, "3.141593\n"},
                    {{"2", "hrs", "mins"}, "120\n"},
                    {{"90", "secs", "min"}, "1.5\n"},
                    {{"100", "Mbps", "kbps"}, "100000\n"},
                    {{"1", "Gbps", "Mbit/s"}, "1000\n"},
                    {{"1", "kohm", "\xCE\xA9"}, "1000\n"},
                    {{"1", "Mohm", "kohm"}, "1000\n"},
                    {{"1", "kW", "BTU/hr"}, "3412.142\n"},
                    {{"1", "kilowatt hour", "MJ"}, "3.6\n"},
                    {{"1", "lightyear", "ly"}, "1\n"},
                    {{"1", "micron", "mm"}, ".001\n"},
                    {{"100", "centigrade", "F"}, "212\n"},
                    {{"1", "short ton", "lb"}, "2000\n"},
                    {{"1", "long ton", "lb"}, "2240\n"},
                    {{"1", "metric ton", "kg"}, "1000\n"},
                    {{"1", "\xC3\x85NGSTR\xC3\x96M", "nm"}, ".1\n"},
                    {{"1", "lbs", "kg"}, ".4535924\n"},
                    {{"1", "Cal", "kJ"}, "4.184\n"},  // the food calorie
                    {{"1", "mb", "hPa"}, "1\n"},
                    {{"1", "Mb", "kB"}, "125\n"},
                    {{"1", "Gb", "MB"}, "125\n"},
                    {{"8", "Kb", "B"}, "1000\n"},
                    {{"1", "NM", "km"}, "1.852\n"},
                },
                0);
}

// A word that fits units apart (US and imperial, short, long and metric) is never one of
// them silently: the refusal gives each with what it makes of the value.
TEST(UnitWordsTest, AmbiguousWordsSayWhichTheyCouldBe) {
  WordsApp app;
  ExpectPrinted(
      app,
      {
          {{"1", "pint", "mL"}, "'pint' is US pt (473.1765 mL) or imp pt (568.2613 mL); name one"},
          {{"1", "quart", "L"}, "'quart' is US qt (.9463529 L) or imp qt (1.136523 L); name one"},
          {{"1", "bushel", "L"}, "'bushel' is US bu (35.23907 L) or imp bu (36.36872 L); name one"},
          {{"1", "gallon", "L"},
           "'gallon' is US gal (3.785412 L) or imp gal (4.54609 L); name one"},
          {{"1", "gal", "L"}, "'gal' is US gal (3.785412 L) or imp gal (4.54609 L); name one"},
          {{"1", "fl oz", "mL"},
           "'fl oz' is US fl oz (29.57353 mL) or imp fl oz (28.41306 mL); name one"},
          {{"1", "ton", "kg"},
           "'ton' is t (1000 kg), sh tn (907.1847 kg) or lg tn (1016.047 kg); name one"},
          {{"1", "year", "d"}, "'year' is yr (365 d) or a (365.25 d); name one"},
          {{"1", "L", "pint"}, "'pint' is US pt (2.113376) or imp pt (1.759754); name one"},
          {{"VOL", "1", "pints"}, "'pints' is US pt or imp pt; name one"},
          {{"--raw", "1", "pint", "mL"},
           "'pint' is US pt (473.176473 mL) or imp pt (568.26125 mL); name one"},
      },
      2);
  // Named, each is itself.
  ExpectPrinted(app,
                {{{"1", "US pt", "mL"}, "473.1765\n"},
                 {{"1", "imp pt", "mL"}, "568.2613\n"},
                 {{"1", "sh tn", "kg"}, "907.1847\n"}},
                0);
}

// A word in another case is hinted at only when it means no unit of its own: Cal is the
// kilocalorie (a hint at cal was 1000 times off), mb the millibar, Gb the gigabit.
TEST(UnitWordsTest, CaseHintsNeverPointAtAnotherQuantity) {
  WordsApp app;
  ExpectPrinted(app,
                {
                    {{"2000", "Cal", "kJ"}, "8368\n"},
                    {{"2000", "cal", "J"}, "8368\n"},
                    {{"1", "mb", "Pa"}, "100\n"},
                    {{"1", "Gb", "Mbit"}, "1000\n"},
                    {{"1", "NM", "m"}, "1852\n"},
                },
                0);
  ExpectPrinted(app,
                {
                    {{"1", "KM"}, "'KM' is no unit; km (kilometre) of Length differs in case"},
                    {{"1", "gal", "qt"}, "'gal' is US gal or imp gal; name one"},
                    {{"accel", "1", "gal"},
                     "'gal' is no unit of Acceleration; Gal (galileo) differs in case"},
                    {{"1", "Btu", "J"},
                     "'Btu' is no unit; BTU (British therm. unit) of Energy/Work differs in case"},
                    {{"1", "US", "mL"}, "no category has a unit 'US'"},  // no hint at us (µs)
                },
                2);
}

// A scale's words are the temperature's; a difference is named by its category or its own
// words.
TEST(UnitWordsTest, TemperatureWordsAreTemperatures) {
  WordsApp app;
  ExpectPrinted(app,
                {
                    {{"180",
                      "\xC2\xB0"
                      "C",
                      "\xC2\xB0"
                      "F"},
                     "356\n"},
                    {{"180", "degrees Celsius", "degrees Fahrenheit"}, "356\n"},
                    {{"180", "degC", "degF"}, "356\n"},
                    {{"100", "C", "F"}, "212\n"},
                    {{"100", "celsius", "kelvin"}, "373.15\n"},
                    {{"300", "K",
                      "\xC2\xB0"
                      "C"},
                     "26.85\n"},
                    {{"10",
                      "delta \xC2\xB0"
                      "C",
                      "delta \xC2\xB0"
                      "F"},
                     "18\n"},
                    {{"10",
                      "\xCE\x94\xC2\xB0"
                      "C",
                      "K"},
                     "10\n"},
                    {{"Temp. D", "10",
                      "\xC2\xB0"
                      "C",
                      "\xC2\xB0"
                      "F"},
                     "18\n"},
                },
                0);
}

// The same unit in two categories, its factor written apart in each, gives one value; units
// that differ between them are still refused.
TEST(UnitWordsTest, SharedUnitsGiveOneAnswer) {
  WordsApp app;
  const std::string categories =
      "Two categories with the same units, the inch one bit apart (no ratio of few digits).\n"
      "*  Length\n1 m (metre)\n100 cm (centimetre)\n31.41592653589793 in (inch)\n1 pt (point)\n"
      "*  Typography\n1 m (metre)\n100 cm (centimetre)\n31.415926535897935 in (inch)\n"
      "2 pt (point)\n";
  app.WriteUnits(categories);
  for (int value = 1; value <= 100; ++value) {
    SCOPED_TRACE(value);
    const Printout printout = app.Print({"--raw", std::to_string(value), "in", "cm"});
    ASSERT_EQ(printout.status, 0) << printout.error;
    EXPECT_NEAR(std::strtod(printout.output.c_str(), nullptr) / (value * 100 / 31.41592653589793),
                1, 1e-15);
  }
  const Printout differing = app.Print({"1", "pt", "m"});
  EXPECT_EQ(differing.status, 2);
  EXPECT_EQ(differing.error,
            "'pt' and 'm' are units of more than one category: Length, Typography (name the "
            "category first: varko CATEGORY VALUE UNIT)");
}

// Words that name what they say: a value before two units though it could begin a
// category name, a place of world time, a city that keeps a zone's time all year.
TEST(UnitWordsTest, OtherWords) {
  WordsApp app;
  ExpectPrinted(app,
                {
                    {{"FF", "hex", "dec"}, "255\n"},
                    {{"base", "FF", "hex", "dec"}, "255\n"},
                    {{"12:00", "japan", "new york"}, "-23:00\n"},  // in July
                    {{"9:00", "tokyo", "seoul"}, "09:00\n"},
                    {{"12:00", "sydney", "auckland"}, "14:00\n"},
                    {{"time", "12:00", "japan", "korea"}, "12:00\n"},
                },
                0);
  ExpectPrinted(
      app,
      {
          // London keeps neither the U.K. row's zone time (Zurich) nor G.M.T. all year.
          {{"12:00", "london", "tokyo"}, "no category has a unit 'london'"},
          {{"1", "fot", "m"}, "no category has a unit 'fot'; did you mean ft (foot)?"},
          {{"1", "kilogramm"}, "no category has a unit 'kilogramm'; did you mean kg (kilogram)?"},
          {{"1", "gallonz", "L"},
           "no category has a unit 'gallonz'; did you mean US gal (gallon) or imp gal (gallon)?"},
          {{"1", "xyz", "m"}, "no category has a unit 'xyz'"},
          {{"1", "qq"}, "no category has a unit 'qq'"},  // every symbol is a slip from it
          {{"1",
            "m\xE2\x80\xAE"
            "tf"},
           "no category has a unit $'m\\342\\200\\256tf'"},
          {{"LEN", "0,500", "m"}, "'0,500' is not a value"},
          {{"LEN", "-0,500", "m"}, "'-0,500' is not a value"},
          {{"LEN", "0,001.5", "m"}, "'0,001.5' is not a value"},
      },
      2);
}

}  // namespace
}  // namespace varko
