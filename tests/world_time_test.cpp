#include "builtin/world_time.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "builtin/zone_database.h"
#include "builtin_screen.h"
#include "case_name.h"
#include "console/run_error.h"
#include "console/script_console.h"
#include "convert/category_panel.h"
#include "role_attr.h"
#include "temp_dir.h"

namespace varko {
namespace {

// World time's row in the grid; the kind draws nothing of the catalog's.
constexpr int kWorldTimeRow = 4;

using testing::BuiltinScreen;
using testing::kDown;
using testing::RoleAttr;

TEST(ReadTimeInput, HoursBeforeTheColonTwoDigitMinutesAfter) {
  struct Case {
    const char* text;
    int hours;
    int minutes;
  } cases[] = {
      {"7", 7, 0},     {"07", 7, 0},     {"0", 0, 0},       {"23", 23, 0},
      {"7:30", 7, 30}, {"07:30", 7, 30}, {"23:59", 23, 59}, {"00:00", 0, 0},
  };
  for (const Case& c : cases) {
    const TimeOfDay time = ReadTimeInput(c.text);
    EXPECT_EQ(time.hours, c.hours) << c.text;
    EXPECT_EQ(time.minutes, c.minutes) << c.text;
    EXPECT_EQ(TimeInputText(time), (c.hours < 10 ? "0" : "") + std::to_string(c.hours) + ":" +
                                       (c.minutes < 10 ? "0" : "") + std::to_string(c.minutes));
  }
  for (const char* bad : {"", "24", "99", "7:60", "123", "7:3", "7:", ":30", "7:300", "12:00:00",
                          "7 30", " 7:30", "7:3 "}) {
    try {
      ReadTimeInput(bad);
      ADD_FAILURE() << '"' << bad << "\" was read";
    } catch (const RunError& error) {
      EXPECT_EQ(error.code, kIllegalFunctionCall) << bad;
    }
  }
}

// Zone i's time text, columns 40..46 of row i + 2.
std::string ZoneText(const BuiltinScreen& app, int zone) {
  return app.console.Text(zone + 2, 40, 46);
}

struct ClockCase {
  const char* name;
  const char* utc;
  std::vector<std::pair<int, std::string>> zones;  // zone, its 6-character time text
};

class WorldTimeClock : public ::testing::TestWithParam<ClockCase> {};

// Each zone's place as `TZ=<place> date` shows the instant: the UTC clock alone decides.
TEST_P(WorldTimeClock, PreviewAndEnteredScreenShowEveryZonesTime) {
  const ClockCase& c = GetParam();
  for (bool open : {false, true}) {
    BuiltinScreen app("w", {}, open);
    app.console.set_clock(c.utc);
    app.RunToEnd();
    for (const auto& [zone, text] : c.zones) {
      EXPECT_EQ(ZoneText(app, zone), text + " ") << c.utc << " zone " << zone << " open " << open;
    }
    EXPECT_EQ(app.console.AttrAt(3, 40), open ? 4 * 16 + 14 : 11);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, WorldTimeClock,
    ::testing::Values(
        ClockCase{"UTC 01:30",
                  "2026-01-01 01:30:00",
                  {{1, " 10:30"},
                   {2, " 09:30"},
                   {4, " 08:00"},
                   {11, " 01:30"},
                   {12, "-22:30"},
                   {19, " 14:30"}}},
        ClockCase{
            "UTC 14:15", "2026-01-01 14:15:00", {{5, " 19:45"}, {19, "+03:15"}, {20, "+01:15"}}},
        ClockCase{
            "UTC 20:00", "2026-01-01 20:00:00", {{1, " 05:00"}, {6, " 00:30"}, {18, "-10:00"}}},
        // Summer time in the north, winter in the south.
        ClockCase{"UTC 20:00 in July",
                  "2026-07-01 20:00:00",
                  {{8, "-23:00"}, {10, "-22:00"}, {14, "-16:00"}, {19, " 08:00"}, {20, " 06:00"}}}),
    testing::CaseName());

TEST(WorldTimeScreen, ClickOnAZoneOpensWithThatZonesTime) {
  BuiltinScreen app("w", {}, /*open=*/false);
  app.console.set_clock("2026-01-01 01:30:00");
  app.console.Mouse(0, 60, 13);
  app.console.Mouse(1, 60, 13);  // zone 11 of the preview
  app.RunToEnd();
  EXPECT_EQ(app.parts.conversion.selected_item, 11);
  EXPECT_EQ(ZoneText(app, 11), " 01:30 ");
  EXPECT_EQ(ZoneText(app, 1), " 10:30 ");
}

struct TickCase {
  const char* name;
  bool open;
  std::vector<std::string> keys;  // after opening, before the clock moves on
  const char* from;
  const char* to;
  std::vector<std::pair<int, std::string>> zones;  // zone, its 6-character time text
};

class WorldTimeTick : public ::testing::TestWithParam<TickCase> {};

// The preview, and the screen while it shows the clock's time, follow the clock with no
// key pressed; a time typed, or the clock's time read in another zone, stays.
TEST_P(WorldTimeTick, TheClockMovesOnWithoutAKey) {
  const TickCase& c = GetParam();
  BuiltinScreen app("w", c.keys, c.open);
  app.console.set_clock(c.from);
  app.console.QueueClock(c.to);
  app.RunToEnd();
  for (const auto& [zone, text] : c.zones) {
    EXPECT_EQ(ZoneText(app, zone).substr(0, 6), text) << c.to << " zone " << zone;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, WorldTimeTick,
    ::testing::Values(TickCase{"preview",
                               false,
                               {},
                               "2026-01-01 12:00:30",
                               "2026-01-01 12:01:00",
                               {{11, " 12:01"}, {5, " 17:31"}, {19, "+01:01"}}},
                      // Seoul's midnight: the day markers move with it.
                      TickCase{"preview at midnight in Seoul",
                               false,
                               {},
                               "2026-01-01 14:59:30",
                               "2026-01-01 15:00:00",
                               {{1, " 00:00"}, {11, "-15:00"}, {19, " 04:00"}}},
                      TickCase{"screen",
                               true,
                               {},
                               "2026-01-01 12:00:30",
                               "2026-01-01 12:01:00",
                               {{1, " 21:01"}, {11, " 12:01"}}},
                      TickCase{"time typed",
                               true,
                               {"k", "12:00\r"},
                               "2026-01-01 03:00:30",
                               "2026-01-01 03:01:00",
                               {{11, " 12:00"}, {1, " 21:00"}}},
                      // Down: zone 1's 21:00 is read as Shanghai's.
                      TickCase{"another zone selected",
                               true,
                               {kDown},
                               "2026-01-01 12:00:30",
                               "2026-01-01 12:01:00",
                               {{2, " 21:00"}, {1, " 22:00"}}}),
    testing::CaseName());

// Without a time zone database every zone keeps its standard offset, in July too: the
// board still runs.
TEST(WorldTimeKind, StandardOffsetsWithoutADatabase) {
  ScriptConsole console;
  console.set_clock("2026-07-01 12:06:00");
  const UnitCatalog catalog;
  const Settings settings;
  WorldTimeKind kind(nullptr);
  DrawPanelCells(console, settings.colors,
                 kind.Preview(CategoryView{catalog, kWorldTimeRow, settings}, console.Now()));
  const std::pair<int, const char*> zones[] = {
      {1, " 21:06"}, {4, " 18:36"}, {10, " 13:06"}, {14, " 07:06"}, {19, "+00:06"}};
  for (const auto& [zone, text] : zones) {
    EXPECT_EQ(console.Text(zone + 2, 40, 45), text) << zone;
  }
}

TEST(WorldTimeScreen, ZoneNamesCutTo32) {
  BuiltinScreen app("w", {}, false);
  app.RunToEnd();
  EXPECT_EQ(app.console.Text(3, 49, 80), "Korea, Japan" + std::string(20, ' '));
  EXPECT_EQ(app.console.Text(19, 49, 80), "(P.S.T.) SanFran.,Vancouver,L.A.");
  EXPECT_EQ(app.console.Text(22, 49, 60), "Australia, G");
  EXPECT_EQ(app.console.AttrAt(22, 49), 10);
  // Twenty zones: the letters A to T, no row below them (the date lines stand there).
  EXPECT_EQ(app.console.Text(22, 37, 37), "T");
  EXPECT_EQ(app.console.Text(23, 37, 39), "   ");
  EXPECT_EQ(app.console.Text(25, 37, 80), std::string(44, ' '));
}

struct TypedCase {
  const char* name;
  std::vector<std::string> keys;
  int selected;
  std::vector<std::pair<int, std::string>> zones;  // zone, its 7-character text
};

class WorldTimeTyped : public ::testing::TestWithParam<TypedCase> {};

TEST_P(WorldTimeTyped, EveryZoneFollowsTheTypedTime) {
  const TypedCase& c = GetParam();
  BuiltinScreen app("w", c.keys);
  app.RunToEnd();
  EXPECT_EQ(app.ErrorTones(), 0);
  for (const auto& [zone, text] : c.zones) EXPECT_EQ(ZoneText(app, zone), text) << zone;
  EXPECT_EQ(app.console.AttrAt(c.selected + 2, 46), 4 * 16 + 14);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WorldTimeTyped,
    ::testing::Values(
        // A time typed for a zone is its time today; the others show that instant.
        TypedCase{"zone 11 at 12:00",
                  {"k", "12:00\r"},
                  11,
                  {{11, " 12:00 "}, {1, " 21:00 "}, {19, "+01:00 "}, {18, " 02:00 "}}},
        // Sri Lanka is half an hour off the hour.
        TypedCase{
            "zone 5 at 12:00",
            {"e", "12:00\r"},
            5,
            {{5, " 12:00 "}, {1, " 15:30 "}, {11, " 06:30 "}, {18, "-20:30 "}, {19, " 19:30 "}}},
        TypedCase{
            "zone 1 at 7:30", {"7:30\r"}, 1, {{1, " 07:30 "}, {2, " 06:30 "}, {12, "-19:30 "}}},
        TypedCase{"zone 1 at 7", {"7\r"}, 1, {{1, " 07:00 "}, {20, " 09:00 "}}},
        // Moving the selection keeps the time, now read as the new zone's.
        TypedCase{"selection keeps the time", {"7:30\r", "b"}, 2, {{2, " 07:30 "}, {1, " 08:30 "}}},
        // Enter twice: the clock's time of the selected zone (UTC 01:30).
        TypedCase{
            "Enter twice gives the clock", {"3\r", "\r\r"}, 1, {{1, " 10:30 "}, {2, " 09:30 "}}},
        TypedCase{
            "Enter twice in zone 11", {"k", "3\r", "\r\r"}, 11, {{11, " 01:30 "}, {1, " 10:30 "}}},
        // Buenos Aires is still in the old year: its day is the one the others are marked against.
        TypedCase{"Enter twice in zone 12",
                  {"l", "\r\r"},
                  12,
                  {{12, " 22:30 "}, {1, "+10:30 "}, {13, " 21:30 "}}}),
    testing::CaseName());

struct BadCase {
  const char* name;
  std::vector<std::string> keys;
  std::string reopened;  // the reopened field's text
};

class WorldTimeBad : public ::testing::TestWithParam<BadCase> {};

// A time that cannot be read: the error tone, input reopens on the zone, and the other zones
// keep the last good time, which the zone gets back when its cell is left with Esc.
TEST_P(WorldTimeBad, ToneAndInputReopens) {
  const BadCase& c = GetParam();
  {
    BuiltinScreen app("w", c.keys);
    app.RunToEnd();
    EXPECT_EQ(app.ErrorTones(), 1);
    EXPECT_TRUE(app.EditingAt(3, 41 + static_cast<int>(c.reopened.size())));
    EXPECT_EQ(app.console.Text(3, 41, 41 + static_cast<int>(c.reopened.size()) - 1), c.reopened);
    EXPECT_EQ(ZoneText(app, 2), " 09:30 ");
  }
  std::vector<std::string> keys = c.keys;
  keys.push_back("\x1b");
  BuiltinScreen app("w", keys);
  app.RunToEnd();
  EXPECT_EQ(ZoneText(app, 1), " 10:30 ");
}

INSTANTIATE_TEST_SUITE_P(Table, WorldTimeBad,
                         ::testing::Values(BadCase{"hour 24", {"24\r"}, "2"},
                                           BadCase{"minute 60", {"7:60\r"}, "7"},
                                           BadCase{"three digits", {"123\r"}, "1"},
                                           BadCase{"one minute digit", {"7:3\r"}, "7"},
                                           BadCase{"no hour", {"\r", ":30\r"}, ""}),
                         testing::CaseName());

// Esc in the reopened cell gives back the last good time; a second Esc leaves the screen.
TEST(WorldTimeScreen, EscAfterARefusedTimeGivesBackTheLastGoodTime) {
  for (const char* refused : {"24\r", "7:60\r", "\r:30\r"}) {
    SCOPED_TRACE(refused);
    {
      BuiltinScreen app("w", {refused, "\x1b"});
      app.RunToEnd();
      EXPECT_EQ(app.ErrorTones(), 1);
      EXPECT_FALSE(app.console.screen().cursor_visible());
      EXPECT_EQ(ZoneText(app, 1), " 10:30 ");
      EXPECT_EQ(ZoneText(app, 2), " 09:30 ");
    }
    BuiltinScreen app("w", {refused, "\x1b\x1b\x1b"});
    EXPECT_EQ(app.Run(), 0);  // the second Esc left for the grid, the third ended there
  }
}

// An empty Enter gives the clock's time when it is pressed, not when the cell opened.
TEST(WorldTimeScreen, EmptyEnterTakesTheClockAtThatMoment) {
  BuiltinScreen app("w", {"\r"});
  app.console.set_clock("2026-01-01 01:30:00");
  app.console.QueueClock("2026-01-01 02:45:00");
  app.console.Key("\r");
  app.RunToEnd();
  EXPECT_EQ(ZoneText(app, 1), " 11:45 ");
  EXPECT_EQ(ZoneText(app, 2), " 10:45 ");
}

// Enter on an empty cell takes the present moment, not the hh:mm it shows: Zurich's 02:30
// comes twice on 25 October, and at 01:30 UTC it is the second. The clock goes on.
TEST(WorldTimeScreen, EmptyEnterInARepeatedHourIsThePresentMoment) {
  BuiltinScreen app("w", {"j", "5\r", "\r\r"});
  app.console.set_clock("2026-10-25 01:30:00");
  app.console.QueueClock("2026-10-25 01:31:00");
  app.RunToEnd();
  EXPECT_EQ(ZoneText(app, 10), " 02:31 ");
  EXPECT_EQ(ZoneText(app, 11), " 01:31 ");
  EXPECT_EQ(ZoneText(app, 9), " 02:31 ");
  EXPECT_EQ(ZoneText(app, 1), " 10:31 ");
}

// Which zone sources leave rows at their standard offset: the title line says so, the
// command line too; another category's preview takes the mark away.
class AllBut10And18 : public ZoneSource {
 public:
  std::optional<std::chrono::minutes> OffsetAt(std::string_view place, UtcInstant) override {
    if (place == "Europe/Zurich" || place == "Pacific/Honolulu") return std::nullopt;
    return std::chrono::hours(0);
  }
};

TEST(WorldTimeKind, RowsWithoutZoneDataAreMarked) {
  AllBut10And18 partial;
  TimeZoneDatabase database;
  const testing::TempDir empty;
  TimeZoneDatabase none(empty.path());
  struct Case {
    const char* name;
    ZoneSource* source;
    std::string caveat;
    std::string rows;  // the rows named below them
  } cases[] = {
      {"no database", nullptr, "no usable time zone data: every zone shows its standard offset",
       "every row"},
      {"an empty database folder", &none,
       "no usable time zone data in " + empty.path() +
           " (the tzdata package has it): every zone shows its standard offset",
       "every row"},
      {"two rows without data", &partial,
       "no usable time zone data for zone 10 (Europe/Zurich), zone 18 (Pacific/Honolulu): shown "
       "at the standard offset",
       "J R"},
      {"the system's database", &database, "", ""},
  };
  const UnitCatalog catalog;
  const Settings settings;
  const CategoryView view{catalog, kWorldTimeRow, settings};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptConsole console;
    console.set_clock("2026-07-01 12:06:00");
    const bool marked = !c.caveat.empty();
    const auto fitted = [](const std::string& text) {
      return text + std::string(40 - text.size(), ' ');
    };
    WorldTimeKind kind(c.source);
    EXPECT_EQ(kind.ValuesCaveat(console.Now()), c.caveat);
    const std::string note = marked ? " <NO ZONE DATA>  " : std::string(17, ' ');
    const int title_attr = RoleAttr(settings.colors, ColorRole::kTitle);
    DrawCategoryPanel(console, &kind, view);
    EXPECT_EQ(console.Text(1, 53, 69), note);
    EXPECT_EQ(console.AttrAt(1, 54), title_attr);
    // With data for every row, the date lines of zone 1 stand there instead.
    EXPECT_EQ(console.Text(23, 40, 79),
              fitted(marked ? "Standard offset, no zone data:" : "Seoul: Wed 1 Jul 2026 21:06"));
    EXPECT_EQ(console.Text(24, 40, 79), fitted(marked ? c.rows : "UTC:   Wed 1 Jul 2026 12:06"));
    // Another category's preview takes it away; the screen's passes draw it again.
    DrawCategoryPanel(console, nullptr, view);
    EXPECT_EQ(console.Text(1, 53, 69), std::string(17, ' '));
    EXPECT_EQ(console.AttrAt(1, 54), title_attr);
    EXPECT_EQ(console.Text(24, 40, 79), fitted(""));
    ConversionState state;
    state.selected_item = 3;
    kind.Enter(console.Now(), 3);
    kind.StartPass(state, console.Now());
    DrawPanelCells(console, settings.colors, kind.ShownValues(view, state, console.Now()));
    EXPECT_EQ(console.Text(1, 53, 69), note);
    EXPECT_EQ(console.Text(24, 40, 79), fitted(marked ? c.rows : "UTC:     Wed 1 Jul 2026 12:06"));
  }
}

TEST(WorldTimeScreen, ReopenedInputTakesAGoodTime) {
  BuiltinScreen app("w", {"99\r", "\b8\r"});
  app.RunToEnd();
  EXPECT_EQ(app.ErrorTones(), 1);
  EXPECT_EQ(ZoneText(app, 1), " 08:00 ");
  EXPECT_EQ(ZoneText(app, 2), " 07:00 ");
}

}  // namespace
}  // namespace varko

namespace varko {
namespace {

// Below the rows, the selected zone's weekday, date and time and UTC's, at the clock's
// time or the time typed, across the date line, a month's end, a leap day and the years.
TEST(WorldTimeScreen, TheDateLinesFollowTheClockAndTheTypedTime) {
  struct Case {
    const char* name;
    std::string utc;  // the clock
    std::vector<std::string> keys;
    std::string zone_line;
    std::string utc_line;
  };
  const Case cases[] = {
      {"the clock, a day ahead",
       "2026-07-15 23:30:00",
       {},
       "Seoul: Thu 16 Jul 2026 08:30",
       "UTC:   Wed 15 Jul 2026 23:30"},
      {"another zone reads the time shown as its own",
       "2026-07-15 23:30:00",
       {"K"},
       "UTC: Wed 15 Jul 2026 08:30",
       "UTC: Wed 15 Jul 2026 08:30"},
      {"a time typed",
       "2026-07-15 23:30:00",
       {"7:05\r"},
       "Seoul: Thu 16 Jul 2026 07:05",
       "UTC:   Wed 15 Jul 2026 22:05"},
      {"a leap day",
       "2028-02-29 00:10:00",
       {},
       "Seoul: Tue 29 Feb 2028 09:10",
       "UTC:   Tue 29 Feb 2028 00:10"},
      {"a year's end",
       "2026-12-31 20:00:00",
       {},
       "Seoul: Fri 1 Jan 2027 05:00",
       "UTC:   Thu 31 Dec 2026 20:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuiltinScreen app("w", c.keys);
    app.console.set_clock(c.utc);
    app.RunToEnd();
    const auto fitted = [](const std::string& text) {
      return text + std::string(40 - text.size(), ' ');
    };
    EXPECT_EQ(app.console.Text(23, 40, 79), fitted(c.zone_line));
    EXPECT_EQ(app.console.Text(24, 40, 79), fitted(c.utc_line));
    EXPECT_EQ(app.console.Text(25, 37, 80), std::string(44, ' '));
  }
}

}  // namespace
}  // namespace varko
