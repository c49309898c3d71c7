/*
 * Compares the page that F1 opens from the grid with an expected screen, characters from one table
 * and colours from another. Both tables hold an entry for each of the 25 screen rows and are read
 * with the same index, so a change of layout has to be made in both. A helper turns a row's
 * attributes into the run notation of the second table, so that a mismatch prints as a short text.
 * The one key is queued before the app runs, and the rows are read from the console after it
 * returns.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>

#include "key_strings.h"
#include "test_support.h"

namespace varko {
namespace {

// The page F1 opens on the grid, row by row: the text, and the attributes as runs
// ("0B*21": 21 cells of attribute 0x0B).
constexpr const char* kRows[] = {
    "<<  Keys           v2.4a (01/1995) >>   - by Tolvane                 - KELDRAN  ",
    "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
    "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
    "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
    "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4",
    " Category grid                           Unit finder (/)                        ",
    "  Arrows             move the highlight   Typing             a part of the name ",
    "  Home/End PgUp/PgDn first, last cells    Up, Down, PgUp...  choose a unit      ",
    "  Letter, digit      next category by it  Enter, click       open unit or row   ",
    "  Enter, Space       open the category    Esc                back to the grid   ",
    "  /                  find a unit by name Table viewer                           ",
    "  F1                 keys (every screen)  Up, Down, Home...  choose an entry    ",
    "  Alt+F, Alt+P       format; print table  Letter, digit      next entry by it   ",
    "  Esc                end the program      Enter, Right       open the page      ",
    " Conversion screen                        Alt+P              table to VARKO.OUT ",
    "  Up, Down, Home...  select a unit        Esc                back to the grid   ",
    "  A, B, ...          select that unit    Table page                             ",
    "  Enter, Space, 0-9  type a value         Up, Down           one line           ",
    "  + - * / ^          work on the value    PgUp, PgDn         one page           ",
    "  Alt+F, Alt+I       format, reciprocal   Home, End          first, last page   ",
    "  Alt+C, Alt+P       copy; print table    Esc, Left          back to the menu   ",
    "  Alt+C, then A, B.. copy that row       Calendar                               ",
    "  Esc, Left          back to the grid     Up, Down           four months back/on",
    " Typing a value                           PgUp, PgDn         a year back, on    ",
    "  Enter / Esc        take it / drop it    Esc, Left          back to the menu   ",
    "  Backspace, Del     delete a character  Scan code viewer                       ",
    "  Ins / Ctrl+Y       overwrite / clear    Any key / Esc      its codes / back   ",
    "  Ctrl+Home, End     delete to start/end Mouse: a click picks, the wheel moves  ",
};
// The runs of a row add up to 80 cells, as in 14 + 26 + 16 + 24 for row 3. There 0E*14 is the
// heading " Category grid" with its leading blank, and 07*26 fills the rest of the left 40
// columns. A heading that changes its length therefore changes the run lengths here too.
constexpr const char* kAttributes[] = {
    "1E*80",
    "07*80",
    "0E*14 07*26 0E*16 07*24",
    "0B*21 0A*19 0B*21 0A*19",
    "0B*21 0A*19 0B*21 0A*19",
    "0B*21 0A*19 0B*21 0A*19",
    "0B*21 0A*19 0B*21 0A*19",
    "0B*21 0A*19 0E*13 07*27",
    "0B*21 0A*19 0B*21 0A*19",
    "0B*21 0A*19 0B*21 0A*19",
    "0B*21 0A*19 0B*21 0A*19",
    "0E*18 07*22 0B*21 0A*19",
    "0B*21 0A*19 0B*21 0A*19",
    "0B*21 0A*19 0E*11 07*29",
    "0B*21 0A*19 0B*21 0A*19",
    "0B*21 0A*19 0B*21 0A*19",
    "0B*21 0A*19 0B*21 0A*19",
    "0B*21 0A*19 0B*21 0A*19",
    "0B*21 0A*19 0E*9 07*31",
    "0B*21 0A*19 0B*21 0A*19",
    "0E*15 07*25 0B*21 0A*19",
    "0B*21 0A*19 0B*21 0A*19",
    "0B*21 0A*19 0E*17 07*23",
    "0B*21 0A*19 0B*21 0A*19",
    "0B*21 0A*19 0E*38 07*2",
};

// Walks the 80 columns once: takes the attribute of the first cell not yet counted and extends the
// run while it repeats. A row of one colour gives a single run, such as 1E*80.
std::string AttributeRuns(const ScriptConsole& console, int row) {
  std::ostringstream runs;
  int col = 1;
  while (col <= 80) {
    const uint8_t attr = console.AttrAt(row, col);
    int count = 0;
    // The column is tested before the cell is read, so a run that reaches the right edge ends
    // without asking for column 81.
    while (col <= 80 && console.AttrAt(row, col) == attr) {
      ++col;
      ++count;
    }
    if (runs.tellp() > 0) runs << ' ';
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", attr);
    runs << hex << '*' << count;
  }
  return runs.str();
}

TEST(KeysPageTest, TheKeysOfEveryScreen) {
  testing::AppFixture app;
  app.WriteUnits("*  Length\r\n1 m (metre)\r\n*\r\n");
  app.console.Key(testing::kF1);
  EXPECT_EQ(app.Run(), -1);
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(app.console.RowText(row), kRows[row - 1]) << "row " << row;
    EXPECT_EQ(AttributeRuns(app.console, row), kAttributes[row - 1]) << "row " << row;
  }
}

}  // namespace
}  // namespace varko
