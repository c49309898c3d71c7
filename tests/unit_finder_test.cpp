#include "grid/unit_finder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/kinds.h"
#include "catalog/unit_loader.h"
#include "catalog/unit_search.h"
#include "convert/unit_index.h"
#include "key_strings.h"
#include "role_attr.h"
#include "shipped_data.h"
#include "test_support.h"

namespace varko {
namespace {

using testing::AppFixture;
using testing::FirstFileRow;
using testing::kBackspace;
using testing::kCtrlY;
using testing::kDown;
using testing::kEnd;
using testing::kEnter;
using testing::kEsc;
using testing::kF1;
using testing::kPgDn;
using testing::kPgUp;
using testing::kUp;
using testing::QueueKeys;
using testing::RoleAttr;

// With the built-in rows before them, Length becomes row 5 and Area row 6, the numbers the tests
// below expect. "foot" and "metre" each match one unit in both categories, so a search has to
// cross categories and the second match can be told from the first.
constexpr char kUnits[] =
    "*  Length\r\n"
    "1 m (metre)\r\n"
    "3.2808399 ft (foot)\r\n"
    "0.0049710 fur (furlong)\r\n"
    "*  Area\r\n"
    "1 m2 (square metre)\r\n"
    "10.76391 ft2 (square foot)\r\n"
    "*\r\n";

std::vector<std::string> Names(const std::vector<UnitEntry>& units) {
  std::vector<std::string> names;
  for (const UnitEntry& unit : units) names.push_back(unit.name);
  return names;
}

TEST(UnitSearchTest, NamesThatHoldTheWordInAnyCase) {
  // An entry is its category row, its item counted from 1, its name and the further names people
  // type for it. The matches are expected in the order of this list.
  const std::vector<UnitEntry> units = {{5, 1, "m (metre)", {"meter", "metres", "meters"}},
                                        {5, 2, "ft (foot)", {"feet"}},
                                        {6, 1, "ft2 (square foot)", {"square feet"}},
                                        {3, 2, "°C (Celsius)"}};
  struct Case {
    const char* word;
    std::vector<std::string> names;
  };
  // Blanks around the word are dropped but those inside it count: " ft " finds what "ft" finds,
  // while "square f" needs its blank. An empty word finds the whole list.
  const Case cases[] = {
      {"FOOT", {"ft (foot)", "ft2 (square foot)"}},
      {" ft ", {"ft (foot)", "ft2 (square foot)"}},
      {"square f", {"ft2 (square foot)"}},
      {"celsius", {"°C (Celsius)"}},
      {"FEET", {"ft (foot)", "ft2 (square foot)"}},  // a name typed for it
      {"meter", {"m (metre)"}},
      {"furlong", {}},
      {"", {"m (metre)", "ft (foot)", "ft2 (square foot)", "°C (Celsius)"}},
  };
  for (const Case& test : cases)
    EXPECT_EQ(Names(FindUnits(units, test.word)), test.names) << test.word;
}

TEST(UnitSearchTest, EveryUnitWithTheNamesTypedForIt) {
  testing::TempDir dir;
  UnitCatalog catalog;
  Kinds().NameRows(catalog);
  dir.Write("VARKO.UNT", kUnits);
  TextReader file = ReadTextFile(dir.File("VARKO.UNT"));
  LoadUnitCatalog(file, catalog, [](int) {});
  const Kinds kinds;
  const std::vector<UnitEntry> units = EveryUnit(catalog, kinds.table());
  EXPECT_EQ(Names(FindUnits(units, "feet")),
            (std::vector<std::string>{"ft (foot)", "ft2 (square foot)"}));
  EXPECT_EQ(Names(FindUnits(units, "furlongs")), (std::vector<std::string>{"fur (furlong)"}));
  // The built-in converters' items are found by their names.
  EXPECT_EQ(Names(FindUnits(units, "hexa")), (std::vector<std::string>{"hexadecimal (16)"}));
  // Every word a unit answers to finds it: a symbol typed for it, one without its glyphs,
  // a city of a zone.
  EXPECT_EQ(Names(FindUnits(units, "'")), (std::vector<std::string>{"ft (foot)"}));
  EXPECT_EQ(Names(FindUnits(units, "sqft")), (std::vector<std::string>{"ft2 (square foot)"}));
  EXPECT_EQ(Names(FindUnits(units, "tokyo")), (std::vector<std::string>{"Korea, Japan"}));
  EXPECT_EQ(Names(FindUnits(units, "new york")),
            (std::vector<std::string>{"(E.S.T.) Washington, N.Y."}));
}

// A word that fits units apart finds each of them, and an accented name is found in
// capitals: the finder shows what the command line asks the user to choose between.
TEST(UnitSearchTest, ShippedUnitsByTheWordsPeopleType) {
  const Kinds kinds;
  const std::vector<UnitEntry> units = EveryUnit(Shipped().catalog, kinds.table());
  const struct {
    const char* word;
    std::vector<std::string> names;
  } cases[] = {
      {"pint", {"US pt (liquid pint)", "imp pt (pint)"}},
      {"\x8FNGSTR\x99M", {"\x8F (\x86ngstr\x94m)"}},  // ÅNGSTRÖM, code page 437
      {"tbsp", {"US tbsp (tablespoon)"}},
      {"Mbps", {"Mbit/s (megabit/s)"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Names(FindUnits(units, c.word)), c.names) << c.word;
}

constexpr char kTables[] =
    "*  Periodic Table/Elements\n"
    "   Z  Sym Name           Atomic wt.\n"
    " -----------------------------------\n"
    "  47  Ag  Silver         107.87\n"
    "  79  Au  Gold           196.97\n"
    "*  Resistor Colour Code\n"
    " gold       -    x0.1         +-5 %\n"
    " violet     7    x10 M\n";

std::vector<std::string> RowTexts(const std::vector<TableRowEntry>& rows) {
  std::vector<std::string> texts;
  for (const TableRowEntry& row : rows) texts.push_back(row.text);
  return texts;
}

// A row is found by a word of it, from the word's start, in any case.
TEST(UnitSearchTest, TableRowsByAnyWordOfThem) {
  const std::vector<TableRowEntry> rows = {
      {5, 3, "Periodic Table/Elements", "47  Ag  Silver         107.87"},
      {5, 4, "Periodic Table/Elements", "79  Au  Gold           196.97"},
      {6, 1, "Resistor Colour Code", "gold       -    x0.1         +-5 %"},
  };
  const struct {
    const char* word;
    std::vector<std::string> texts;
  } cases[] = {
      {"gold", {rows[1].text, rows[2].text}},
      {"AU", {rows[1].text}},  // a row's symbol
      {" 79 ", {rows[1].text}},
      {"196.9", {rows[1].text}},
      {"5 %", {rows[2].text}},
      {"old", {}},  // within a word only
      {"copper", {}},
      {"  ", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(RowTexts(FindTableRows(rows, c.word)), c.texts) << c.word;
}

TEST(UnitFinderTest, KeysTypeAndMoveTheHighlight) {
  std::vector<UnitEntry> units;
  for (int i = 1; i <= 30; ++i) units.push_back({5, i, "u" + std::to_string(i)});
  FinderView view;
  view.found = units;
  const auto after = [&](const std::vector<std::string>& keys) {
    FinderView v = view;
    // Text is typed a character at a time.
    for (const std::string& key : keys) {
      if (key[0] == '\0') {
        v = FinderKey(v, units, {}, key);
      } else {
        for (char ch : key) v = FinderKey(v, units, {}, std::string(1, ch));
      }
    }
    return v;
  };
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    std::string typed;
    size_t found;
    int selected;
    int top;
  };
  const Case cases[] = {
      {"Up wraps to the last", {kUp}, "", 30, 29, 9},
      {"Down past the last wraps", {kEnd, kDown}, "", 30, 0, 0},
      {"PgDn a page, then the last", {kPgDn, kPgDn}, "", 30, 29, 9},
      {"PgUp keeps the page", {kEnd, kPgUp}, "", 30, 8, 8},
      {"typing finds again from the first", {kDown, "u2"}, "u2", 11, 0, 0},
      {"Backspace finds again", {"u2", "x", kBackspace}, "u2", 11, 0, 0},
      {"Ctrl+Y clears", {"u2", kCtrlY}, "", 30, 0, 0},
      {"a control key is no character", {"\t"}, "", 30, 0, 0},
  };
  for (const Case& test : cases) {
    const FinderView v = after(test.keys);
    EXPECT_EQ(v.typed, test.typed) << test.what;
    EXPECT_EQ(v.found.size(), test.found) << test.what;
    EXPECT_EQ(v.selected, test.selected) << test.what;
    EXPECT_EQ(v.top, test.top) << test.what;
  }
  // The line holds 30 characters.
  EXPECT_EQ(after({std::string(35, 'u')}).typed, std::string(30, 'u'));
}

TEST(UnitFinderTest, EnterOpensTheCategoryWithTheUnitSelected) {
  AppFixture app;
  app.WriteUnits(kUnits);
  QueueKeys(app.console, {"/", "foot"});
  app.console.Key(kDown);
  QueueKeys(app.console, {kEnter, kEsc});
  EXPECT_EQ(app.Run(), -1);
  const ScriptConsole& c = app.console;
  // Back on the grid, Area highlighted; its screen had the square foot selected.
  EXPECT_EQ(app.parts.selection.current_category, FirstFileRow() + 1);
  EXPECT_EQ(app.parts.conversion.selected_item, 2);
  EXPECT_EQ(c.Text(1, 1, 29), "<<  Varkoconverter v2.4a (01/");
  EXPECT_EQ(c.Text(4, 37, 80).substr(0, 3), "B  ");
}

// A unit of a category on the grid's second page, past its panel's first rows: the grid
// turns to that page, and the panel opens scrolled to the unit.
TEST(UnitFinderTest, AUnitPastAScreenfulOpensWhereItStands) {
  std::string units;
  for (int i = 1; i <= 42; ++i)
    units += "*  C" + std::to_string(i) + "\n1 c" + std::to_string(i) + "\n";
  units += "*  Ladder\n";
  for (int i = 1; i <= 40; ++i) units += std::to_string(i) + " rung" + std::to_string(i) + "\n";
  AppFixture app;
  app.WriteUnits(units + "*\n");
  QueueKeys(app.console, {"/", "rung30", kEnter});
  EXPECT_EQ(app.Run(), -1);
  const ScriptConsole& c = app.console;
  EXPECT_EQ(app.parts.selection.current_category, FirstFileRow() + 42);
  EXPECT_EQ(app.parts.conversion.selected_item, 30);
  EXPECT_EQ(app.parts.conversion.first_shown, 18);  // the last rows: 18 to 40
  EXPECT_EQ(c.Text(FirstFileRow() + 42 - kGridCells + 2, 1, 17), "Ladder           ");
  EXPECT_EQ(c.Text(15, 54, 60), "rung30 ");
  EXPECT_EQ(c.AttrAt(15, 39), RoleAttr(MakeColorScheme(true), ColorRole::kHighlight));
  EXPECT_EQ(c.Text(1, 72, 80), "(30/40)  ");
}

TEST(UnitFinderTest, ListsTheMatchesWithTheirCategories) {
  AppFixture app;
  app.WriteUnits(kUnits);
  QueueKeys(app.console, {"/", "FOOT"});
  EXPECT_EQ(app.Run(), -1);
  const ScriptConsole& c = app.console;
  EXPECT_EQ(c.Text(1, 1, 29), "<<  Unit Finder    v2.4a (01/");
  EXPECT_EQ(c.Text(3, 2, 60), "Unit name holds : FOOT                            2 units  ");
  EXPECT_EQ(c.Text(5, 3, 63), "ft (foot)                                   Length           ");
  EXPECT_EQ(c.Text(6, 3, 63), "ft2 (square foot)                           Area             ");
  EXPECT_EQ(c.RowText(7), std::string(80, ' '));
  const ColorScheme colors = MakeColorScheme(true);
  EXPECT_EQ(c.AttrAt(5, 3), RoleAttr(colors, ColorRole::kHighlight));
  EXPECT_EQ(c.AttrAt(6, 3), RoleAttr(colors, ColorRole::kItemName));
  EXPECT_EQ(c.AttrAt(6, 47), RoleAttr(colors, ColorRole::kFileCategory));
  EXPECT_EQ(c.screen().row(), 3);
  EXPECT_EQ(c.screen().col(), 24);  // after what was typed
}

TEST(UnitFinderTest, AClickOpensAMatchAndEscGoesBack) {
  AppFixture app;
  app.WriteUnits(kUnits);
  QueueKeys(app.console, {"/", "metre"});
  // The second match, m2 (square metre), clicked on its category.
  app.console.Mouse(kLeftButton, 50, 6);
  app.console.Mouse(0, 50, 6);
  QueueKeys(app.console, {kEsc, "/", kEsc, kF1});
  EXPECT_EQ(app.Run(), -1);
  EXPECT_EQ(app.parts.selection.current_category, FirstFileRow() + 1);
  EXPECT_EQ(app.parts.conversion.selected_item, 1);
  // The keys page, Alt+C among the conversion screen's keys.
  const ScriptConsole& c = app.console;
  EXPECT_EQ(c.Text(1, 1, 29), "<<  Keys           v2.4a (01/");
  bool copy_named = false;
  for (int row = 3; row <= 25; ++row)
    copy_named = copy_named || c.Text(row, 1, 40).find("Alt+C") != std::string::npos;
  EXPECT_TRUE(copy_named);
}

// The finder lists the table rows after the units; the one chosen opens its table's page
// with the row at its top, highlighted.
TEST(UnitFinderTest, ATableRowOpensItsPageAtTheRow) {
  AppFixture app;
  app.WriteUnits(kUnits);
  app.WriteTables(kTables);
  QueueKeys(app.console, {"/", "gold"});
  EXPECT_EQ(app.Run(), -1);
  EXPECT_EQ(app.console.Text(3, 52, 65), "no unit, 2 row");
  EXPECT_EQ(app.console.Text(5, 3, 69),
            "79  Au  Gold           196.97               Periodic Table/Elements");
  EXPECT_EQ(app.console.Text(6, 3, 66),
            "gold       -    x0.1         +-5 %          Resistor Colour Code");

  AppFixture chosen;
  chosen.WriteUnits(kUnits);
  chosen.WriteTables(kTables);
  // "au" finds units (Australia's places) first; End goes to the one row it finds.
  QueueKeys(chosen.console, {"/", "au", kEnd, kEnter});
  EXPECT_EQ(chosen.Run(), -1);
  const ScriptConsole& c = chosen.console;
  EXPECT_EQ(chosen.parts.viewer.selected_entry, kFirstFileEntry);
  EXPECT_EQ(chosen.parts.viewer.top_row, 4);
  EXPECT_EQ(c.Text(1, 1, 29), "<<  View Tables    v2.4a (01/");
  EXPECT_EQ(c.Text(3, 26, 55), "  79  Au  Gold           196.9");
  EXPECT_EQ(c.Text(4, 26, 40), std::string(15, ' '));
  EXPECT_EQ(c.AttrAt(3, 30), RoleAttr(MakeColorScheme(true), ColorRole::kHighlight));
  EXPECT_EQ(c.Text(1, 72, 76), "(4/4)");
}

// A table file that cannot be used lists no rows, and the viewer still says what is wrong
// with it when it opens.
TEST(UnitFinderTest, ABadTableFileListsNoRowsAndTheViewerTellsWhy) {
  AppFixture app;
  app.WriteUnits(kUnits);
  app.WriteTables("no header here\n79 Au Gold\n");
  QueueKeys(app.console, {"/", "metre"});
  EXPECT_EQ(app.Run(), -1);
  EXPECT_EQ(app.console.Text(3, 52, 60), "2 units  ");

  AppFixture opened;
  opened.WriteUnits(kUnits);
  opened.WriteTables("no header here\n79 Au Gold\n");
  QueueKeys(opened.console, {"/", "gold", kEsc, kEnter});
  EXPECT_EQ(opened.Run(), 1);
  bool told = false;
  for (int row = 1; row <= 25; ++row)
    told = told || opened.console.RowText(row).find("VARKO.TBL") != std::string::npos;
  EXPECT_TRUE(told);
}

}  // namespace
}  // namespace varko
