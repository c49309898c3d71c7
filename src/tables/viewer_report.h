// Alt+P in the viewer's menu: the highlighted file table appended to the report file.
#pragma once

#include <string>
#include <vector>

#include "console/console.h"
#include "tables/table_catalog.h"

namespace varko {

// The lines of one table: a blank line, "<< name >>", a blank line, the rows without
// their padding, a blank line.
std::vector<std::string> TableReportLines(const TableEntry& entry);

// Appends the entry's table to the report file; when the file cannot be written the
// error tone sounds and the viewer goes on. The mark for the title line: <PRINTED>, or
// the tone's word.
std::string WriteTableReport(Console& console, const std::string& report_file,
                             const TableEntry& entry);

}  // namespace varko
