#include "catalog/typed_names.h"

#include <algorithm>

#include "input/blanks.h"

namespace varko {

namespace {

enum class Typed {
  kSpelling,  // the other spelling, wherever it stands in a name (kilometer, milliliters)
  kPlural,    // a head word's plural that adds no "s" or "es"
  kSymbol,    // what people type for the unit of exactly that long name
};

struct TypedName {
  std::string_view written;
  std::string_view typed;
  Typed how;
};

constexpr TypedName kTypedNames[] = {
    {"metre", "meter", Typed::kSpelling},
    {"litre", "liter", Typed::kSpelling},
    {"\x86ngstr\x94m", "angstrom", Typed::kSpelling},  // ångström, hard to type
    {"foot", "feet", Typed::kPlural},
    {"millennium", "millennia", Typed::kPlural},
    {"inch", "\"", Typed::kSymbol},
    {"foot", "'", Typed::kSymbol},
    {"hour", "hr", Typed::kSymbol},
    {"second", "sec", Typed::kSymbol},
    {"pound", "lbs", Typed::kSymbol},
};

// The letters of the names: a..z, A..Z and the accented letters of code page 437 (é, ö, å).
bool IsLetter(char ch) {
  const unsigned char code = static_cast<unsigned char>(ch);
  return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') ||
         (code >= 0x80 && code <= 0xA5);
}

bool IsUpperLetter(char ch) { return ch >= 'A' && ch <= 'Z'; }

// A word of letters alone; after the last hyphen of a compound (light-years, watt-hours).
std::string PluralOfWord(std::string_view word) {
  const size_t hyphen = word.rfind('-');
  const std::string_view front = hyphen == std::string_view::npos ? "" : word.substr(0, hyphen + 1);
  const std::string_view last = word.substr(front.size());
  for (const TypedName& typed : kTypedNames) {
    if (typed.how == Typed::kPlural && typed.written == last)
      return std::string(front) + std::string(typed.typed);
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

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

void AddName(std::vector<std::string>& names, std::string name, std::string_view long_name) {
  if (name != long_name && std::find(names.begin(), names.end(), name) == names.end())
    names.push_back(std::move(name));
}

}  // namespace

std::string Abbreviation(std::string_view name) {
  const std::string trimmed = TrimBlanks(name);
  return TrimRightBlanks(std::string_view(trimmed).substr(0, trimmed.find(" (")));
}

std::string LongName(std::string_view name) {
  const std::string trimmed = TrimBlanks(name);
  const size_t open = trimmed.find(" (");
  if (open == std::string::npos) return {};
  std::string_view inside = std::string_view(trimmed).substr(open + 2);
  inside = inside.substr(0, std::min(inside.find(')'), inside.find(',')));
  return TrimBlanks(inside);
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
  return std::string(long_name.substr(0, head_begin)) +
         PluralOfWord(long_name.substr(head_begin, head_end - head_begin)) +
         std::string(long_name.substr(head_end));
}

TypedNames TypedNamesOf(std::string_view long_name) {
  TypedNames typed;
  if (long_name.empty()) return typed;
  std::vector<std::string> spellings = {std::string(long_name)};
  for (const TypedName& entry : kTypedNames) {
    if (entry.how == Typed::kSymbol && entry.written == long_name)
      typed.symbols.emplace_back(entry.typed);
    if (entry.how != Typed::kSpelling) continue;
    // Either way round: a unit file may spell it the US way.
    for (const auto& [from, to] :
         {std::pair(entry.written, entry.typed), std::pair(entry.typed, entry.written)}) {
      if (long_name.find(from) == std::string_view::npos) continue;
      std::string other(long_name);
      ReplaceAll(other, from, to);
      spellings.push_back(std::move(other));
    }
  }
  for (const std::string& spelling : spellings) {
    AddName(typed.names, spelling, long_name);
    AddName(typed.names, PluralOf(spelling), long_name);
  }
  return typed;
}

}  // namespace varko
