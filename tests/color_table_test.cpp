#include "tables/color_table.h"

#include <gtest/gtest.h>

#include <string>

#include "console/script_console.h"

namespace varko {
namespace {

struct CellCase {
  int row;  // screen row
  int col;  // first column of the cell
  const char* text;
  uint8_t attr;
};

TEST(ColorCodeTableTest, EachNumberInItsOwnAttribute) {
  ScriptConsole console;
  DrawColorCodeTable(console);
  const CellCase cells[] = {
      {4, 29, "  0", 0x00},  // black on black
      {4, 32, "  1", 0x01},  {5, 29, " 16", 0x10},  {4, 74, " 15", 0x0F},  {11, 74, "127", 0x7F},
      {13, 29, "128", 0x80},  // the blinking half after a gap
      {20, 68, "253", 0xFD}, {20, 71, "254", 0xFE}, {20, 74, "255", 0xFF}, {7, 44, " 53", 0x35},
  };
  for (const CellCase& c : cells) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(console.Text(c.row, c.col, c.col + 2), c.text);
    for (int col = c.col; col < c.col + 3; ++col) EXPECT_EQ(console.AttrAt(c.row, col), c.attr);
  }
  EXPECT_EQ(console.Text(4, 29, 76), "  0  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15");
  EXPECT_EQ(console.Text(20, 62, 76), "251252253254255");
  // Nothing but the cells: row 12 and the columns around the table stay blank.
  EXPECT_EQ(console.RowText(12), std::string(80, ' '));
  EXPECT_EQ(console.Text(4, 1, 28), std::string(28, ' '));
  EXPECT_EQ(console.Text(20, 77, 80), "    ");
  EXPECT_EQ(console.RowText(21), std::string(80, ' '));
}

}  // namespace
}  // namespace varko
