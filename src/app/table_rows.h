// The rows of the table file as the unit finder lists them, so that a word of a row finds
// it from the grid.
#pragma once

#include <vector>

#include "console/console.h"
#include "grid/unit_finder.h"
#include "shared/data_files.h"

namespace varko {

// Every row of every table of the table file, read as the viewer reads it, but for the
// rows of blanks. None when the file cannot be read or used: the finder lists its units
// and places all the same, and the viewer shows the error when it is opened.
std::vector<TableRowEntry> TableRowsForFinder(Console& console, const DataFiles& files);

}  // namespace varko
