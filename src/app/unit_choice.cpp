#include "app/unit_choice.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "catalog/typed_names.h"
#include "input/blanks.h"
#include "input/characters.h"

namespace varko {

namespace {

bool SameInAnyCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return FoldedCase(x) == FoldedCase(y);
         });
}

bool IsWordCharacter(char ch) {
  // Bytes from 0x80 up count as letters, so an accented letter does not start a new word after it.
  // The cast is needed because char may be signed.
  return IsDigit(ch) || (UpperCase(ch) >= 'A' && UpperCase(ch) <= 'Z') ||
         static_cast<unsigned char>(ch) >= 0x80;
}

// Whether a word of the name (after its start, a blank, a bracket, a hyphen ...) begins
// with the part, case aside: "nautical" of "nautical mile", "japan" of "Korea, Japan".
bool BeginsAWord(std::string_view name, std::string_view part) {
  // Testing at + part.size() avoids an unsigned subtraction that would wrap when the part is
  // longer than the name; such a part simply finds nothing.
  for (size_t at = 0; at + part.size() <= name.size(); ++at) {
    if ((at == 0 || !IsWordCharacter(name[at - 1])) &&
        SameInAnyCase(name.substr(at, part.size()), part))
      return true;
  }
  return false;
}

bool AnyOf(const std::vector<std::string>& texts, std::string_view word,
           bool (*matches)(std::string_view, std::string_view)) {
  return std::any_of(texts.begin(), texts.end(),
                     [&](const std::string& text) { return matches(text, word); });
}

UnitMatch MatchOf(std::string_view word, const UnitNames& unit, UnitMatch loosest) {
  const auto same = [](std::string_view a, std::string_view b) { return a == b; };
  if (AnyOf(unit.symbols, word, same) || AnyOf(unit.plain_symbols, word, same))
    return UnitMatch::kSymbol;
  if (AnyOf(unit.names, word, same)) return UnitMatch::kName;
  if (AnyOf(unit.names, word, SameInAnyCase)) return UnitMatch::kNameInAnyCase;
  if (AnyOf(unit.symbols, word, SameInAnyCase)) return UnitMatch::kCaseDiffers;
  if (loosest == UnitMatch::kPartOfName && AnyOf(unit.names, word, BeginsAWord))
    return UnitMatch::kPartOfName;
  return UnitMatch::kNone;
}

}  // namespace

UnitNames NamesOfUnit(std::string_view name) {
  UnitNames unit{TrimBlanks(name), {Abbreviation(name)}, {}};
  std::string long_name = LongName(name);
  TypedNames typed = TypedNamesOfUnit(long_name, unit.symbols.front());
  unit.names.reserve(typed.names.size() + 1);
  if (!long_name.empty()) unit.names.push_back(std::move(long_name));
  unit.names.insert(unit.names.end(), std::make_move_iterator(typed.names.begin()),
                    std::make_move_iterator(typed.names.end()));
  unit.symbols.insert(unit.symbols.end(), std::make_move_iterator(typed.symbols.begin()),
                      std::make_move_iterator(typed.symbols.end()));
  unit.plain_symbols = std::move(typed.plain_symbols);
  return unit;
}

UnitChoice ChooseUnit(std::string_view word, const std::vector<UnitNames>& units,
                      UnitMatch loosest) {
  UnitChoice choice;
  if (word.empty()) return choice;
  std::vector<UnitMatch> matches;
  matches.reserve(units.size());
  for (const UnitNames& unit : units) {
    matches.push_back(MatchOf(word, unit, loosest));
    // std::min picks the closest match because the enumerators are declared closest first, with
    // kNone last.
    choice.match = std::min(choice.match, matches.back());
  }
  // A long name in another case never takes the place of a symbol in another case: btu is
  // not the unit whose long name is BTU while BTU is another's symbol.
  if (choice.match == UnitMatch::kNameInAnyCase &&
      std::count(matches.begin(), matches.end(), UnitMatch::kCaseDiffers) > 0) {
    // Only the overall match changes, not the grades stored for each unit. For btu, the unit with
    // the symbol BTU becomes the candidate and the one with the long name BTU drops out.
    choice.match = UnitMatch::kCaseDiffers;
  }
  if (choice.match == UnitMatch::kNone) return choice;
  for (size_t i = 0; i < matches.size(); ++i) {
    if (matches[i] == choice.match) choice.candidates.push_back(static_cast<int>(i) + 1);
  }
  // A symbol in another case is never settled, even with a single candidate: item stays 0 and the
  // candidate stays listed.
  if (choice.match != UnitMatch::kCaseDiffers && choice.candidates.size() == 1) {
    choice.item = choice.candidates[0];
    choice.candidates.clear();
  }
  return choice;
}

int EditDistance(std::string_view word, std::string_view name) {
  return EditDistanceWithin(word, name, static_cast<int>(std::max(word.size(), name.size())));
}

int EditDistanceWithin(std::string_view word, std::string_view name, int limit) {
  const size_t n = word.size(), m = name.size();
  // Three rows of the table: the one before the last, the last and this one; on the stack
  // for the names of a unit file, which are short, since a mistyped word is measured
  // against many of them.
  constexpr size_t kOnStack = 64;
  std::array<int, 3 * kOnStack> on_stack;  // each row is written before it is read
  std::vector<int> on_heap;
  int* rows = on_stack.data();
  if (m + 1 > kOnStack) {
    on_heap.assign(3 * (m + 1), 0);
    rows = on_heap.data();
  }
  // Both texts in the case they compare in, once (on the stack too where they fit).
  std::array<char, 2 * kOnStack> folded_on_stack;
  std::string folded_on_heap;
  char* folded = folded_on_stack.data();
  if (n + m > folded_on_stack.size()) {
    folded_on_heap.resize(n + m);
    folded = folded_on_heap.data();
  }
  for (size_t i = 0; i < n; ++i) folded[i] = FoldedCase(word[i]);
  for (size_t j = 0; j < m; ++j) folded[n + j] = FoldedCase(name[j]);
  word = std::string_view(folded, n);
  name = std::string_view(folded + n, m);
  int* before = rows;
  int* last = rows + (m + 1);
  int* row = rows + 2 * (m + 1);
  for (size_t j = 0; j <= m; ++j) last[j] = static_cast<int>(j);
  int last_least = 0;  // the least of the last row
  for (size_t i = 1; i <= n; ++i) {
    row[0] = static_cast<int>(i);
    int least = row[0];
    const char here = word[i - 1];
    for (size_t j = 1; j <= m; ++j) {
      const bool same = here == name[j - 1];
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + (same ? 0 : 1)});
      if (i > 1 && j > 1 && here == name[j - 2] && word[i - 2] == name[j - 1])
        row[j] = std::min(row[j], before[j - 2] + 1);
      least = std::min(least, row[j]);
    }
    // A cell comes from the row above (as much or one more), from the one before it (one
    // more) or from its left (one more): past the limit in both, every later row is too.
    if (least > limit && last_least + 1 > limit) return limit + 1;
    last_least = least;
    int* const oldest = before;
    before = last;
    last = row;
    row = oldest;
  }
  return std::min(last[m], limit + 1);
}

int SlipLimit(std::string_view word) {
  if (word.size() <= 2) return 0;
  return word.size() <= 5 ? 1 : 2;
}

}  // namespace varko
