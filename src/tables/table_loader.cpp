#include "tables/table_loader.h"

#include <algorithm>
#include <cstdint>
#include <string>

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

void ReadTables(TextReader& file, TableCatalog& catalog,
                const std::function<void(int entry)>& progress) {
  for (int entry = kFirstFileEntry; entry <= kLastEntryRow; ++entry) {
    catalog.entries[entry] = TableEntry{std::string(kEntryLabelWidth, ' '), "", ""};
  }

  // Everything before the first header is ignored; a file without one ends by reading past
  // its end.
  std::string header = file.ReadLine();
  while (!IsIndentedHeader(header)) header = file.ReadLine();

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
        throw RunError(kOutOfStringSpace);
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

}  // namespace varko
