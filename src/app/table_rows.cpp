/*
 * Loads the table file into a catalog of its own and flattens its tables into one list, table by
 * table. The catalog is dropped afterwards; entries keep the table's and the row's number.
 */
#include "app/table_rows.h"

#include <string>

#include "console/run_error.h"
#include "console/text_file.h"
#include "input/blanks.h"
#include "tables/table_catalog.h"
#include "tables/table_loader.h"
#include "tables/table_page.h"

namespace varko {

std::vector<TableRowEntry> TableRowsForFinder(Console& console, const DataFiles& files) {
  TableCatalog tables;
  try {
    TextReader file = console.OpenForReading(files.DefinitionFile("TBL"));
    LoadTableFile(file, tables, [](int) {});
  } catch (const RunError&) {
    // An error halfway also drops the tables read before it.
    return {};
  }
  std::vector<TableRowEntry> rows;
  for (int entry = kFirstFileEntry; entry <= tables.last_entry; ++entry) {
    const TableEntry& table = tables.entries[entry];
    const std::string label = TrimBlanks(table.label);
    for (int row = 1; row <= RowCount(table); ++row) {
      std::string text = TrimBlanks(TableRow(table, row));
      // Skipped rows still count: if row 2 is blank, the entries say 1 and 3.
      if (!text.empty()) rows.push_back({entry, row, label, std::move(text)});
    }
  }
  return rows;
}

}  // namespace varko
