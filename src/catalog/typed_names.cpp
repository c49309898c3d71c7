#include "catalog/typed_names.h"

#include <algorithm>
#include <functional>

namespace varko {

namespace {

enum class Typed {
  kSpelling,  // the other spelling, wherever it stands in a name (kilometer, milliliters)
  kPlural,    // a head word's plural that adds no "s" or "es"
  kSymbol,    // what people type for the unit of exactly that long name, in its own case
  kName,      // a name people type for the unit of exactly that long name, in any case
  kHyphen,    // a hyphen of a name typed so (kilowatt hour, lightyear)
};

struct TypedName {
  std::string_view written;
  std::string_view typed;
  Typed how;
};

// Where a name is typed for units of two long names (pint: liquid pint and pint), it
// names both, and the command line asks which: it never takes one of them silently.
// Code page 437: "\370" (0xF8) is the degree sign, "\xE6" micro.
constexpr TypedName kTypedNames[] = {
    {"metre", "meter", Typed::kSpelling},
    {"litre", "liter", Typed::kSpelling},
    {"\x86ngstr\x94m", "angstrom", Typed::kSpelling},  // ångström, hard to type
    {"-", " ", Typed::kHyphen},
    {"-", "", Typed::kHyphen},
    {"foot", "feet", Typed::kPlural},
    {"millennium", "millennia", Typed::kPlural},
    {"inch", "\"", Typed::kSymbol},
    {"foot", "'", Typed::kSymbol},
    {"hour", "hr", Typed::kSymbol},
    {"hour", "hrs", Typed::kSymbol},
    {"second", "sec", Typed::kSymbol},
    {"second", "secs", Typed::kSymbol},
    {"minute", "mins", Typed::kSymbol},
    {"common year", "year", Typed::kName},  // or the Julian year: both are years
    {"Julian year", "year", Typed::kName},
    {"pound", "lbs", Typed::kSymbol},
    {"troy ounce", "ozt", Typed::kSymbol},
    {"metric carat", "carat", Typed::kName},
    {"newton metre", "Nm", Typed::kSymbol},
    {"candela per m\xFD", "nit", Typed::kName},
    {"litre", "l", Typed::kSymbol},  // the SI has both symbols of the litre
    {"millilitre", "ml", Typed::kSymbol},
    {"millilitre", "cc", Typed::kSymbol},
    {"millilitre", "cm3", Typed::kSymbol},
    {"centilitre", "cl", Typed::kSymbol},
    {"decilitre", "dl", Typed::kSymbol},
    {"oil barrel", "barrel", Typed::kName},
    {"US gallon per minute", "gal/min", Typed::kSymbol},
    {"imp gallon/min", "gal/min", Typed::kSymbol},
    {"micrometre", "micron", Typed::kName},
    {"tablespoon", "tbsp", Typed::kSymbol},
    {"teaspoon", "tsp", Typed::kSymbol},
    {"fluid ounce", "fl oz", Typed::kSymbol},  // US and imperial alike
    {"gallon", "gal", Typed::kSymbol},
    {"liquid quart", "quart", Typed::kName},
    {"liquid quart", "qt", Typed::kSymbol},
    {"quart", "qt", Typed::kSymbol},
    {"liquid pint", "pint", Typed::kName},
    {"liquid pint", "pt", Typed::kSymbol},
    {"pint", "pt", Typed::kSymbol},
    {"dry bushel", "bushel", Typed::kName},
    {"dry bushel", "bu", Typed::kSymbol},
    {"bushel", "bu", Typed::kSymbol},
    {"US short ton", "short ton", Typed::kName},
    {"US short ton", "ton", Typed::kName},
    {"UK long ton", "long ton", Typed::kName},
    {"UK long ton", "ton", Typed::kName},
    {"tonne", "metric ton", Typed::kName},
    {"tonne", "ton", Typed::kName},
    {"square foot", "sq ft", Typed::kSymbol},
    {"square foot", "sqft", Typed::kSymbol},
    {"square inch", "sq in", Typed::kSymbol},
    {"square mile", "sq mi", Typed::kSymbol},
    {"square metre", "sq m", Typed::kSymbol},
    {"cubic foot", "cu ft", Typed::kSymbol},
    {"cubic inch", "cu in", Typed::kSymbol},
    {"kilometre per hour", "kph", Typed::kSymbol},
    {"kilometre per hour", "kmh", Typed::kSymbol},
    {"kilometre per hour", "km/hr", Typed::kSymbol},
    {"knot", "kt", Typed::kSymbol},
    {"degree", "deg", Typed::kSymbol},
    {"degree", "degs", Typed::kSymbol},
    {"kilobit/s", "kbps", Typed::kSymbol},
    {"megabit/s", "Mbps", Typed::kSymbol},
    {"gigabit/s", "Gbps", Typed::kSymbol},
    {"kilobit", "kb", Typed::kSymbol},  // the bits' own: Kb is no kilobyte
    {"kilobit", "Kb", Typed::kSymbol},
    {"megabit", "Mb", Typed::kSymbol},
    {"gigabit", "Gb", Typed::kSymbol},
    {"BTU per hour", "BTU/hr", Typed::kSymbol},
    {"kilocalorie", "Cal", Typed::kSymbol},  // the food calorie: cal is a thousandth of it
    {"millibar", "mb", Typed::kSymbol},
    {"nautical mile", "NM", Typed::kSymbol},
    // The temperature scales: the words of a temperature; a difference has its own.
    {"Celsius", "degC", Typed::kSymbol},
    {"Celsius", "degrees Celsius", Typed::kName},
    {"Celsius", "degree Celsius", Typed::kName},
    {"Celsius", "centigrade", Typed::kName},
    {"Fahrenheit", "degF", Typed::kSymbol},
    {"Fahrenheit", "degrees Fahrenheit", Typed::kName},
    {"Fahrenheit", "degree Fahrenheit", Typed::kName},
    {"Kelvin", "degK", Typed::kSymbol},
    {"Kelvin", "kelvins", Typed::kName},
    {"Rankine", "degR", Typed::kSymbol},
    {"Rankine", "degrees Rankine", Typed::kName},
    {"Rankine", "degree Rankine", Typed::kName},
    {"degree Celsius", "delta \370C", Typed::kSymbol},
    {"degree Celsius", "delta C", Typed::kSymbol},
    {"degree Fahrenheit", "delta \370F", Typed::kSymbol},
    {"degree Fahrenheit", "delta F", Typed::kSymbol},
    {"degree Rankine", "delta \370R", Typed::kSymbol},
    {"kelvin", "delta K", Typed::kSymbol},
};

// How a symbol is typed without its glyphs: micro as u, a power as a digit or after ^,
// omega as ohm, the product's dot as *.
struct Glyph {
  std::string_view written;
  std::string_view typed;
};
constexpr Glyph kSymbolGlyphs[] = {
    {"\xE6", "u"},    // um, uF, us
    {"\xFD", "2"},    // m2, ft2, m/s2
    {"\xFD", "^2"},   // m^2, m/s^2
    {"3", "^3"},      // m^3 (the file writes m3)
    {"\xEA", "ohm"},  // kohm
    {"\xFA", "*"},    // N*m, lbf*ft
};

// The letters of the names: a..z, A..Z and the accented letters of code page 437 (é, ö, å).
bool IsLetter(char ch) {
  const unsigned char code = static_cast<unsigned char>(ch);
  return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') ||
         (code >= 0x80 && code <= 0xA5);
}

bool IsUpperLetter(char ch) { return ch >= 'A' && ch <= 'Z'; }

// The table's entries by what a name is looked up for, built once a run: every unit's long
// name is held to them.
struct TableLookup {
  std::vector<const TypedName*> changes;     // kSpelling and kHyphen, in the table's order
  std::vector<const TypedName*> plurals;     // kPlural
  std::vector<const TypedName*> by_written;  // kSymbol and kName, by the long name (stably)
};

const TableLookup& Lookup() {
  static const TableLookup lookup = [] {
    TableLookup made;
    for (const TypedName& entry : kTypedNames) {
      if (entry.how == Typed::kSpelling || entry.how == Typed::kHyphen)
        made.changes.push_back(&entry);
      else if (entry.how == Typed::kPlural)
        made.plurals.push_back(&entry);
      else
        made.by_written.push_back(&entry);
    }
    std::stable_sort(
        made.by_written.begin(), made.by_written.end(),
        [](const TypedName* a, const TypedName* b) { return a->written < b->written; });
    return made;
  }();
  return lookup;
}

// A word of letters alone; after the last hyphen of a compound (light-years, watt-hours).
std::string PluralOfWord(std::string_view word) {
  const size_t hyphen = word.rfind('-');
  const std::string_view front = hyphen == std::string_view::npos ? "" : word.substr(0, hyphen + 1);
  const std::string_view last = word.substr(front.size());
  for (const TypedName* typed : Lookup().plurals) {
    if (typed->written == last) return std::string(front) + std::string(typed->typed);
  }
  if (last.size() < 2 || !std::all_of(last.begin(), last.end(), IsLetter)) return std::string(word);
  const char end = last.back();
  if (end == 's' || end == 'x' || end == 'z') return std::string(word);  // hertz, lux, stokes
  const std::string_view two = last.substr(last.size() - 2);
  if (two == "ch" || two == "sh") return std::string(word) + "es";
  if (end == 'y' && std::string_view("aeiou").find(two[0]) == std::string_view::npos)
    return std::string(word.substr(0, word.size() - 1)) + "ies";
  return std::string(word) + "s";
}

// The text without the blanks around it, in place.
std::string_view WithoutBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

void AddName(std::vector<std::string>& names, std::string_view name, std::string_view long_name) {
  if (name != long_name && std::find(names.begin(), names.end(), name) == names.end())
    names.emplace_back(name);
}

}  // namespace

std::string Abbreviation(std::string_view name) {
  const std::string_view trimmed = WithoutBlanks(name);
  return std::string(WithoutBlanks(trimmed.substr(0, trimmed.find(" ("))));
}

std::string LongName(std::string_view name) {
  const std::string_view trimmed = WithoutBlanks(name);
  const size_t open = trimmed.find(" (");
  if (open == std::string_view::npos) return {};
  std::string_view inside = trimmed.substr(open + 2);
  inside = inside.substr(0, std::min(inside.find(')'), inside.find(',')));
  return std::string(WithoutBlanks(inside));
}

std::string PluralOf(std::string_view long_name) {
  // The head is the word before " per " or " of " (miles per hour, feet of water), else
  // the last word, or the one before a last word that is a proper name (degrees Celsius).
  size_t head_end = std::min(long_name.find(" per "), long_name.find(" of "));
  if (head_end == std::string_view::npos) {
    head_end = long_name.size();
    const size_t last = long_name.rfind(' ');
    if (last != std::string_view::npos && IsUpperLetter(long_name[last + 1])) head_end = last;
  }
  const size_t blank = long_name.substr(0, head_end).rfind(' ');
  const size_t head_begin = blank == std::string_view::npos ? 0 : blank + 1;
  std::string plural(long_name.substr(0, head_begin));
  plural += PluralOfWord(long_name.substr(head_begin, head_end - head_begin));
  plural += long_name.substr(head_end);
  return plural;
}

void ForEachTypedName(std::string_view long_name, std::string_view symbol,
                      const std::function<void(TypedRole, std::string_view)>& take) {
  if (!long_name.empty()) {
    const auto spelling = [&take](std::string_view name) {
      take(TypedRole::kName, name);
      take(TypedRole::kName, PluralOf(name));
    };
    spelling(long_name);
    // The other spellings and hyphens first, then the names and symbols of the table, each
    // in the table's order.
    const TableLookup& lookup = Lookup();
    for (const TypedName* entry : lookup.changes) {
      // A spelling either way round: a unit file may spell it the US way.
      const bool both_ways = entry->how == Typed::kSpelling;
      for (const auto& [from, to] :
           {std::pair(entry->written, entry->typed), std::pair(entry->typed, entry->written)}) {
        if (long_name.find(from) != std::string_view::npos) {
          std::string other(long_name);
          ReplaceAll(other, from, to);
          spelling(other);
        }
        if (!both_ways) break;
      }
    }
    const auto first = std::lower_bound(
        lookup.by_written.begin(), lookup.by_written.end(), long_name,
        [](const TypedName* entry, std::string_view name) { return entry->written < name; });
    for (auto at = first; at != lookup.by_written.end() && (*at)->written == long_name; ++at) {
      if ((*at)->how == Typed::kSymbol)
        take(TypedRole::kSymbol, (*at)->typed);
      else
        spelling((*at)->typed);
    }
  }
  for (const Glyph& glyph : kSymbolGlyphs) {
    if (symbol.find(glyph.written) == std::string_view::npos) continue;
    std::string other(symbol);
    ReplaceAll(other, glyph.written, glyph.typed);
    take(TypedRole::kPlainSymbol, other);
  }
}

TypedNames TypedNamesOf(std::string_view long_name) { return TypedNamesOfUnit(long_name, ""); }

TypedNames TypedNamesOfUnit(std::string_view name) {
  return TypedNamesOfUnit(LongName(name), Abbreviation(name));
}

TypedNames TypedNamesOfUnit(std::string_view long_name, std::string_view symbol) {
  TypedNames typed;
  ForEachTypedName(long_name, symbol, [&](TypedRole role, std::string_view text) {
    switch (role) {
      case TypedRole::kSymbol:
        typed.symbols.emplace_back(text);
        break;
      case TypedRole::kName:
        AddName(typed.names, text, long_name);
        break;
      case TypedRole::kPlainSymbol:
        // The symbols all come first.
        if (std::find(typed.symbols.begin(), typed.symbols.end(), text) == typed.symbols.end())
          typed.plain_symbols.emplace_back(text);
        break;
    }
  });
  return typed;
}

}  // namespace varko
