/*
 * Builds a square table of conversion ratios, a row and a column for each unit of one category,
 * and appends it to a text file. The lines are complete in memory before the file is touched. A
 * failed write ends as a tone and a returned mark, not as an exception.
 */
#include "convert/unit_report.h"

#include "console/run_error.h"
#include "convert/file_kind.h"
#include "input/blanks.h"
#include "input/number_text.h"
#include "shared/tones.h"

namespace varko {

namespace {

// Cuts as well as pads, so a long name cannot shift the columns after it.
std::string Fit(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

}  // namespace

std::vector<std::string> UnitReportLines(const UnitCatalog& catalog, int category) {
  const std::vector<Unit>& units = catalog.categories[category].units;

  std::string header = Fit("<< " + TrimBlanks(catalog.CategoryName(category)) + " >>", 33);
  for (const Unit& unit : units) header += Fit(TrimLeftBlanks(unit.name), 14) + " ";

  std::vector<std::string> lines{"", header, std::string(header.size(), '-')};
  for (const Unit& row : units) {
    // The label takes 27 + 3 characters, so after two blanks the values start at offset 32, then
    // every 15, the header's pitch of 14 + 1.
    std::string line = Fit(TrimLeftBlanks(row.name), 27) + "  |";
    for (const Unit& column : units) {
      // How many of the row's unit make one of the column's; blank where a single cannot
      // hold it.
      const double ratio = ConvertedValue(1, column, row, false);
      std::string value;
      if (FitsSingle(ratio)) value = FormatSingleDigits(ratio).substr(0, 13);
      line += "  " + Fit(value, 13);
    }
    lines.push_back(line);
  }
  lines.push_back("");
  return lines;
}

std::string WriteUnitReport(Console& console, const std::string& report_file,
                            const UnitCatalog& catalog, int category) {
  const std::vector<std::string> lines = UnitReportLines(catalog, category);
  try {
    console.AppendToFile(report_file, lines);
  } catch (const RunError&) {
    PlayErrorTone(console);
    return std::string(kNotWrittenMark);
  }
  return std::string(kPrintedMark);
}

}  // namespace varko
