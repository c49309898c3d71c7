#include "tables/table_loader.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/cp437.h"
#include "console/run_error.h"
#include "input/number_text.h"

namespace varko {

namespace {

// Appends text cut or padded to width, without a temporary: the viewer's first start
// reads thousands of rows.
void AppendFitted(std::string& out, const std::string& text, size_t width) {
  size_t kept = std::min(text.size(), width);
  out.append(text, 0, kept);
  out.append(width - kept, ' ');
}

// The first header may be indented; later ones must start in column 1.
bool IsIndentedHeader(const std::string& line) {
  size_t first = line.find_first_not_of(' ');
  return first != std::string::npos && line[first] == '*';
}

bool IsHeader(const std::string& line) { return !line.empty() && line[0] == '*'; }

// Blank means spaces only: a tab makes the line a data row.
bool IsSkipped(const std::string& line) {
  return line.find_first_not_of(' ') == std::string::npos || line[0] == ';';
}

// The name starts at the header's 4th character whatever stands in 2 and 3 (or, for an
// indented first header, wherever its "*" stands). A header with no name yields the 22 pad
// blanks alone.
std::string EntryLabel(const std::string& header) {
  std::string name;
  if (header.size() > 3) {
    size_t first = header.find_first_not_of(' ', 3);
    if (first != std::string::npos) name = header.substr(first);
  }
  return (name + std::string(kEntryLabelWidth - 1, ' ')).substr(0, kEntryLabelWidth);
}

// A file without a header: what it is, told by how many lines it has and its first one.
TableFileError NoTable(int lines, const std::string& first_line) {
  std::string reason = "no table: a header begins with \"*\"";
  if (lines == 0) reason = "it is empty";
  const std::string_view start = std::string_view(first_line).substr(0, 2);
  if (start == "\xFF\xFE" || start == "\xFE\xFF")
    reason = "it is UTF-16 text; a table file is UTF-8 or code page 437";
  return TableFileError(kInputPastEnd, 0, reason);
}

void ReadTables(TextReader& file, TableCatalog& catalog,
                const std::function<void(int entry)>& progress) {
  for (int entry = kFirstFileEntry; entry <= kLastEntryRow; ++entry) {
    catalog.entries[entry] = TableEntry{std::string(kEntryLabelWidth, ' '), "", ""};
  }

  // Everything before the first header is ignored.
  std::string header;
  for (;;) {
    if (file.AtEndOfFile()) throw NoTable(file.LinesRead(), header);
    const bool first = file.LinesRead() == 0;
    const std::string line = file.ReadLine();
    if (IsIndentedHeader(line)) {
      header = line;
      break;
    }
    if (first) header = line;  // kept to tell what kind of file this is
  }

  int entry = kFirstFileEntry;
  // A header on the last line starts no table; after 19 tables the rest is not read.
  while (!file.AtEndOfFile() && entry <= kLastEntryRow) {
    TableEntry& table = catalog.entries[entry];
    table.label = EntryLabel(header);
    int16_t rows = 0;
    while (!file.AtEndOfFile()) {
      std::string line = file.ReadLine();
      if (IsHeader(line)) {
        header = line;
        break;
      }
      if (IsSkipped(line)) continue;
      if (table.body.size() + kTableRowWidth > static_cast<size_t>(kMaxBodyLength)) {
        throw TableFileError(kOutOfStringSpace, file.LinesRead(),
                             "a table holds " + std::to_string(kMaxBodyLength / kTableRowWidth) +
                                 " rows, and this is one more");
      }
      AppendFitted(table.body, line, kTableRowWidth);
      ++rows;
    }
    table.row_count = FormatShort(rows);
    progress(entry);
    ++entry;
  }
  catalog.last_entry = entry - 1;
}

}  // namespace

void LoadTableFile(TextReader& file, TableCatalog& catalog,
                   const std::function<void(int entry)>& progress) {
  do {
    ReadTables(file, catalog, progress);
  } while (file.StartOverIfMisread());
}

TableFileError::TableFileError(const RunError& error, std::string file_path)
    : RunError(error.code), line(0), reason(FileErrorReason(error)), path(std::move(file_path)) {
  if (const auto* format = dynamic_cast<const TableFileError*>(&error)) {
    line = format->line;
    reason = format->reason;
  }
  if (const auto* long_line = dynamic_cast<const LineTooLong*>(&error)) {
    line = long_line->line;
    reason = LineTooLongText();
  }
  if (reason.empty()) reason = "it cannot be read";
}

std::string TableFileErrorPlace(const TableFileError& error) {
  const std::string place =
      error.path + (error.line > 0 ? ":" + std::to_string(error.line) : "") + ": " + error.reason;
  return IsValidUtf8(place) ? Utf8ToCp437(place) : place;
}

}  // namespace varko
