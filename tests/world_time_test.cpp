#include "builtin/world_time.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "builtin_screen.h"
#include "case_name.h"
#include "console/run_error.h"

namespace varko {
namespace {

using testing::BuiltinScreen;

TEST(ZoneTimeText, DayMarkerTwoDigitHourAndMinutes) {
  struct Case {
    float hours;
    const char* minutes;
    const char* text;
  } cases[] = {
      {10, ":30", " 10:30"}, {9, ":30", " 09:30"},  {0, ":00", " 00:00"},
      {23, ":59", " 23:59"}, {-2, ":30", "-22:30"}, {-14, ":00", "-10:00"},
      {26, ":15", "+02:15"}, {24, ":15", "+00:15"}, {48, ":00", "+24:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(ZoneTimeText(c.hours, c.minutes), c.text) << c.hours;
}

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

TEST(ZoneOneTime, NineHoursAfterUtc) {
  const std::pair<const char*, const char*> cases[] = {
      {"01:30:00", "10:30"}, {"14:15:59", "23:15"}, {"20:00:00", "05:00"}, {"15:00:00", "00:00"}};
  for (const auto& [utc, zone_one] : cases) {
    EXPECT_EQ(TimeInputText(ZoneOneTime(utc)), zone_one) << utc;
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

// The UTC clock alone decides what the zones show.
TEST_P(WorldTimeClock, PreviewAndEnteredScreenShowEveryZonesTime) {
  const ClockCase& c = GetParam();
  for (bool open : {false, true}) {
    BuiltinScreen app("w", {}, open);
    app.console.set_utc_time(c.utc);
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
                  "01:30:00",
                  {{1, " 10:30"}, {2, " 09:30"}, {11, " 01:30"}, {12, "-22:30"}, {19, " 13:30"}}},
        ClockCase{"UTC 14:15", "14:15:00", {{19, "+02:15"}, {20, "+00:15"}}},
        ClockCase{"UTC 20:00", "20:00:00", {{1, " 05:00"}, {18, "-10:00"}}}),
    testing::CaseName());

TEST(WorldTimeScreen, ClickOnAZoneOpensWithThatZonesTime) {
  BuiltinScreen app("w", {}, /*open=*/false);
  app.console.set_utc_time("01:30:00");
  app.console.Mouse(0, 60, 13);
  app.console.Mouse(1, 60, 13);  // zone 11 of the preview
  app.RunToEnd();
  EXPECT_EQ(app.parts.conversion.selected_item, 11);
  EXPECT_EQ(ZoneText(app, 11), " 01:30 ");
  EXPECT_EQ(ZoneText(app, 1), " 10:30 ");
}

TEST(WorldTimeScreen, ZoneNamesCutTo32) {
  BuiltinScreen app("w", {}, false);
  app.RunToEnd();
  EXPECT_EQ(app.console.Text(3, 49, 80), "Korea, Japan" + std::string(20, ' '));
  EXPECT_EQ(app.console.Text(19, 49, 80), "(P.S.T.) SanFran.,Vancouver,L.A.");
  EXPECT_EQ(app.console.Text(22, 49, 60), "Australia, G");
  EXPECT_EQ(app.console.AttrAt(22, 49), 10);
  // Twenty zones: the letters A to T, nothing below them.
  EXPECT_EQ(app.console.Text(22, 37, 37), "T");
  EXPECT_EQ(app.console.Text(23, 37, 80), std::string(44, ' '));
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
        // Zone 11 (G.M.T.) is 9 hours behind zone 1.
        TypedCase{"zone 11 at 12:00",
                  {"k", "12:00\r"},
                  11,
                  {{11, " 12:00 "}, {1, " 21:00 "}, {19, "+00:00 "}, {18, " 02:00 "}}},
        TypedCase{
            "zone 1 at 7:30", {"7:30\r"}, 1, {{1, " 07:30 "}, {2, " 06:30 "}, {12, "-19:30 "}}},
        TypedCase{"zone 1 at 7", {"7\r"}, 1, {{1, " 07:00 "}, {20, " 08:00 "}}},
        // Moving the selection keeps the time, now read as the new zone's.
        TypedCase{"selection keeps the time", {"7:30\r", "b"}, 2, {{2, " 07:30 "}, {1, " 08:30 "}}},
        // Enter twice: the clock's time of the selected zone (UTC 01:30).
        TypedCase{
            "Enter twice gives the clock", {"3\r", "\r\r"}, 1, {{1, " 10:30 "}, {2, " 09:30 "}}},
        TypedCase{
            "Enter twice in zone 11", {"k", "3\r", "\r\r"}, 11, {{11, " 01:30 "}, {1, " 10:30 "}}},
        TypedCase{"Enter twice in zone 12", {"l", "\r\r"}, 12, {{12, " 22:30 "}, {1, "+10:30 "}}}),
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
  app.console.set_utc_time("01:30:00");
  app.console.QueueUtcTime("02:45:00");
  app.console.Key("\r");
  app.RunToEnd();
  EXPECT_EQ(ZoneText(app, 1), " 11:45 ");
  EXPECT_EQ(ZoneText(app, 2), " 10:45 ");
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
