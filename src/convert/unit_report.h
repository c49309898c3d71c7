// Alt+P: the conversion table of a file category appended to the report file.
#pragma once

#include <string>
#include <vector>

#include "catalog/unit_catalog.h"
#include "console/console.h"

namespace varko {

// The lines of the report of one category: an empty line, the header, the rule, a row
// per item, an empty line. A ratio that cannot be computed (a factor of 0), or that a
// single cannot hold, is blank.
std::vector<std::string> UnitReportLines(const UnitCatalog& catalog, int category);

// Appends the report of the category to the report file; when the file cannot be
// written the error tone sounds and the program goes on. The mark for the title line:
// <PRINTED>, or the tone's word.
std::string WriteUnitReport(Console& console, const std::string& report_file,
                            const UnitCatalog& catalog, int category);

}  // namespace varko
