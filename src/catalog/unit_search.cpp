#include "catalog/unit_search.h"

#include "input/blanks.h"
#include "input/characters.h"

namespace varko {

std::vector<UnitEntry> FindUnits(const std::vector<UnitEntry>& units, std::string_view word) {
  const std::string wanted = UpperCase(TrimBlanks(word));
  std::vector<UnitEntry> found;
  for (const UnitEntry& unit : units) {
    if (UpperCase(unit.name).find(wanted) != std::string::npos) found.push_back(unit);
  }
  return found;
}

}  // namespace varko
