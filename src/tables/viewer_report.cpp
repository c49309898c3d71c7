#include "tables/viewer_report.h"

#include "console/run_error.h"
#include "input/blanks.h"
#include "shared/tones.h"
#include "tables/table_page.h"

namespace varko {

namespace {

constexpr char kHeadingStart[] = "<< ";
constexpr char kHeadingEnd[] = " >>";

}  // namespace

std::vector<std::string> TableReportLines(const TableEntry& entry) {
  std::vector<std::string> lines = {"", kHeadingStart + TrimBlanks(entry.label) + kHeadingEnd, ""};
  int rows = RowCount(entry);
  for (int row = 1; row <= rows; ++row) lines.push_back(TrimRightBlanks(TableRow(entry, row)));
  lines.push_back("");
  return lines;
}

std::string WriteTableReport(Console& console, const std::string& report_file,
                             const TableEntry& entry) {
  try {
    console.AppendToFile(report_file, TableReportLines(entry));
  } catch (const RunError&) {
    // A report that cannot be written must not end the viewer: the user hears and reads
    // that it failed.
    PlayErrorTone(console);
    return std::string(kNotWrittenMark);
  }
  return std::string(kPrintedMark);
}

}  // namespace varko
