// The table file loader on any file: it either fills entries 5..23 within their limits,
// with each table's rows exactly as the file's lines give them, or raises the error the
// file calls for: reading past the end when no header is found, out of text memory for a
// table of more than 595 rows.
#include "tables/table_loader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/run_error.h"
#include "console/text_file.h"
#include "fuzz_check.h"
#include "input/number_text.h"

namespace varko {
namespace {

constexpr size_t kMaxFileTables = kLastEntryRow - kFirstFileEntry + 1;
constexpr size_t kMaxRows = kMaxBodyLength / kTableRowWidth;
const char kBuiltInLabel[] = "built in";
const char kBuiltInBody[] = "built-in body";
const char kStale[] = "stale";

// What the lines call for: each table's rows, each line cut or padded to 55 characters,
// or the error code the file must raise (0 for none).
struct Expected {
  int error = 0;
  std::vector<std::string> bodies;
};

bool AllSpaces(std::string_view line) { return line.find_first_not_of(' ') == line.npos; }

// The first header may be indented.
bool IsFirstHeader(std::string_view line) {
  const size_t first = line.find_first_not_of(' ');
  return first != line.npos && line[first] == '*';
}

Expected ExpectedTables(const std::vector<std::string>& lines) {
  Expected expected;
  size_t at = 0;
  while (at < lines.size() && !IsFirstHeader(lines[at])) ++at;
  if (at == lines.size()) {
    expected.error = kInputPastEnd;
    return expected;
  }
  // A header starts a table only when a line follows it; after 19 tables nothing is read.
  for (++at; at < lines.size() && expected.bodies.size() < kMaxFileTables;) {
    std::string body;
    while (at < lines.size()) {
      const std::string& line = lines[at++];
      if (!line.empty() && line[0] == '*') break;
      if (AllSpaces(line) || line[0] == ';') continue;
      if (body.size() == kMaxRows * kTableRowWidth) {
        expected.error = kOutOfStringSpace;
        return expected;
      }
      body += (line + std::string(kTableRowWidth, ' ')).substr(0, kTableRowWidth);
    }
    expected.bodies.push_back(std::move(body));
  }
  return expected;
}

void CheckTables(const TableCatalog& catalog, int last, const Expected& expected,
                 const std::vector<int>& progress) {
  Require(last >= kFirstFileEntry - 1 && last <= kLastEntryRow, "LastEntry is 4..23");
  Require(last == kFirstFileEntry - 1 + static_cast<int>(expected.bodies.size()),
          "one table per header that a line follows");
  Require(static_cast<int>(progress.size()) == last - kFirstFileEntry + 1,
          "progress once per table");
  for (size_t i = 0; i < progress.size(); ++i) {
    Require(progress[i] == kFirstFileEntry + static_cast<int>(i), "progress in entry order");
  }
  for (int entry = 1; entry < kEntryRows; ++entry) {
    const TableEntry& table = catalog.entries[entry];
    if (entry < kFirstFileEntry) {
      Require(table.label == kBuiltInLabel && table.body == kBuiltInBody,
              "built-in entries stay as they are");
    } else if (entry > last) {
      Require(table.label == std::string(kEntryLabelWidth, ' ') && table.body.empty() &&
                  table.row_count.empty(),
              "entries after LastEntry are blank");
    } else {
      Require(table.label.size() == kEntryLabelWidth ||
                  table.label == std::string(kEntryLabelWidth - 1, ' '),
              "a label has 23 characters, 22 blanks when the header names none");
      Require(table.body == expected.bodies[entry - kFirstFileEntry],
              "a table's rows are its data lines as they stand, 55 characters each");
      Require(table.body.size() % kTableRowWidth == 0 && table.body.size() <= kMaxBodyLength,
              "a body is whole rows within 32,767 characters");
      double rows = -1;
      try {
        rows = ReadNumber(table.row_count);
      } catch (const RunError&) {
        Require(false, "a row count reads back");
      }
      Require(rows == static_cast<double>(table.body.size() / kTableRowWidth),
              "the row count reads back as the number of rows");
    }
  }
}

}  // namespace
}  // namespace varko

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varko;
  const std::vector<std::string> lines = DecodeTextFile(BytesOf(data, size));
  const Expected expected = ExpectedTables(lines);
  auto catalog = std::make_unique<TableCatalog>();
  // Whatever the file entries held before must go.
  for (int entry = 1; entry < kEntryRows; ++entry) {
    catalog->entries[entry] = entry < kFirstFileEntry ? TableEntry{kBuiltInLabel, kBuiltInBody, ""}
                                                      : TableEntry{kStale, kStale, kStale};
  }
  std::vector<int> progress;
  TextReader file(lines);
  int last = 0;
  try {
    LoadTableFile(file, *catalog, [&](int entry) { progress.push_back(entry); });
    last = catalog->last_entry;
  } catch (const RunError& error) {
    Require(error.code == expected.error, "the file raises the error it calls for");
    return 0;
  }
  Require(expected.error == 0, "a file that calls for an error does not load");
  CheckTables(*catalog, last, expected, progress);
  return 0;
}
