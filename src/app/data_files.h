// Where the data files and the report file are.
#pragma once

#include <string>
#include <string_view>

#include "app/app_state.h"

namespace varko {

// The definition file with this extension ("UNT" or "TBL"): the user's own copy in
// $XDG_CONFIG_HOME/varko/ (by default ~/.config/varko/) when it exists there, its name
// in any case, else the program base followed by the extension.
std::string DataFilePath(const AppState& state, std::string_view extension);

// The report file: the program's own file name with the extension "OUT", in the
// current directory.
std::string ReportFilePath(const AppState& state);

}  // namespace varko
