/*
 * Holds tables of unit long names against what PluralOf and TypedNamesOf make of them: the plural,
 * the other spellings and the symbols people type. The strings are code page 437 bytes, so the å
 * and ö of ångström are the single bytes 0x86 and 0x94.
 */
#include "catalog/typed_names.h"

#include <gtest/gtest.h>

namespace varko {
namespace {

TEST(TypedNamesTest, Plurals) {
  // The word that changes need not be the last: it is the one before "per" or "of" in "mile per
  // hour" and "foot of water".
  const std::pair<std::string, std::string> cases[] = {
      {"mile", "miles"},
      {"inch", "inches"},
      {"foot", "feet"},
      {"US survey foot", "US survey feet"},
      {"mile per hour", "miles per hour"},
      {"foot of water", "feet of water"},
      {"degree Celsius", "degrees Celsius"},
      {"millimetre of Hg", "millimetres of Hg"},
      {"century", "centuries"},
      {"day", "days"},
      {"millennium", "millennia"},
      {"light-year", "light-years"},
      {"kilowatt-hour", "kilowatt-hours"},
      {"hertz", "hertz"},  // no other plural
      {"lux", "lux"},
      {"stokes", "stokes"},
      {"technical atm.", "technical atm."},  // cut short
      {"10^15 BTU", "10^15 BTU"},
      {"1/20 point", "1/20 points"},
      {"sth\x8Ane", "sth\x8Anes"},  // sthène in code page 437
  };
  for (const auto& [name, plural] : cases) EXPECT_EQ(PluralOf(name), plural) << name;
}

TEST(TypedNamesTest, NamesAndSymbols) {
  using Words = std::vector<std::string>;
  struct Case {
    std::string long_name;
    Words names;
    Words symbols;
  };
  // The vectors compare in order: the long name's plural, then another spelling, then that
  // spelling's plural. The long name itself is left out, so "hertz", its own plural, yields no
  // names.
  const Case cases[] = {
      {"foot", {"feet"}, {"'"}},
      {"inch", {"inches"}, {"\""}},
      {"hour", {"hours"}, {"hr"}},
      {"second", {"seconds"}, {"sec"}},
      {"pound", {"pounds"}, {"lbs"}},
      {"kilometre", {"kilometres", "kilometer", "kilometers"}, {}},
      {"liter", {"liters", "litre", "litres"}, {}},  // a file in the US spelling
      {"litre per 100 km", {"litres per 100 km", "liter per 100 km", "liters per 100 km"}, {}},
      {"\x86ngstr\x94m", {"\x86ngstr\x94ms", "angstrom", "angstroms"}, {}},
      {"US survey foot", {"US survey feet"}, {}},  // a symbol is for the whole long name
      {"hertz", {}, {}},
      {"", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.long_name);
    const TypedNames typed = TypedNamesOf(c.long_name);
    EXPECT_EQ(typed.names, c.names);
    EXPECT_EQ(typed.symbols, c.symbols);
  }
}

}  // namespace
}  // namespace varko
