// Which unit of a category a word on the command line names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalog/typed_names.h"  // Abbreviation, LongName

namespace varko {

struct UnitNames {
  std::string name;                  // as the panel shows it (code page 437, no blanks around)
  std::vector<std::string> symbols;  // taken in their own case: its abbreviation first
  std::vector<std::string> names;    // taken in any case: its long name first, where it has one
  std::vector<std::string> plain_symbols = {};  // taken in their own case alone: um for µm
};

// How a word names units, the closest first: one of their symbols, one of their names,
// one of their names in another case, the start of a word of a name (case aside). A word
// that is one of their symbols in another case names none of them: ms and Ms are two
// units, and MS neither.
enum class UnitMatch { kSymbol, kName, kNameInAnyCase, kCaseDiffers, kPartOfName, kNone };

struct UnitChoice {
  UnitMatch match = UnitMatch::kNone;
  int item = 0;                 // 1-based: the one unit it names, else 0
  std::vector<int> candidates;  // the units it could be, when more than one; for kCaseDiffers
                                // the units whose symbol it differs from
};

// The names of a unit of the unit file: its abbreviation and its long name, with the
// names people type for that long name (its plural, its other spelling, common symbols).
UnitNames NamesOfUnit(std::string_view name);

// The units the word names at the closest match any of them has; a name in another case
// counts as a symbol in another case where another unit has that symbol (btu beside the
// symbol BTU and the long name BTU of BTUth).
// A part of a name is looked for only where loosest is kPartOfName.
UnitChoice ChooseUnit(std::string_view word, const std::vector<UnitNames>& units,
                      UnitMatch loosest = UnitMatch::kPartOfName);

// How many edits (a character added, dropped or changed, or two side by side swapped) make
// the word the name, case aside.
int EditDistance(std::string_view word, std::string_view name);

// The same where only a few edits count: EditDistance when it is at most `limit`, else
// limit + 1, found without the whole table where the rows pass the limit early (a word
// measured against every name near it in length and letters).
int EditDistanceWithin(std::string_view word, std::string_view name, int limit);

// The edits a word may be from a name for a slip of the keys: none for a word of one or
// two characters (every symbol is a slip from it), one up to five, two beyond.
int SlipLimit(std::string_view word);

}  // namespace varko
