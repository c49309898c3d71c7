#include "grid/category_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/kinds.h"
#include "case_name.h"
#include "console/script_console.h"
#include "input/key_codes.h"
#include "key_strings.h"
#include "mouse_events.h"
#include "test_support.h"

namespace varko {
namespace {

using testing::PointerAt;
using testing::Press;
using testing::WheelAt;

using testing::kAltF;
using testing::kDown;
using testing::kEnd;
using testing::kHome;
using testing::kLeft;
using testing::kPgDn;
using testing::kPgUp;
using testing::kRight;
using testing::kUp;

using testing::AppFixture;
using testing::FirstFileRow;

// The four built-in categories come first, so Length is category 5, Angle 6, Mass/Weight 7 and
// Area 8, the last one. In the left column a category stands on screen row number + 2, which puts
// Length on row 7. The bare "*" at the end adds no category.
constexpr char kUnits[] =
    "Fixture units\r\n"
    "*  Length\r\n"
    "1 m (metre)\r\n"
    "1000 mm (millimetre)\r\n"
    "*  Angle\r\n"
    "1 rad (radian)\r\n"
    "*  Mass/Weight\r\n"
    "1 kg (kilogram)\r\n"
    "*  Area\r\n"
    "1 m2\r\n"
    "*\r\n";

// A unit file with `count` categories named C01, C02, ...
std::string ManyCategories(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    // Each category gets a single unit. After the four built-ins, C01 is category 5, and with a
    // count of 42 the last, C42, is category 46, which fills both columns of 23.
    text += "*  C" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "\n1 u\n";
  }
  return text + "*\n";
}

// The unit file that fills the grid up to `categories` rows, built in and file.
std::string CategoriesUpTo(int categories) {
  return ManyCategories(std::max(0, categories - (FirstFileRow() - 1)));
}

// The name ManyCategories gives the category on the grid's row, padded to its cell.
std::string NameOnRow(int row) {
  const int i = row - FirstFileRow() + 1;
  std::string name = "C" + std::string(i < 10 ? "0" : "") + std::to_string(i);
  return name + std::string(kCategoryNameWidth - name.size(), ' ');
}

TEST(PreselectCategory, MatchesStartThenInside) {
  UnitCatalog catalog;
  catalog.categories[5].name = "Length           ";
  catalog.categories[6].name = "Angle            ";
  catalog.categories[7].name = "Mass/Weight      ";
  catalog.last_category = 7;
  struct Case {
    const char* word;
    int expected;
  } cases[] = {{"LEN", 5},    {"LENGTH", 5}, {"len", 5}, {"GT", 5}, {"ANG", 6},
               {"WEIGHT", 7}, {"/W", 7},     {"XYZ", 1}, {"", 1},   {"LENGTH           X", 1}};
  for (const Case& c : cases) EXPECT_EQ(PreselectCategory(catalog, c.word), c.expected) << c.word;
}

// Every category, past the grid's cells too: the command line finds its categories so.
TEST(PreselectCategory, FindsCategoriesPastTheGridsCells) {
  UnitCatalog catalog;
  catalog.categories.resize(kGridCells + 5);
  catalog.categories[5].name = "Length           ";
  catalog.categories[kGridCells + 4].name = "Ladder           ";
  catalog.last_category = kGridCells + 4;
  EXPECT_EQ(PreselectCategory(catalog, "LAD"), kGridCells + 4);
  EXPECT_EQ(PreselectCategory(catalog, "DDE"), kGridCells + 4);
  EXPECT_EQ(PreselectCategory(catalog, "L"), 5);
}

TEST(PreselectCategory, FirstPassWinsOverEarlierInsideMatch) {
  UnitCatalog catalog;
  catalog.categories[5].name = "Angle of LEN     ";
  catalog.categories[6].name = "Length           ";
  catalog.last_category = 6;
  EXPECT_EQ(PreselectCategory(catalog, "LEN"), 6);
}

TEST(SpeedSearch, FindsInitialsAndSecondInitials) {
  UnitCatalog catalog;
  catalog.categories[1].name = "View Tables \x10    ";
  catalog.categories[5].name = "Length           ";
  catalog.categories[6].name = "Mass/Weight      ";
  catalog.categories[7].name = "Light            ";
  catalog.last_category = 7;
  struct Case {
    int current;
    char key;
    int expected;
  } cases[] = {
      {1, 'L', 5}, {5, 'L', 7}, {7, 'L', 5},  // on to the next, then wrap
      {1, 'W', 6}, {1, 'M', 6},               // "/" second initial
      {6, 'W', 6}, {6, 'M', 6},               // the current row is never tried
      {5, 'V', 1}, {1, 'Z', 1}, {1, '0', 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SpeedSearch(catalog, c.current, c.key), c.expected) << c.current << c.key;
}

TEST(CategoryAtCell, TwoColumnsOf23OnEveryPage) {
  EXPECT_EQ(CategoryAtCell(1, 3), 1);
  EXPECT_EQ(CategoryAtCell(17, 25), 23);
  EXPECT_EQ(CategoryAtCell(18, 3), 24);
  EXPECT_EQ(CategoryAtCell(35, 25), 46);
}

// Each case: the grid's categories, built in and file (the file gives those after the
// built-in rows; 0: the built-in rows only), keys pressed, the highlighted category
// afterwards, counted from the grid's first row or, where from_file, from the first file
// row (-1: the last built-in row).
struct KeyCase {
  const char* name;
  int categories;
  std::vector<std::string> keys;
  int expected;
  bool from_file = false;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name of a failing
// case instead of the bytes of the struct. It must stay in the same namespace as KeyCase.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class GridKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(GridKeys, MoveTheHighlight) {
  const KeyCase& c = GetParam();
  AppFixture app;
  app.WriteUnits(CategoriesUpTo(c.categories));
  for (const std::string& key : c.keys) app.console.Key(key);
  app.console.Key("\x1b");
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(app.parts.selection.current_category,
            c.from_file ? FirstFileRow() + c.expected : c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GridKeys,
    ::testing::Values(
        KeyCase{"End", 46, {kEnd}, 23}, KeyCase{"PgUp", 46, {kPgUp}, 24},
        KeyCase{"PgDn", 46, {kPgDn}, 46}, KeyCase{"Home", 46, {kPgDn, kHome}, 1},
        KeyCase{"Up from the first to the last", 46, {kUp}, 46},
        KeyCase{"Down from the last to the first", 46, {kUp, kDown}, 1},
        KeyCase{"Right", 46, {kDown, kRight}, 25}, KeyCase{"Left", 46, {kPgDn, kLeft}, 23},
        KeyCase{"Right beyond the last stays", 14, {kEnd, kRight}, 14},
        KeyCase{"Left beyond the last stays", 14, {kPgDn, kLeft}, 14},
        // Only the built-in categories.
        KeyCase{"End among built ins", 0, {kEnd}, -1, true},
        KeyCase{"PgUp among built ins", 0, {kPgUp}, 1},
        KeyCase{"Right among built ins", 0, {kEnd, kRight}, -1, true},
        KeyCase{"Left among built ins", 0, {kEnd, kLeft}, -1, true},
        KeyCase{"Down wraps among built ins", 0, {kEnd, kDown}, 1},
        KeyCase{"Speed search by letter", 46, {"c", "c"}, 1, true},
        KeyCase{"Speed search finds World Time", 46, {"w"}, 4},
        KeyCase{"Speed search without a match stays", 46, {"q"}, 1},
        KeyCase{"Alt F keeps the highlight", 46, {kAltF}, 1},
        // Pages: 1..46, 47..53 (53 categories) or 47..92 and 93..100 (100).
        KeyCase{"PgDn keeps to the page", 53, {kPgDn}, 46},
        KeyCase{"PgDn again turns the page", 53, {kPgDn, kPgDn}, 53},
        KeyCase{"PgDn on the last page stays", 53, {kPgDn, kPgDn, kPgDn}, 53},
        KeyCase{"PgDn from page to page", 100, {kPgDn, kPgDn, kPgDn}, 100},
        KeyCase{"PgUp on a page of one column", 53, {kPgDn, kPgDn, kPgUp}, 47},
        KeyCase{"PgUp on a page's first cell turns back", 53, {kPgDn, kPgDn, kPgUp, kPgUp}, 24},
        KeyCase{"PgUp again turns back", 100, {kPgDn, kPgDn, kPgUp, kPgUp}, 24},
        KeyCase{"PgUp on the first page stays", 53, {kPgUp, kPgUp}, 24},
        KeyCase{"End keeps to the page", 100, {kPgDn, kPgDn, kEnd}, 69},
        KeyCase{"Home goes to the first page", 53, {kPgDn, kPgDn, kHome}, 1},
        KeyCase{"Down past the page's last cell", 53, {kPgDn, kDown}, 47},
        KeyCase{"Up past the page's first cell", 53, {kPgDn, kDown, kUp}, 46},
        KeyCase{"Up from the first to the last page", 53, {kUp}, 53},
        KeyCase{"Down from the last page to the first", 53, {kUp, kDown}, 1},
        KeyCase{"Right on to the next page", 53, {kPgUp, kRight}, 47},
        KeyCase{"Right on to a shorter next page", 53, {kPgDn, kRight}, 53},
        KeyCase{"Right on the last page's lone column stays", 53, {kPgDn, kPgDn, kRight}, 53},
        KeyCase{"Left back to the page before", 53, {kPgUp, kRight, kLeft}, 24}),
    testing::CaseName());

TEST(Grid, DrawsCellsWithTheirColoursAndHighlight) {
  AppFixture live;
  live.WriteUnits(kUnits);
  live.console.Key(kDown);
  EXPECT_EQ(live.Run(), -1);
  const ScriptConsole& c = live.console;
  EXPECT_EQ(c.Text(3, 1, 17), "View Tables \x10    ");
  EXPECT_EQ(c.Text(4, 1, 17), "Number Base      ");
  const int length_row = FirstFileRow() + 2;
  EXPECT_EQ(c.Text(length_row, 1, 17), "Length           ");
  EXPECT_EQ(c.Text(length_row + 2, 1, 17), "Mass/Weight      ");
  EXPECT_EQ(c.AttrAt(3, 1), 11);           // built in: 11 on 0
  EXPECT_EQ(c.AttrAt(4, 1), 4 * 16 + 14);  // highlighted: 14 on 4
  EXPECT_EQ(c.AttrAt(length_row, 1), 3);   // file category: 3 on 0
}

// The categories past the first page's cells stand on further pages, in cells drawn as
// the first page's are, and the title line names the page shown while there are more.
TEST(Grid, PagesOfCells) {
  struct Case {
    const char* what;
    int categories;
    std::vector<std::string> keys;
    const char* position;  // columns 72..80 of the title line
    std::string first_cell;
    int highlighted_row;
    int highlighted_col;
  } cases[] = {
      {"one page", 46, {kPgDn}, "KELDRAN  ", "View Tables \x10    ", 25, 19},
      {"the first of two", 53, {kPgDn}, "(1/2)    ", "View Tables \x10    ", 25, 19},
      {"the second of two", 53, {kPgDn, kPgDn}, "(2/2)    ", NameOnRow(47), 9, 1},
  };
  for (const Case& k : cases) {
    AppFixture app;
    app.WriteUnits(CategoriesUpTo(k.categories));
    for (const std::string& key : k.keys) app.console.Key(key);
    EXPECT_EQ(app.Run(), -1) << k.what;
    const ScriptConsole& c = app.console;
    EXPECT_EQ(c.Text(1, 72, 80), k.position) << k.what;
    EXPECT_EQ(c.Text(3, 1, 17), k.first_cell) << k.what;
    EXPECT_EQ(c.AttrAt(k.highlighted_row, k.highlighted_col), 4 * 16 + 14) << k.what;
    // Nothing of the grid over the panel beside it: the category highlighted has one unit.
    for (int row = 4; row <= 25; ++row) EXPECT_EQ(c.Text(row, 37, 39), "   ") << k.what << row;
  }
  // The cells past the last category are blank.
  AppFixture app;
  app.WriteUnits(CategoriesUpTo(53));
  app.console.Key(kUp);
  EXPECT_EQ(app.Run(), -1);
  EXPECT_EQ(app.console.Text(10, 1, 17), std::string(17, ' '));
  EXPECT_EQ(app.console.Text(3, 19, 35), std::string(17, ' '));
}

// Esc on a grid of pages leaves the title line as it was, without the page.
TEST(Grid, TheClosingTitleLineHoldsNoPage) {
  AppFixture app;
  app.WriteUnits(ManyCategories(49));
  app.console.Key(kPgDn);
  app.console.Key(kPgDn);
  app.console.Key("\x1b");
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(app.console.Text(1, 70, 80), "- KELDRAN  ");
}

// A click picks the cell of the page shown: on a later page the first cell is no "View
// Tables".
TEST(Grid, ClicksPickOnThePageShown) {
  AppFixture app;
  app.WriteUnits(ManyCategories(49));
  app.console.Key(kPgDn);
  app.console.Key(kPgDn);
  app.console.Mouse(1, 5, 3);
  app.console.Mouse(0, 5, 3);
  app.console.Mouse(1, 5, 5);
  EXPECT_EQ(app.Run(), -1);  // no viewer opened (there is no table file)
  EXPECT_EQ(app.parts.selection.current_category, 49);
}

// The speed search finds a category on any page, and the grid turns to it.
TEST(Grid, SpeedSearchTurnsThePage) {
  AppFixture app;
  const std::string before = CategoriesUpTo(52);
  app.WriteUnits(before.substr(0, before.size() - 2) + "*  Zymurgy\n1 z\n*\n");
  app.console.Key("z");
  EXPECT_EQ(app.Run(), -1);
  EXPECT_EQ(app.parts.selection.current_category, 53);
  EXPECT_EQ(app.console.Text(9, 1, 17), "Zymurgy          ");
  EXPECT_EQ(app.console.Text(1, 72, 80), "(2/2)    ");
}

// A command word that names a category on a later page opens the grid on that page.
TEST(Grid, ACommandWordOpensThePageOfItsCategory) {
  AppFixture app;
  app.WriteUnits(CategoriesUpTo(53));
  app.console.set_command_tail(NameOnRow(53).substr(0, 3));
  EXPECT_EQ(app.Run(), -1);
  EXPECT_EQ(app.parts.selection.current_category, 53);
  EXPECT_EQ(app.console.Text(9, 1, 17), NameOnRow(53));
  EXPECT_EQ(app.console.AttrAt(9, 1), 4 * 16 + 14);
  EXPECT_EQ(app.console.Text(1, 72, 80), "(2/2)    ");
}

TEST(Grid, MonochromeHighlightIsBlackOnLightGrey) {
  AppFixture app;
  app.WriteUnits(kUnits);
  app.console.set_color_display(false);
  EXPECT_EQ(app.Run(), -1);
  EXPECT_EQ(app.console.AttrAt(3, 1), 7 * 16 + 0);
  EXPECT_EQ(app.console.AttrAt(1, 1), 7 * 16 + 0);
}

TEST(Grid, MouseClickAndDragSelectCells) {
  AppFixture app;
  app.WriteUnits(ManyCategories(42));
  // The arguments are button, column, row. Row 10 in the left column is 10 - 2 = 8, and row 4 in
  // the right column is 4 - 2 + 23 = 25. The last two mouse events must leave 25 as it is.
  app.console.Mouse(1, 5, 10);  // category 8
  app.console.Mouse(1, 20, 4);  // drag on: category 25
  app.console.Mouse(1, 36, 5);  // the divider: nothing
  app.console.Mouse(2, 5, 12);  // right button: nothing
  app.console.Key("\x1b");
  app.Run();
  EXPECT_EQ(app.parts.selection.current_category, 25);
}

// A notch of the wheel moves the highlight as Up or Down does, wrapping round, wherever
// the pointer is.
TEST(Grid, WheelMovesTheHighlight) {
  AppFixture app;
  app.WriteUnits(kUnits);  // four categories
  for (int i = 2; i < FirstFileRow(); ++i) app.console.Wheel(1, 5, 10);
  app.console.Wheel(1, 60, 20);
  EXPECT_EQ(app.Run(), -1);
  EXPECT_EQ(app.parts.selection.current_category, FirstFileRow());
  EXPECT_EQ(app.console.Text(3, 54, 64), "m (metre)  ");  // Length previewed

  AppFixture up;
  up.WriteUnits(kUnits);
  for (int i = 0; i < 2; ++i) up.console.Wheel(-1, 5, 10);
  EXPECT_EQ(up.Run(), -1);
  EXPECT_EQ(up.parts.selection.current_category, FirstFileRow() + 2);
}

// A press held on "View Tables" opens the viewer once; one held on its first entry goes
// back once. Held on, the press acts in neither screen it opened.
TEST(Grid, PressHeldOnViewTablesSwitchesScreensOnce) {
  const std::string kViewerTitle = "<<  View Tables";
  const std::string kGridTitle = "<<  Varkoconverter";
  AppFixture to_viewer;
  to_viewer.WriteUnits(kUnits);
  to_viewer.WriteTables("*  Numbers\r\n1\r\n");
  // Column 5, row 3 is both the "View Tables" cell and the viewer's first entry. If each of the
  // four events acted, the screens would alternate and the run would end on the grid, so the even
  // count is what makes a repeated action show up.
  for (int i = 0; i < 4; ++i) to_viewer.console.Mouse(1, 5, 3);
  EXPECT_EQ(to_viewer.Run(), -1);
  EXPECT_EQ(to_viewer.console.Text(1, 1, 15), kViewerTitle);

  AppFixture back;
  back.WriteUnits(kUnits);
  back.WriteTables("*  Numbers\r\n1\r\n");
  back.console.Key("\r");  // View Tables is highlighted at the start
  for (int i = 0; i < 4; ++i) back.console.Mouse(1, 5, 3);
  EXPECT_EQ(back.Run(), -1);
  EXPECT_EQ(back.console.Text(1, 1, 18), kGridTitle);
  EXPECT_EQ(back.parts.selection.current_category, 1);
}

TEST(Grid, ClickBeyondLastCategoryChangesNothing) {
  AppFixture app;
  app.WriteUnits(kUnits);  // L = 8
  // Row 20 of the left column would be category 18, but the last one is 8.
  app.console.Mouse(1, 5, 20);
  app.console.Key("\x1b");
  app.Run();
  EXPECT_EQ(app.parts.selection.current_category, 1);
}

TEST(Grid, CommandWordPreselectsAndPreviews) {
  AppFixture app;
  app.WriteUnits(kUnits);
  app.console.set_command_tail("GT");
  EXPECT_EQ(app.Run(), -1);
  EXPECT_EQ(app.parts.selection.current_category, FirstFileRow());
  EXPECT_EQ(app.console.AttrAt(FirstFileRow() + 2, 1), 4 * 16 + 14);
  // The preview replaced the usage panel: one metre in every unit.
  EXPECT_EQ(app.console.Text(3, 37, 60), "A  1             m (metr");
  EXPECT_EQ(app.console.Text(4, 37, 60), "B  1000          mm (mil");
}

TEST(Grid, EscLeavesTheTitleLineAndTheClosingLine) {
  AppFixture app;
  app.WriteUnits(kUnits);
  app.console.Key("\x1b");
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(app.console.RowText(1).substr(0, 37), "<<  Varkoconverter v2.4a (01/1995) >>");
  EXPECT_EQ(app.console.RowText(2), std::string(80, ' '));
  // The closing line holds a path in the fixture's own directory. The expected text is therefore
  // built here, and only that much of the row is compared.
  std::string closing = " ** " + app.dir.File("varko") + " Terminate !! **";
  EXPECT_EQ(app.console.RowText(3).substr(0, closing.size()), closing);
  for (int row = 4; row <= 25; ++row) EXPECT_EQ(app.console.RowText(row), std::string(80, ' '));
}

// The grid's step alone: one event handed to Handle, with no terminal and no program
// around it, and the model looked at after.
struct HandleCase {
  const char* name;
  int current;
  std::string key;  // empty for a pass that brought the mouse
  MouseEvent mouse;
  Next step;
  int expected;
  int clicked_item = 0;             // what the conversion screen is told opened it
  GridExit exit = GridExit::kQuit;  // how the grid is left, where it is
};

void PrintTo(const HandleCase& c, std::ostream* os) { *os << c.name; }

class GridHandle : public ::testing::TestWithParam<HandleCase> {};

TEST_P(GridHandle, OneEventOneStep) {
  const HandleCase& c = GetParam();
  // The grid over rows of its own: the registry's first built-in rows up to 4, then two
  // file categories on rows 5 and 6, whatever kinds the registry holds past them.
  Kinds kinds;
  UnitCatalog catalog;
  kinds.NameRows(catalog);
  CategoryKinds table = kinds.table();
  table.built_in.resize(5);
  catalog.first_file_category = 5;
  catalog.categories[5].name = "Length           ";
  catalog.categories[5].units = {{" m (metre)", 1}, {" mm", 1000}};
  catalog.categories[6].name = "Mass/Weight      ";
  catalog.categories[6].units = {{" kg (kilogram)", 1}};
  catalog.last_category = 6;
  Settings settings;
  Selection selection;
  selection.current_category = c.current;
  ConversionState conversion;
  ScriptConsole console;
  FinderTableRows table_rows;
  CategoryGrid grid(console, catalog, table, DataFiles(), settings, selection, conversion,
                    table_rows);
  grid.Draw();
  const uint8_t plain = console.AttrAt(5 + 2, 1);

  EXPECT_EQ(grid.Handle({c.key, c.mouse}).next, c.step);
  EXPECT_EQ(selection.current_category, c.expected);
  if (c.step == Next::kQuit) {
    EXPECT_EQ(grid.exit(), c.exit);
  }
  if (c.step == Next::kOpen) {
    EXPECT_EQ(grid.opening().clicked_item, c.clicked_item);
    EXPECT_EQ(grid.opening().chosen_item, 0);
  }
  if (c.expected != c.current) {
    // The highlight left its cell, and the preview shows the category now current.
    EXPECT_EQ(console.AttrAt(c.current + 2, 1), c.current < 5 ? 11 : plain);
    if (c.expected == 6) {
      EXPECT_EQ(console.Text(3, 54, 67), "kg (kilogram) ");
    }
  }
}

constexpr MouseEvent kNoMouse = PointerAt(70, 20);

INSTANTIATE_TEST_SUITE_P(
    Table, GridHandle,
    ::testing::Values(
        HandleCase{"Down", 5, kDown, kNoMouse, Next::kStay, 6},
        HandleCase{"Up wraps to the last", 1, kUp, kNoMouse, Next::kStay, 6},
        HandleCase{"Lower case letter searches", 1, "m", kNoMouse, Next::kStay, 6},
        HandleCase{"Enter opens", 5, "\r", kNoMouse, Next::kOpen, 5},
        HandleCase{"Space opens", 5, " ", kNoMouse, Next::kOpen, 5},
        HandleCase{"Esc quits", 5, "\x1b", kNoMouse, Next::kQuit, 5},
        HandleCase{"A key the grid has not", 5, "\x00\x3F", kNoMouse, Next::kStay, 5},
        HandleCase{"Click key typed points at the pointer", 1, "\x01", PointerAt(5, 8), Next::kStay,
                   6},
        HandleCase{"Click on a cell", 5, "", Press(MouseButton::kLeft, 5, 8), Next::kStay, 6},
        HandleCase{"Click beyond the last category", 5, "", Press(MouseButton::kLeft, 5, 20),
                   Next::kStay, 5},
        HandleCase{"Click on View Tables", 5, "", Press(MouseButton::kLeft, 5, 3), Next::kQuit, 5,
                   0, GridExit::kOpenViewer},
        HandleCase{"Click on an item of the panel", 5, "", Press(MouseButton::kLeft, 50, 4),
                   Next::kOpen, 5, 2},
        HandleCase{"Click below the panel's items", 5, "", Press(MouseButton::kLeft, 50, 5),
                   Next::kStay, 5},
        HandleCase{"Right button", 5, "", Press(MouseButton::kRight, 5, 8), Next::kStay, 5},
        HandleCase{"Wheel down", 5, "", WheelAt(1, 60, 20), Next::kStay, 6},
        HandleCase{"Wheel up with the left button on the divider", 6, "",
                   Press(MouseButton::kLeft, 36, 8, -1), Next::kStay, 5}),
    testing::CaseName());

}  // namespace
}  // namespace varko
