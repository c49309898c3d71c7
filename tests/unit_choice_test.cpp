#include "app/unit_choice.h"

#include <gtest/gtest.h>

namespace varko {
namespace {

UnitNames Unit(const std::string& name, std::vector<std::string> symbols = {}) {
  UnitNames unit = NamesOfUnit(name);
  unit.symbols.insert(unit.symbols.end(), symbols.begin(), symbols.end());
  return unit;
}

TEST(UnitChoiceTest, Abbreviation) {
  EXPECT_EQ(Abbreviation("ft (foot)"), "ft");
  EXPECT_EQ(Abbreviation("  sh tn (US short ton)"), "sh tn");
  EXPECT_EQ(Abbreviation("L/100km (litre per 100 km)"), "L/100km");
  EXPECT_EQ(Abbreviation("half"), "half");
  EXPECT_EQ(Abbreviation("m(metre)"), "m(metre)");  // no blank before "(": one word
}

TEST(UnitChoiceTest, LongName) {
  EXPECT_EQ(LongName("ft (foot)"), "foot");
  EXPECT_EQ(LongName("ftm (fathom, 6 ft)"), "fathom");
  EXPECT_EQ(LongName("  sh tn (US short ton) "), "US short ton");
  EXPECT_EQ(LongName("half"), "");
  EXPECT_EQ(LongName("x ( )"), "");
}

// The symbols keep their case; the long name and what people type for it take any.
TEST(UnitChoiceTest, NamesOfAUnit) {
  const UnitNames foot = NamesOfUnit(" ft (foot) ");
  EXPECT_EQ(foot.name, "ft (foot)");
  EXPECT_EQ(foot.symbols, (std::vector<std::string>{"ft", "'"}));
  EXPECT_EQ(foot.names, (std::vector<std::string>{"foot", "feet"}));
  const UnitNames half = NamesOfUnit("half");
  EXPECT_EQ(half.symbols, (std::vector<std::string>{"half"}));
  EXPECT_TRUE(half.names.empty());
}

TEST(UnitChoiceTest, WordsOfTheUnits) {
  using M = UnitMatch;
  const std::vector<UnitNames> length = {Unit("m (metre)"),
                                         Unit("km (kilometre)"),
                                         Unit("mm (millimetre)"),
                                         Unit("ft (foot)"),
                                         Unit("mi (mile)"),
                                         Unit("nmi (nautical mile)"),
                                         Unit("ftUS (US survey foot)"),
                                         Unit("in (inch)"),
                                         Unit("sh tn (US short ton)"),
                                         Unit("\xE6m (micrometre)")};  // µm in code page 437
  const std::vector<UnitNames> time = {Unit("s (second)"), Unit("ms (millisecond)"),
                                       Unit("Ms (megasecond)"), Unit("h (hour)")};
  const std::vector<UnitNames> energy = {Unit("BTU (British therm. unit)"),
                                         Unit("BTUth (BTU, thermochem.)"),
                                         Unit("kWh (kilowatt-hour)")};
  const std::vector<UnitNames> temperature = {Unit("K (Kelvin)"),
                                              Unit("\xF8"
                                                   "C (Celsius)",
                                                   {"C"}),
                                              Unit("\xF8R (Rankine)", {"R"}),
                                              Unit("\xF8"
                                                   "F (Fahrenheit)",
                                                   {"F"})};
  struct Case {
    const std::vector<UnitNames>* units;
    std::string word;
    UnitMatch match;
    int item;
    std::vector<int> candidates;
  };
  const Case cases[] = {
      {&length, "m", M::kSymbol, 1, {}},   // its abbreviation, though many names hold "m"
      {&length, "ft", M::kSymbol, 4, {}},  // not ftUS, whose name holds "ft" too
      {&length, "\xE6m", M::kSymbol, 10, {}},
      {&length, "sh tn", M::kSymbol, 9, {}},  // an abbreviation with a blank
      {&length, "'", M::kSymbol, 4, {}},
      {&length, "\"", M::kSymbol, 8, {}},
      {&length, "KM", M::kCaseDiffers, 0, {2}},  // an abbreviation keeps its case
      {&length, "Mm", M::kCaseDiffers, 0, {3}},
      {&length, "MM", M::kCaseDiffers, 0, {3}},
      {&length, "foot", M::kName, 4, {}},  // its long name, though ftUS's holds "foot" too
      {&length, "feet", M::kName, 4, {}},
      {&length, "FOOT", M::kNameInAnyCase, 4, {}},  // a long name takes any case
      {&length, "Miles", M::kNameInAnyCase, 5, {}},
      {&length, "mile", M::kName, 5, {}},  // not the nautical mile
      {&length, "meters", M::kName, 1, {}},
      {&length, "Kilometer", M::kNameInAnyCase, 2, {}},
      {&length, "nautical", M::kPartOfName, 6, {}},  // the start of a word of the long name
      {&length, "NAUT", M::kPartOfName, 6, {}},
      {&length, "survey", M::kPartOfName, 7, {}},
      {&length, "US", M::kPartOfName, 0, {7, 9}},
      {&length, "(foot", M::kNone, 0, {}},  // the brackets are no part of the long name
      {&length, "ile", M::kNone, 0, {}},    // inside a word
      {&length, "yd", M::kNone, 0, {}},
      {&length, "", M::kNone, 0, {}},
      {&time, "ms", M::kSymbol, 2, {}},  // the millisecond and the megasecond
      {&time, "Ms", M::kSymbol, 3, {}},
      {&time, "MS", M::kCaseDiffers, 0, {2, 3}},
      {&time, "sec", M::kSymbol, 1, {}},
      {&time, "hr", M::kSymbol, 4, {}},
      {&time, "HR", M::kCaseDiffers, 0, {4}},
      {&time, "Hours", M::kNameInAnyCase, 4, {}},
      {&time, "mega", M::kPartOfName, 3, {}},
      {&energy, "BTU", M::kSymbol, 1, {}},        // before the long name BTU of BTUth
      {&energy, "btu", M::kCaseDiffers, 0, {1}},  // nor is BTUth's long name in any case
      {&energy, "kilowatt-hours", M::kName, 3, {}},
      {&energy, "kwh", M::kCaseDiffers, 0, {3}},
      {&temperature, "K", M::kSymbol, 1, {}},  // not Rankine, whose name holds a k
      {&temperature, "C", M::kSymbol, 2, {}},  // the kind's own word
      {&temperature,
       "\xF8"
       "C",
       M::kSymbol,
       2,
       {}},
      {&temperature, "r", M::kCaseDiffers, 0, {3}},
      {&temperature, "celsius", M::kNameInAnyCase, 2, {}},
      {&temperature, "Re", M::kNone, 0, {}},  // inside Fahrenheit
      {&temperature, "\xF8", M::kNone, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const UnitChoice choice = ChooseUnit(c.word, *c.units);
    EXPECT_EQ(choice.match, c.match);
    EXPECT_EQ(choice.item, c.item);
    EXPECT_EQ(choice.candidates, c.candidates);
  }
}

TEST(UnitChoiceTest, TwoUnitsWithTheSameWordAreBothCandidates) {
  const std::vector<UnitNames> units = {Unit("US gal (gallon)"), Unit("imp gal (gallon)")};
  const UnitChoice choice = ChooseUnit("GALLONS", units);
  EXPECT_EQ(choice.item, 0);
  EXPECT_EQ(choice.candidates, (std::vector<int>{1, 2}));
  EXPECT_EQ(ChooseUnit("imp gal", units).item, 2);
}

// The edits from a word to a name, case aside, and the same counted only up to a limit,
// for short names and one past the texts kept on the stack.
TEST(UnitChoiceTest, EditDistanceWithinALimit) {
  const std::string long_name(70, 'a');
  struct Case {
    std::string word;
    std::string name;
    int edits;
  };
  const Case cases[] = {
      {"", "", 0},
      {"ft", "", 2},
      {"fot", "foot", 1},
      {"FOOT", "foot", 0},
      {"fto", "ft", 1},
      {"tf", "ft", 1},
      {"abcd", "badc", 2},
      {"kilogramm", "kilogram", 1},
      {"zqaaaa", "acre", 5},
      {"\x86ngstr\x94m", "\x8FNGSTR\x99M", 0},
      {long_name, long_name + "b", 1},
      {"b" + long_name, long_name + "b", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word + " / " + c.name);
    EXPECT_EQ(EditDistance(c.word, c.name), c.edits);
    for (int limit = 0; limit <= 3; ++limit)
      EXPECT_EQ(EditDistanceWithin(c.word, c.name, limit), std::min(c.edits, limit + 1));
  }
}

}  // namespace
}  // namespace varko
