// Reads the unit definition file into rows 5..46 of the catalog.
#pragma once

#include <functional>

#include "catalog/unit_catalog.h"
#include "console/text_file.h"

namespace varko {

// Fills the file categories; calls progress(row) after each category is read (the
// screen shows "Read Item :" and the row). Returns the last category row filled (4 when
// the file holds none). Raises a RunError for a malformed file.
int LoadUnitCatalog(TextReader& file, UnitCatalog& catalog,
                    const std::function<void(int row)>& progress);

}  // namespace varko
