// The viewer's menu entries: rows 1..4 built in, 5..23 the tables of the table file.
#pragma once

#include <array>
#include <string>

namespace varko {

constexpr int kEntryRows = 24;
// The built-in entries: back to the grid ("Varkoconverter"), and three pages of their own.
constexpr int kBackEntry = 1;
constexpr int kColorTableEntry = 2;
constexpr int kScanCodeEntry = 3;
constexpr int kCalendarEntry = 4;
constexpr int kFirstFileEntry = 5;
constexpr int kLastEntryRow = 23;
constexpr int kEntryLabelWidth = 23;
constexpr int kTableRowWidth = 55;
constexpr int kMaxBodyLength = 32767;

struct TableEntry {
  std::string label;      // 23 characters
  std::string body;       // the rows, 55 characters each, joined
  std::string row_count;  // the count as its short form (" 12"); empty reads as 0
};

struct TableCatalog {
  std::array<TableEntry, kEntryRows> entries;
  int last_entry = kFirstFileEntry - 1;  // the last entry in use
};

}  // namespace varko
