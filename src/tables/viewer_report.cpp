#include "tables/viewer_report.h"

#include "app/data_files.h"
#include "console/run_error.h"
#include "tables/table_page.h"

namespace varko {

namespace {

constexpr char kHeadingStart[] = "<< ";
constexpr char kHeadingEnd[] = " >>";

std::string TrimSpaces(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string TrimTrailingSpaces(const std::string& text) {
  size_t last = text.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

}  // namespace

std::vector<std::string> TableReportLines(const TableEntry& entry) {
  std::vector<std::string> lines = {"", kHeadingStart + TrimSpaces(entry.label) + kHeadingEnd, ""};
  int rows = RowCount(entry);
  for (int row = 1; row <= rows; ++row) lines.push_back(TrimTrailingSpaces(TableRow(entry, row)));
  lines.push_back("");
  return lines;
}

void WriteTableReport(Console& console, const AppState& state) {
  try {
    console.AppendToFile(ReportFilePath(state),
                         TableReportLines(state.tables.entries[state.selected_entry]));
  } catch (const RunError&) {
    // A report that cannot be written must not end the viewer: the user hears it failed.
    console.PlayTone(200, 5);
  }
}

}  // namespace varko
