#include "app/unit_choice.h"

#include <gtest/gtest.h>

namespace varko {
namespace {

UnitNames Unit(const std::string& name, std::vector<std::string> extra = {}) {
  UnitNames unit{name, UnitWords(name)};
  unit.words.insert(unit.words.end(), extra.begin(), extra.end());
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

TEST(UnitChoiceTest, WholeWordFirstThenAUniquePart) {
  const std::vector<UnitNames> length = {Unit("m (metre)"),
                                         Unit("km (kilometre)"),
                                         Unit("ft (foot)"),
                                         Unit("mi (mile)"),
                                         Unit("nmi (nautical mile)"),
                                         Unit("\xE6m (micrometre)"),  // µm in code page 437
                                         Unit("ftUS (US survey foot)"),
                                         Unit("sh tn (US short ton)")};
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
    int item;
    std::vector<int> candidates;
  };
  const Case cases[] = {
      {&length, "m", 1, {}},       // its abbreviation, though many names hold "m"
      {&length, "KM", 2, {}},      // case does not matter
      {&length, "ft", 3, {}},      // not ftUS, whose name holds "ft" too
      {&length, "foot", 3, {}},    // its long name, though ftUS's name holds "foot" too
      {&length, "(FOOT", 3, {}},   // a part of one name
      {&length, "mile", 4, {}},    // not the nautical mile
      {&length, "US", 0, {7, 8}},  // a part of two names
      {&length, "nautical", 5, {}},
      {&length, "\xE6m", 6, {}},
      {&length, "sh tn", 8, {}},  // an abbreviation with a blank
      {&length, "survey", 7, {}},
      {&length, "yd", 0, {}},      // nothing
      {&length, "", 0, {}},        // an empty word names nothing
      {&temperature, "K", 1, {}},  // not Rankine, whose name holds a k
      {&temperature, "c", 2, {}},  // the kind's own word
      {&temperature,
       "\xF8"
       "C",
       2,
       {}},                        // the abbreviation
      {&temperature, "r", 3, {}},  // not Fahrenheit, whose name holds an r
      {&temperature, "celsius", 2, {}},
      {&temperature, "\xF8", 0, {2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const UnitChoice choice = ChooseUnit(c.word, *c.units);
    EXPECT_EQ(choice.item, c.item);
    EXPECT_EQ(choice.candidates, c.candidates);
  }
}

// The case decides between two units whose words differ in case alone.
TEST(UnitChoiceTest, TheCaseDecidesWhereItCan) {
  const std::vector<UnitNames> time = {Unit("s (second)"), Unit("ms (millisecond)"),
                                       Unit("Ms (megasecond)")};
  EXPECT_EQ(ChooseUnit("ms", time).item, 2);
  EXPECT_EQ(ChooseUnit("Ms", time).item, 3);
  EXPECT_EQ(ChooseUnit("MS", time).candidates, (std::vector<int>{2, 3}));
  EXPECT_EQ(ChooseUnit("S", time).item, 1);
  EXPECT_EQ(ChooseUnit("mega", time).item, 3);
}

TEST(UnitChoiceTest, TwoUnitsWithTheSameWordAreBothCandidates) {
  const std::vector<UnitNames> units = {Unit("gal (US gallon)"), Unit("gal (imperial gallon)")};
  const UnitChoice choice = ChooseUnit("GAL", units);
  EXPECT_EQ(choice.item, 0);
  EXPECT_EQ(choice.candidates, (std::vector<int>{1, 2}));
  EXPECT_EQ(ChooseUnit("imperial", units).item, 2);
}

}  // namespace
}  // namespace varko
