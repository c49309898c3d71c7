// The user's own units added to a catalog: each category of theirs takes the place of
// the file category of the same name, or removes it when it has no units, or else
// follows the last one, while the catalog has room.
#pragma once

#include <vector>

#include "catalog/unit_catalog.h"

namespace varko {

// Adds the file categories of `added` to those of `catalog` (both start them on the same
// row). Names match without regard to case. Returns the rows of `added` whose categories
// found no room (past the most file categories a catalog takes).
std::vector<int> AddUnits(UnitCatalog& catalog, const UnitCatalog& added);

}  // namespace varko
