// Alt+P in the viewer's menu: the highlighted file table appended to the report file.
#pragma once

#include <string>
#include <vector>

#include "app/app_state.h"
#include "console/console.h"
#include "tables/table_catalog.h"

namespace varko {

// The lines of one table: a blank line, "<< name >>", a blank line, the rows without
// their padding, a blank line.
std::vector<std::string> TableReportLines(const TableEntry& entry);

// Appends the selected entry's table; when the file cannot be written the error tone
// sounds and the viewer goes on.
void WriteTableReport(Console& console, const AppState& state);

}  // namespace varko
