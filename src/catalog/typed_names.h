// The names people type for a unit besides those its name gives: the plural of its long
// name, the other spelling (meter and metre, liter and litre), the symbols and names people
// type for it (" for inch, hr for hour, tbsp, pint for the US and the imperial pint alike).
// One table holds them all.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace varko {

// The name up to " (", without blanks around: "ft" of "ft (foot)", "sh tn" of
// "sh tn (US short ton)", the whole name when it has no " (".
std::string Abbreviation(std::string_view name);

// What a unit's name says in its brackets, up to a comma, without blanks around: "foot"
// of "ft (foot)", "fathom" of "ftm (fathom, 6 ft)"; empty when the name has no " (".
std::string LongName(std::string_view name);

// The name up to " (", without blanks around: "ft" of "ft (foot)", "sh tn" of
// "sh tn (US short ton)", the whole name when it has no " (".
std::string Abbreviation(std::string_view name);

struct TypedNames {
  std::vector<std::string> names;    // taken in any case, as long names are
  std::vector<std::string> symbols;  // taken in their own case, as abbreviations are
  // The abbreviation typed without its glyphs (um, m2): taken in its own case, and no
  // hint for a word in another case (US is no microsecond).
  std::vector<std::string> plain_symbols = {};
};

// For a unit of that long name (code page 437, as the unit file has it): "foot" gives the
// names "feet" and the symbol "'", "kilometre" gives "kilometer", "kilometres" and
// "kilometers". The long name itself is never among them.
TypedNames TypedNamesOf(std::string_view long_name);

// For a unit of that name: the names typed for its long name (TypedNamesOf), and its
// abbreviation typed without its glyphs (plain_symbols): um for \xE6m, m2 and m^2 for
// m\xFD, m^3 for m3, kohm for k\xEA.
TypedNames TypedNamesOfUnit(std::string_view name);
// The same for a unit of that long name and abbreviation (LongName and Abbreviation of its
// name), where the caller has them.
TypedNames TypedNamesOfUnit(std::string_view long_name, std::string_view symbol);

// What ForEachTypedName hands on a text as: one of TypedNames' lists.
enum class TypedRole { kSymbol, kName, kPlainSymbol };

// Each text TypedNamesOfUnit(long_name, symbol) gives, in its list's order, to take, with
// no list built: some more than once, and the long name itself among the names. For a
// caller that only looks at each text (an index of the words of every unit).
void ForEachTypedName(std::string_view long_name, std::string_view symbol,
                      const std::function<void(TypedRole, std::string_view)>& take);

// The plural of a long name: its head word's ("miles per hour", "US survey feet",
// "degrees Celsius"); the name itself where the head has none that is written otherwise
// ("hertz", "lux", "therm.").
std::string PluralOf(std::string_view long_name);

}  // namespace varko
