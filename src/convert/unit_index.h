// Every unit of the categories in use, as their kinds name them: the file categories'
// units and the built-in converters' items alike.
#pragma once

#include <vector>

#include "catalog/unit_catalog.h"
#include "catalog/unit_search.h"
#include "convert/category_kind.h"

namespace varko {

// In the grid's order: category 2 to the last in use, each item in its order; a file
// unit with the names people type for its long name.
std::vector<UnitEntry> EveryUnit(const UnitCatalog& catalog, const CategoryKinds& kinds);

}  // namespace varko
