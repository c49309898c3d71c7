// A file table on the viewer's page: rows 3..25, columns 26..80, one stored row a line.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "console/console.h"
#include "input/key_map.h"
#include "shared/color_scheme.h"
#include "tables/table_catalog.h"
#include "tables/viewer_page.h"

namespace varko {

constexpr int kPageRows = kPageBottomRow - kPageTopRow + 1;  // 23

// The table page's lines of the keys page.
KeySection TablePageKeySection();

// Row r (from 1) of a table: its 55 stored characters, or empty beyond the body.
std::string TableRow(const TableEntry& entry, int row);
// The row count as a number (an empty count reads as 0).
int RowCount(const TableEntry& entry);

// Writes the rows top_row.. into the cleared page, stopping after the last row.
void DrawTablePage(Console& console, const TableEntry& entry, int top_row);

// The opened page over the entry: its keys and the mouse scroll it, moving top_row.
class TablePage : public ViewerPage {
 public:
  TablePage(Console& console, const ColorScheme& colors, const TableEntry& entry, int& top_row)
      : console_(console), colors_(colors), entry_(entry), top_row_(top_row) {}

  // The position over the maker's field, the top row highlighted.
  void BeginPass() override;
  Outcome Handle(const ScreenEvent& event) override;
  KeySections KeysOfScreen() const override { return {TablePageKeySection()}; }

 private:
  Console& console_;
  const ColorScheme& colors_;
  const TableEntry& entry_;
  int& top_row_;
};

// The page over the entry, to run on the stack over the viewer's menu.
std::unique_ptr<TablePage> RunTablePage(Console& console, const ColorScheme& colors,
                                        const TableEntry& entry, int& top_row);

// Applies one key to the page: a line move scrolls the window and writes one line, a
// page move redraws; moves that would leave the table are not made.
void ScrollTablePage(Console& console, const TableEntry& entry, const ColorScheme& colors,
                     int16_t key, int& top_row);

}  // namespace varko
