// Start-up: where the files are, the colour scheme, the built-in categories.
#pragma once

#include <functional>
#include <string>

#include "app/app_parts.h"
#include "console/console.h"

namespace varko {

// The program's directory, then its file name up to the name's first "." upper-cased,
// then "." (appended when the name has none): /opt/v.2/varko gives /opt/v.2/VARKO.
std::string ProgramBaseOf(const std::string& program_path);

// Where the data files are for the program at this path: beside it, or in the data folder
// fixed when it was built (VARKO_DATA_DIR, "" for none), the user's own first.
DataFiles DataFilesFor(const std::string& program_path);

// Reads the unit file of the data files into the catalog, whose built-in rows the kind
// registry has named: the one way the title sequence and the modes that print load it.
// progress(row) after each category; raises the RunError of a file that cannot be read.
void LoadUnitFile(Console& console, const DataFiles& files, UnitCatalog& catalog,
                  const std::function<void(int row)>& progress);

// Runs once, before the first title screen.
void RunStartUp(Console& console, AppParts& parts);

}  // namespace varko
