#include "grid/category_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/keys.h"
#include "test_support.h"

namespace varko {
namespace {

using testing::AppFixture;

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
    text += "*  C" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "\n1 u\n";
  }
  return text + "*\n";
}

std::string Ext(int scan) { return ScriptConsole::Extended(scan); }

TEST(PreselectCategory, MatchesStartThenInside) {
  UnitCatalog catalog;
  catalog.categories[5].name = "Length           ";
  catalog.categories[6].name = "Angle            ";
  catalog.categories[7].name = "Mass/Weight      ";
  struct Case {
    const char* word;
    int expected;
  } cases[] = {{"LEN", 5},    {"LENGTH", 5}, {"len", 5}, {"GT", 5}, {"ANG", 6},
               {"WEIGHT", 7}, {"/W", 7},     {"XYZ", 1}, {"", 1},   {"LENGTH           X", 1}};
  for (const Case& c : cases) EXPECT_EQ(PreselectCategory(catalog, c.word), c.expected) << c.word;
}

TEST(PreselectCategory, FirstPassWinsOverEarlierInsideMatch) {
  UnitCatalog catalog;
  catalog.categories[5].name = "Angle of LEN     ";
  catalog.categories[6].name = "Length           ";
  EXPECT_EQ(PreselectCategory(catalog, "LEN"), 6);
}

TEST(SpeedSearch, FindsInitialsAndSecondInitials) {
  UnitCatalog catalog;
  catalog.categories[1].name = "View Tables \x10    ";
  catalog.categories[5].name = "Length           ";
  catalog.categories[6].name = "Mass/Weight      ";
  catalog.categories[7].name = "Light            ";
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

TEST(CategoryAtCell, TwoColumnsOf23) {
  EXPECT_EQ(CategoryAtCell(1, 3), 1);
  EXPECT_EQ(CategoryAtCell(17, 25), 23);
  EXPECT_EQ(CategoryAtCell(18, 3), 24);
  EXPECT_EQ(CategoryAtCell(35, 25), 46);
}

// Each case: file categories, keys pressed, the highlighted category afterwards.
struct KeyCase {
  int file_categories;
  std::vector<std::string> keys;
  int expected;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.file_categories << " file categories, " << c.keys.size() << " keys";
}

class GridKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(GridKeys, MoveTheHighlight) {
  const KeyCase& c = GetParam();
  AppFixture app;
  app.WriteUnits(ManyCategories(c.file_categories));
  for (const std::string& key : c.keys) app.console.Key(key);
  app.console.Key("\x1b");
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(app.parts.selection.current_category, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GridKeys,
    ::testing::Values(KeyCase{42, {Ext(0x4F)}, 23},             // End
                      KeyCase{42, {Ext(0x49)}, 24},             // PgUp
                      KeyCase{42, {Ext(0x51)}, 46},             // PgDn
                      KeyCase{42, {Ext(0x51), Ext(0x47)}, 1},   // Home
                      KeyCase{42, {Ext(0x48)}, 46},             // Up from 1 to L
                      KeyCase{42, {Ext(0x48), Ext(0x50)}, 1},   // Down from L to 1
                      KeyCase{42, {Ext(0x50), Ext(0x4D)}, 25},  // Right
                      KeyCase{42, {Ext(0x51), Ext(0x4B)}, 23},  // Left
                      KeyCase{10, {Ext(0x4F), Ext(0x4D)}, 14},  // Right beyond L: stays
                      KeyCase{10, {Ext(0x51), Ext(0x4B)}, 14},  // Left beyond L: stays
                      KeyCase{0, {Ext(0x4F)}, 4},               // only the built-in categories
                      KeyCase{0, {Ext(0x49)}, 1}, KeyCase{0, {Ext(0x4F), Ext(0x4D)}, 4},
                      KeyCase{0, {Ext(0x4F), Ext(0x4B)}, 4}, KeyCase{0, {Ext(0x4F), Ext(0x50)}, 1},
                      KeyCase{42, {"c", "c"}, 6},     // speed search by letter
                      KeyCase{42, {"w"}, 4},          // World Time
                      KeyCase{42, {"q"}, 1},          // no match: stays
                      KeyCase{42, {Ext(0x21)}, 1}));  // Alt+F keeps the highlight

TEST(Grid, DrawsCellsWithTheirColoursAndHighlight) {
  AppFixture live;
  live.WriteUnits(kUnits);
  live.console.Key(Ext(0x50));
  EXPECT_EQ(live.Run(), -1);
  const ScriptConsole& c = live.console;
  EXPECT_EQ(c.Text(3, 1, 17), "View Tables \x10    ");
  EXPECT_EQ(c.Text(4, 1, 17), "Number Base      ");
  EXPECT_EQ(c.Text(7, 1, 17), "Length           ");
  EXPECT_EQ(c.Text(9, 1, 17), "Mass/Weight      ");
  EXPECT_EQ(c.AttrAt(3, 1), 11);           // built in: 11 on 0
  EXPECT_EQ(c.AttrAt(4, 1), 4 * 16 + 14);  // highlighted: 14 on 4
  EXPECT_EQ(c.AttrAt(7, 1), 3);            // file category: 3 on 0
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
  app.WriteUnits(kUnits);  // L = 8
  for (int i = 0; i < 3; ++i) app.console.Wheel(1, 5, 10);
  app.console.Wheel(1, 60, 20);
  EXPECT_EQ(app.Run(), -1);
  EXPECT_EQ(app.parts.selection.current_category, 5);
  EXPECT_EQ(app.console.Text(3, 54, 64), "m (metre)  ");  // Length previewed

  AppFixture up;
  up.WriteUnits(kUnits);
  for (int i = 0; i < 2; ++i) up.console.Wheel(-1, 5, 10);
  EXPECT_EQ(up.Run(), -1);
  EXPECT_EQ(up.parts.selection.current_category, 7);
}

// A press held on "View Tables" opens the viewer once; one held on its first entry goes
// back once. Held on, the press acts in neither screen it opened.
TEST(Grid, PressHeldOnViewTablesSwitchesScreensOnce) {
  const std::string kViewerTitle = "<<  View Tables";
  const std::string kGridTitle = "<<  Varkoconverter";
  AppFixture to_viewer;
  to_viewer.WriteUnits(kUnits);
  to_viewer.WriteTables("*  Numbers\r\n1\r\n");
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
  EXPECT_EQ(app.parts.selection.current_category, 5);
  EXPECT_EQ(app.console.AttrAt(7, 1), 4 * 16 + 14);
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
  std::string closing = " ** " + app.dir.File("varko") + " Terminate !! **";
  EXPECT_EQ(app.console.RowText(3).substr(0, closing.size()), closing);
  for (int row = 4; row <= 25; ++row) EXPECT_EQ(app.console.RowText(row), std::string(80, ' '));
}

}  // namespace
}  // namespace varko
