/*
 * Filters the given units in one pass, copying out those with the case-folded word in a name.
 */
#include "catalog/unit_search.h"

#include <algorithm>

#include "input/blanks.h"
#include "input/characters.h"

namespace varko {

std::vector<UnitEntry> FindUnits(const std::vector<UnitEntry>& units, std::string_view word) {
  const std::string wanted = FoldedCase(TrimBlanks(word));
  std::vector<UnitEntry> found;
  for (const UnitEntry& unit : units) {
    const auto holds = [&wanted](const std::string& name) {
      // A blank word is trimmed to an empty string, which find locates at 0 in any name.
      return FoldedCase(name).find(wanted) != std::string::npos;
    };
    if (holds(unit.name) || std::any_of(unit.typed.begin(), unit.typed.end(), holds))
      found.push_back(unit);
  }
  return found;
}

}  // namespace varko
