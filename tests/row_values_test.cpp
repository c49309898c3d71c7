// A kind's rows show what its Values say, column for column: the command line prints those
// and Alt+C copies them, so a drawing that went its own way would be caught here, and so
// would a row asked for alone (RowValue) that differs from its row of Values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "key_strings.h"
#include "shared/screen_layout.h"
#include "test_support.h"

namespace varko::testing {
namespace {

struct Case {
  const char* name;
  std::vector<std::string> keys;  // from the grid: the category's key, Enter, and on
  bool shown = true;              // false: the rows show no values (every text empty)
};

// The unit file's category: a unit a single cannot hold beside 1 m leaves its cell blank.
constexpr char kUnits[] =
    "*  Length\r\n1 m (metre)\r\n1000 mm\r\n1E30 big\r\n3.2808399 ft (foot)\r\n*\r\n";

TEST(RowValues, EveryKindDrawsItsValues) {
  const Case cases[] = {
      {"a unit's value", {"L\r", "12\r"}},
      {"the second unit selected", {"L\r", kDown, "2.5\r"}},
      {"commas", {"L\r", kDown, "1234567\r", kAltF}},
      {"scientific", {"L\r", "3\r", kAltF, kAltF}},
      {"a blank cell", {"L\r", "1E10\r"}},
      {"inverse", {"L\r", kDown, kAltI}},
      {"a base 2 value", {"N\r", "101\r"}},
      {"a base 16 value", {"N\r", kEnd, "FF\r"}},
      {"a temperature", {"T\r", "100\r"}},
      {"a temperature in the commas format", {kAltF, "T\r", kDown, "1234.5\r"}},
      {"the formulas after another key", {"T\r", "100\r", kAltF}, false},
      {"no base value before one is typed", {"N\r", kDown}, false},
      {"world time on the clock", {"W\r"}},
      {"a time typed", {"W\r", kDown, kDown, "7:30\r"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppFixture app;
    app.WriteUnits(kUnits);
    app.console.set_clock("2026-07-01 12:06:00");
    QueueKeys(app.console, c.keys);
    ASSERT_EQ(app.Run(), -1);
    // The screen waits for a key, no cell open.
    ASSERT_FALSE(app.console.screen().cursor_visible());
    const int category = app.parts.selection.current_category;
    const CategoryKind& kind = *app.parts.kinds.table().Of(category);
    const CategoryView view{app.parts.units, category, app.parts.settings};
    const RowValues values = kind.Values(view, app.parts.conversion, app.console.Now());
    const ValueColumns cells = kind.ValueCells();
    ASSERT_EQ(static_cast<int>(values.size()), kind.ItemCount(view));
    for (int item = 1; item <= static_cast<int>(values.size()); ++item) {
      const std::string& value = values[item - 1];
      // The one row a conversion printed alone asks for is the same row.
      EXPECT_EQ(kind.RowValue(view, app.parts.conversion, app.console.Now(), item), value)
          << "item " << item;
      if (!c.shown) {
        EXPECT_EQ(value, "") << "item " << item;
        continue;
      }
      ASSERT_EQ(static_cast<int>(value.size()), cells.width) << "item " << item;
      EXPECT_EQ(app.console.Text(ItemRow(item), cells.col, cells.col + cells.width - 1), value)
          << "item " << item;
    }
  }
}

}  // namespace
}  // namespace varko::testing
