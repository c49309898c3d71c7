/*
 * Checks the words accepted for a unit beyond the name it is given, all worked out from that name.
 * One table covers plurals alone, the next the names and symbols that follow from a long name, and
 * the last a whole unit name, symbol first and long name in brackets. The lists are compared as
 * whole vectors, so a missing, extra or reordered word fails.
 */
#include "catalog/typed_names.h"

#include <gtest/gtest.h>

namespace varko {
namespace {

// The plural falls on the noun that is counted, which need not be the last word: "foot of water"
// becomes "feet of water", while "US survey foot" changes at its end.
TEST(TypedNamesTest, Plurals) {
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
    // Holds only words other than long_name itself, so "hertz", its own plural, expects none. Each
    // respelling is followed by its plural: "kilowatt hour", then "kilowatt hours".
    Words names;
    Words symbols;
  };
  const Case cases[] = {
      {"foot", {"feet"}, {"'"}},
      {"inch", {"inches"}, {"\""}},
      {"hour", {"hours"}, {"hr", "hrs"}},
      {"second", {"seconds"}, {"sec", "secs"}},
      {"liquid pint", {"liquid pints", "pint", "pints"}, {"pt"}},
      {"kilowatt-hour",
       {"kilowatt-hours", "kilowatt hour", "kilowatt hours", "kilowatthour", "kilowatthours"},
       {}},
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

// A unit's symbol typed without its glyphs, beside what its long name gives (code page 437:
// \xE6 micro, \xFD the square, \xEA omega).
TEST(TypedNamesTest, SymbolsWithoutGlyphs) {
  using Words = std::vector<std::string>;
  struct Case {
    std::string name;
    Words symbols;
  };
  const Case cases[] = {
      {"\xE6m (micrometre)", {"um"}},
      {"m\xFD (square metre)", {"sq m", "m2", "m^2"}},
      {"m/s\xFD (metre per second\xFD)", {"m/s2", "m/s^2"}},
      {"m3 (cubic metre)", {"m^3"}},
      {"k\xEA (kilohm)", {"kohm"}},
      {"N\xFAm (newton metre)", {"Nm", "N*m"}},
      {"US tbsp (tablespoon)", {"tbsp"}},
      {"ft (foot)", {"'"}},
      {"Mbit/s (megabit/s)", {"Mbps"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TypedNames typed = TypedNamesOfUnit(c.name);
    Words symbols = typed.symbols;
    // Joining the two lists lets a row state its words in order without saying which list holds
    // each; a word present in both would appear twice and fail.
    symbols.insert(symbols.end(), typed.plain_symbols.begin(), typed.plain_symbols.end());
    EXPECT_EQ(symbols, c.symbols);
  }
  // The long name inside the brackets drives these: its plural, the "-er" spelling with its
  // plural, then "micron" and "microns", which no respelling of "micrometre" would give.
  EXPECT_EQ(TypedNamesOfUnit("\xE6m (micrometre)").names,
            (Words{"micrometres", "micrometer", "micrometers", "micron", "microns"}));
}

}  // namespace
}  // namespace varko
