// Reads the unit definition file into the catalog's rows after the built-in ones.
#pragma once

#include <functional>

#include "catalog/unit_catalog.h"
#include "console/text_file.h"

namespace varko {

// Fills the file categories from the catalog's first_file_category on, and its last row in
// use (the one before that when the file holds none); calls progress(row) after each
// category is read (the screen shows "Read Item :" and the row). Raises a RunError for a
// malformed file. Reads no line past the one that ends what it keeps, so a caller may read
// on from there.
void LoadUnitCatalog(TextReader& file, UnitCatalog& catalog,
                     const std::function<void(int row)>& progress);

}  // namespace varko
