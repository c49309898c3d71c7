/*
 * Checks start-up from the path of the program to the first screen. Small unit files are written
 * into a fixture's directory, the app is run on them, and the scripted console's cells are then
 * read back by row, column and attribute. The two start-up tests call their functions directly,
 * without the fixture. The error tests pin both the wording and the place of a message, since that
 * place depends on how far the loading had got.
 */
#include "app/app.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/startup.h"
#include "test_support.h"

namespace varko {
namespace {

using testing::AppFixture;
using testing::FirstFileRow;

constexpr char kNotFound[] = "*** ERROR : Cannot find definition file (VARKO.UNT or VARKO.TBL)";
// Both lines of this message are padded to 51 characters, the width the substr calls below cut at.
constexpr char kInvalid1[] = "*** ERROR : Size of definition file is too big or  ";
constexpr char kInvalid2[] = "            Invalid definition file format !!!     ";

// Takes at most 80 characters: the subtraction is unsigned, so a longer text would ask for a huge
// run of blanks.
std::string Pad(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

// The name is cut at its first dot, so "my.prog.bin" gives "MY.", while a dot in a directory, as
// in "/opt/v.2", is left alone.
TEST(ProgramBase, DirectoryThenUpperCasedNameToItsFirstDot) {
  struct Case {
    const char* path;
    const char* base;
  } cases[] = {
      {"/usr/local/lib/varko/varko", "/usr/local/lib/varko/VARKO."},
      {"/opt/v.2/varko", "/opt/v.2/VARKO."},
      {"/home/u/.local/bin/varko", "/home/u/.local/bin/VARKO."},
      {"/x/Varko.Exe", "/x/VARKO."},
      {"/x/my.prog.bin", "/x/MY."},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgramBaseOf(c.path), c.base) << c.path;
}

// The converters' own items (bases, scales with their formulas, zones) are their kinds'
// and are checked on their screens.
TEST(StartUp, NamesTheBuiltInCategories) {
  AppParts parts;
  ScriptConsole console;
  RunStartUp(console, parts);
  const UnitCatalog& catalog = parts.units;
  EXPECT_EQ(catalog.CategoryName(1), "View Tables \x10    ");
  EXPECT_EQ(catalog.CategoryName(2), "Number Base      ");
  EXPECT_EQ(catalog.CategoryName(3), "Temperature      ");
  EXPECT_EQ(catalog.CategoryName(4), "World Time       ");
  // No unit file is read here, so a category past the built-in ones still has a name of 17 blanks.
  EXPECT_EQ(catalog.CategoryName(46), std::string(17, ' '));
  EXPECT_FALSE(console.num_lock());
}

TEST(TitleScreen, TitleSeparatorDividerAndUsagePanel) {
  AppFixture app;
  app.WriteUnits("*  Length\n1 m\n*\n");
  // In these tests Run gives -1 once the unit file has been taken, and 1 after a file error.
  EXPECT_EQ(app.Run(), -1);
  const ScriptConsole& c = app.console;
  EXPECT_EQ(c.RowText(1),
            "<<  Varkoconverter v2.4a (01/1995) >>   - by Tolvane                 - KELDRAN  ");
  // Background times 16 plus foreground: 1 * 16 + 14 = 30, yellow on blue.
  EXPECT_EQ(c.AttrAt(1, 1), 1 * 16 + 14);
  // 35 + 1 + 44 = 80 cells, which puts the joint in column 36, right above the divider checked
  // next.
  EXPECT_EQ(c.RowText(2), std::string(35, '\xC4') + '\xD2' + std::string(44, '\xC4'));
  EXPECT_EQ(c.Text(25, 36, 36), "\xBA");
  EXPECT_EQ(c.Text(4, 39, 80), Pad("             << USAGE >>").substr(0, 42));
  EXPECT_EQ(c.Text(7, 39, 75), "\xFE  Command Line   : 'VARKO'        or");
  // The help there is: the keys page and the unit finder, named in the panel's own style.
  EXPECT_EQ(c.Text(20, 39, 80), Pad("\xFE  F1, /          :  Keys Page, Find Unit").substr(0, 42));
  EXPECT_EQ(c.Text(25, 39, 80), "   Alt+P : Print Unit Table to 'VARKO.OUT'");
}

TEST(TitleScreen, ReadItemCountsTheCategories) {
  AppFixture app;
  app.WriteUnits("*  A\n1 a\n*  B\n1 b\n*  C\n1 c\n*\n");
  EXPECT_EQ(app.Run(), -1);
  // Three headers fill FirstFileRow() to FirstFileRow() + 2; the lone "*" that ends the file adds
  // no category.
  EXPECT_EQ(app.parts.units.last_category, FirstFileRow() + 2);
  // The grid covers row 3 afterwards; the progress text lay under it at column 1.
  EXPECT_EQ(app.console.Text(3, 1, 17), "View Tables \x10    ");
}

TEST(FileErrors, MissingUnitFileClearsTheScreen) {
  AppFixture app;
  EXPECT_EQ(app.Run(), 1);
  EXPECT_EQ(app.console.RowText(1), Pad(kNotFound));
  for (int row = 2; row <= 25; ++row) EXPECT_EQ(app.console.RowText(row), std::string(80, ' '));
}

// The rows from `first` on, joined, without the blanks that pad the last one.
std::string RowsFrom(const ScriptConsole& console, int first, int count) {
  std::string text;
  for (int row = first; row < first + count; ++row) text += console.RowText(row);
  // On blank rows the search gives npos, and npos + 1 wraps to 0, so the result is empty.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(FileErrors, FileWithoutHeaderWritesBelowTheTitleScreen) {
  AppFixture app;
  app.WriteUnits("just a note\n1 m (metre)\n");
  EXPECT_EQ(app.Run(), 1);
  const ScriptConsole& c = app.console;
  // The third line names the file and the line, over as many rows as it takes.
  const std::string place = "            " + app.dir.File("VARKO.UNT") +
                            ":1: no category: a header begins with \"*\" in column 1";
  // Rounds up to whole rows: 80 characters take 159 / 80 = 1 row, 81 take 160 / 80 = 2.
  const int rows = static_cast<int>(place.size() + 79) / 80;
  // The panel's last line, on row 25 before, has moved up by 3 + rows: two fixed lines, the place
  // and the blank last row. With rows = 2 it stands on row 20.
  EXPECT_EQ(c.Text(22 - rows, 39, 80), "   Alt+P : Print Unit Table to 'VARKO.OUT'");
  EXPECT_EQ(c.RowText(23 - rows), Pad(kInvalid1));
  EXPECT_EQ(c.RowText(24 - rows), Pad(kInvalid2));
  EXPECT_EQ(RowsFrom(c, 25 - rows, rows), place);
  EXPECT_EQ(c.RowText(25), std::string(80, ' '));
}

TEST(FileErrors, BadUnitLineWritesAfterTheProgress) {
  AppFixture app;
  app.WriteUnits("*  Length\n1 m\n*  Mass\nnospace\n1 kg\n*\n");
  EXPECT_EQ(app.Run(), 1);
  // 13 is the 12 characters of "Read Item : " and a one-digit number. The number is still the
  // first category's, though the bad line is in the second.
  EXPECT_EQ(app.console.RowText(3).substr(0, 13 + 51),
            "Read Item : " + std::to_string(FirstFileRow()) + kInvalid1);
  EXPECT_EQ(app.console.RowText(4).substr(0, 51), kInvalid2);
  // Over the title screen, whose divider stays right of it.
  const std::string place =
      "            " + app.dir.File("VARKO.UNT") + ":4: a unit line needs a space before its name";
  // One cell more than the text is compared, to show that it ends there; the divider further right
  // is left out.
  EXPECT_EQ(RowsFrom(app.console, 5, 2).substr(0, place.size() + 1), place + " ");
}

TEST(FileErrors, AddedUnitsFileIsNamedWhereItIsWrong) {
  AppFixture app;
  app.WriteUnits("*  Length\n1 m\n*\n");
  std::filesystem::create_directories(app.dir.File("config/varko"));
  app.dir.Write("config/varko/VARKO.ADD", "*  Mine\n1 a\n2b\n");
  EXPECT_EQ(app.Run(), 1);
  EXPECT_EQ(app.console.RowText(4).substr(0, 51), kInvalid2);
  const std::string place = "            " + app.dir.File("config/varko/VARKO.ADD") +
                            ":3: a unit line needs a space before its name";
  // Lines are counted from the start of the added file: its third line is 3, not 6 after the three
  // of VARKO.UNT.
  EXPECT_EQ(RowsFrom(app.console, 5, 2).substr(0, place.size() + 1), place + " ");
}

}  // namespace
}  // namespace varko
