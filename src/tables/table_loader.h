// Reads the table definition file into entries 5..23 of the table catalog.
#pragma once

#include <functional>

#include "console/text_file.h"
#include "tables/table_catalog.h"

namespace varko {

// Fills the file entries (labels of 5..23 are blanked first) and the last entry in use
// (4 when the file holds no table); calls progress(entry) after each table. Raises a
// RunError for a malformed file. Reads no line past the header after the last table it
// keeps, so a caller may read on from there.
void LoadTableFile(TextReader& file, TableCatalog& catalog,
                   const std::function<void(int entry)>& progress);

}  // namespace varko
