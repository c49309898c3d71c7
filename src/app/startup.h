// Start-up: where the files are, the colour scheme, the built-in categories.
#pragma once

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

// Runs once, before the first title screen.
void RunStartUp(Console& console, AppParts& parts);

}  // namespace varko
