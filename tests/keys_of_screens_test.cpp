// F1 on every screen opens the keys page of that screen; Esc gives the screen back as it
// was, cell for cell, the cursor with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builtin_screen.h"
#include "key_strings.h"

namespace varko {
namespace {

using testing::BuiltinScreen;
using testing::kDown;
using testing::kEsc;
using testing::kF1;
using testing::kPgUp;

std::string Tables() {
  std::string area;
  for (int r = 1; r <= 30; ++r) area += "area row " + std::to_string(r) + "\r\n";
  return "*  Length/Distance\r\n1 m = 100 cm\r\n*  Area/Surface\r\n" + area;
}

// The screen the keys leave, with the keys after them.
Screen ShownAfter(const std::string& grid_key, bool open, std::vector<std::string> keys,
                  const std::vector<std::string>& more) {
  keys.insert(keys.end(), more.begin(), more.end());
  BuiltinScreen app(grid_key, keys, open);
  app.WriteTables(Tables());
  app.console.set_clock("2026-07-15 23:30:00");
  app.RunToEnd();
  return app.console.screen();
}

TEST(KeysOfScreens, F1ShowsTheScreensKeysAndEscGivesItBack) {
  struct Case {
    const char* name;
    std::string grid_key;  // the grid's row, opened with Enter where `open`
    bool open;
    std::vector<std::string> keys;  // to the screen
    std::string heading;            // row 3 of its keys page
  };
  const Case cases[] = {
      {"grid", "l", false, {}, " Category grid"},
      {"file category", "l", true, {"12\r", kDown}, " Conversion screen"},
      {"number base", "n", true, {"DFF\r"}, " Conversion screen"},
      {"temperature", "t", true, {"B-40\r"}, " Conversion screen"},
      {"world time", "w", true, {"S"}, " Conversion screen"},
      {"unit finder", "/", false, {"metr", kDown}, " Unit finder (/)"},
      {"viewer's menu", "", true, {kDown, kDown, kDown, kDown}, " Table viewer"},
      {"colour table", "", true, {kDown}, " Table viewer"},
      {"table page", "", true, {kDown, kDown, kDown, kDown, kDown, "\r", kDown}, " Table page"},
      {"calendar", "", true, {kDown, kDown, kDown, "\r", kPgUp}, " Calendar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Screen before = ShownAfter(c.grid_key, c.open, c.keys, {});
    const Screen page = ShownAfter(c.grid_key, c.open, c.keys, {kF1});
    EXPECT_EQ(page.RowText(1).substr(0, 8), "<<  Keys");
    EXPECT_EQ(page.RowText(3).substr(0, c.heading.size()), c.heading);
    EXPECT_FALSE(page.cursor_visible());
    for (const std::string& back : {kEsc, kF1}) {
      const Screen after = ShownAfter(c.grid_key, c.open, c.keys, {kF1, back});
      EXPECT_TRUE(after == before);
      for (int row = 1; row <= kRows; ++row) {
        EXPECT_EQ(after.RowText(row), before.RowText(row)) << "row " << row;
      }
      EXPECT_EQ(after.cursor_visible(), before.cursor_visible());
      EXPECT_EQ(after.row(), before.row());
      EXPECT_EQ(after.col(), before.col());
    }
  }
}

// The scan code viewer shows F1 as the key it is, and says how it is left.
TEST(KeysOfScreens, TheScanCodeViewerShowsF1sCodes) {
  const Screen shown = ShownAfter("", true, {kDown, kDown, "\r"}, {kF1});
  EXPECT_NE(shown.RowText(1).substr(0, 8), "<<  Keys");
  EXPECT_EQ(shown.RowText(9).substr(65, 8), " 0 : 59 ");
  EXPECT_EQ(shown.RowText(20).substr(30, 41), "  F1 shows its codes too; Esc also leaves");
}

}  // namespace
}  // namespace varko
