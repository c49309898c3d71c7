// Finding units by a part of their names, for the unit finder on the grid and for
// varko --find: every unit of every category, whatever its kind, is one entry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varko {

struct UnitEntry {
  int category;      // the catalog row
  int item;          // 1..the category's item count
  std::string name;  // the item's name, without blanks around
  // The names people type for it besides (a file unit's long name's plural, its other
  // spelling: "feet" for "ft (foot)").
  std::vector<std::string> typed = {};
};

// The entries whose names (the name or one typed for it) hold the word, without regard to
// case (blanks around the word
// do not count), in the order given; every entry for a word of blanks.
std::vector<UnitEntry> FindUnits(const std::vector<UnitEntry>& units, std::string_view word);

}  // namespace varko
