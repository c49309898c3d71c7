#include "builtin/zone_times.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "builtin/zone_database.h"

namespace varko {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

// "yyyy-mm-dd hh:mm" in UTC.
UtcInstant Utc(const std::string& text) {
  std::tm t{};
  t.tm_year = std::stoi(text.substr(0, 4)) - 1900;
  t.tm_mon = std::stoi(text.substr(5, 2)) - 1;
  t.tm_mday = std::stoi(text.substr(8, 2));
  t.tm_hour = std::stoi(text.substr(11, 2));
  t.tm_min = std::stoi(text.substr(14, 2));
  return UtcInstant{std::chrono::seconds(timegm(&t))};
}

// Every row's time at the instant row `zone` reads `minute_of_day` on its date at `now`,
// its day against row `zone`'s: what the screen shows for a typed time.
ZoneTexts TypedZoneTexts(ZoneSource* source, int zone, int minute_of_day, UtcInstant now) {
  return ZoneTextsAt(source, InstantOfZoneTime(source, zone, minute_of_day, now), zone);
}

// The 20 six-character texts, row 1 first, written one after the other.
ZoneTexts Rows(const std::string& texts) {
  ZoneTexts rows;
  for (int i = 0; i < kZoneCount; ++i) rows[i] = texts.substr(static_cast<size_t>(i) * 6, 6);
  return rows;
}

void ExpectRows(const ZoneTexts& shown, const std::string& expected, const std::string& what) {
  const ZoneTexts rows = Rows(expected);
  for (int i = 0; i < kZoneCount; ++i) {
    EXPECT_EQ(shown[i], rows[i]) << what << ", row " << i + 1 << " " << kZones[i].place;
  }
}

struct ClockCase {
  const char* utc;
  const char* rows;
};

// Expected texts as `TZ=<place> date` shows the instant, the day against Seoul's.
TEST(ZoneTextsAt, EveryRowFollowsItsPlaceWithSummerTime) {
  const ClockCase cases[] = {
      {"2026-12-23 12:06",
       " 21:06 20:06 19:06 18:36 17:36 16:36 15:06 14:06 13:06 13:06"
       " 12:06 09:06 08:06 07:06 06:06 05:06 04:06 02:06+01:06 23:06"},
      {"2026-07-15 12:06",
       " 21:06 20:06 19:06 18:36 17:36 16:36 15:06 15:06 14:06 14:06"
       " 12:06 09:06 08:06 08:06 07:06 06:06 05:06 02:06+00:06 22:06"},
      // Just before midnight UTC: Seoul is in the next day already.
      {"2026-12-23 23:59",
       " 08:59 07:59 06:59 06:29 05:29 04:29 02:59 01:59 00:59 00:59"
       "-23:59-20:59-19:59-18:59-17:59-16:59-15:59-13:59 12:59 10:59"},
      {"2026-07-15 23:59",
       " 08:59 07:59 06:59 06:29 05:29 04:29 02:59 02:59 01:59 01:59"
       "-23:59-20:59-19:59-19:59-18:59-17:59-16:59-13:59 11:59 09:59"},
      // Europe's clocks go forward at 01:00 UTC, and back at 01:00 UTC.
      {"2026-03-29 00:59",
       " 09:59 08:59 07:59 07:29 06:29 05:29 03:59 02:59 01:59 01:59"
       " 00:59-21:59-20:59-20:59-19:59-18:59-17:59-14:59 13:59 11:59"},
      {"2026-03-29 01:00",
       " 10:00 09:00 08:00 07:30 06:30 05:30 04:00 04:00 03:00 03:00"
       " 01:00-22:00-21:00-21:00-20:00-19:00-18:00-15:00 14:00 12:00"},
      {"2026-10-25 00:59",
       " 09:59 08:59 07:59 07:29 06:29 05:29 03:59 03:59 02:59 02:59"
       " 00:59-21:59-20:59-20:59-19:59-18:59-17:59-14:59 13:59 11:59"},
      {"2026-10-25 01:00",
       " 10:00 09:00 08:00 07:30 06:30 05:30 04:00 03:00 02:00 02:00"
       " 01:00-22:00-21:00-21:00-20:00-19:00-18:00-15:00 14:00 12:00"},
      // The US clocks change at 02:00 local time, New York first.
      {"2026-03-08 06:59",
       " 15:59 14:59 13:59 13:29 12:29 11:29 09:59 08:59 07:59 07:59"
       " 06:59 03:59 02:59 01:59 00:59-23:59-22:59-20:59 19:59 17:59"},
      {"2026-03-08 07:00",
       " 16:00 15:00 14:00 13:30 12:30 11:30 10:00 09:00 08:00 08:00"
       " 07:00 04:00 03:00 03:00 01:00 00:00-23:00-21:00 20:00 18:00"},
      {"2026-11-01 05:59",
       " 14:59 13:59 12:59 12:29 11:29 10:29 08:59 07:59 06:59 06:59"
       " 05:59 02:59 01:59 01:59 00:59-23:59-22:59-19:59 18:59 16:59"},
      {"2026-11-01 06:00",
       " 15:00 14:00 13:00 12:30 11:30 10:30 09:00 08:00 07:00 07:00"
       " 06:00 03:00 02:00 01:00 01:00 00:00-23:00-20:00 19:00 17:00"},
  };
  TimeZoneDatabase database;
  for (const ClockCase& c : cases) ExpectRows(ZoneTextsAt(&database, Utc(c.utc), 1), c.rows, c.utc);
}

// Without a database every row keeps its place's standard offset, in July too.
TEST(ZoneTextsAt, StandardOffsetsWithoutADatabase) {
  const char* december =
      " 21:06 20:06 19:06 18:36 17:36 16:36 15:06 14:06 13:06 13:06"
      " 12:06 09:06 08:06 07:06 06:06 05:06 04:06 02:06+00:06 22:06";
  ExpectRows(ZoneTextsAt(nullptr, Utc("2026-12-23 12:06"), 1), december, "December");
  ExpectRows(ZoneTextsAt(nullptr, Utc("2026-07-15 12:06"), 1), december, "July");
}

// A source that knows one place: that row follows it, every other row falls back.
class ZurichOnly : public ZoneSource {
 public:
  std::optional<minutes> OffsetAt(std::string_view place, UtcInstant) override {
    asked.emplace_back(place);
    if (place == "Europe/Zurich") return hours(2);
    return std::nullopt;
  }
  std::vector<std::string> asked;
};

TEST(ZoneTextsAt, EachRowFallsBackOnItsOwn) {
  ZurichOnly source;
  const ZoneTexts rows = ZoneTextsAt(&source, Utc("2026-12-23 12:06"), 1);
  EXPECT_EQ(rows[9], " 14:06");
  EXPECT_EQ(rows[10], " 12:06");
  EXPECT_EQ(rows[3], " 18:36");
  EXPECT_NE(std::find(source.asked.begin(), source.asked.end(), "Pacific/Auckland"),
            source.asked.end());
}

TEST(ZonesWithoutData, TheRowsThatKeepTheirStandardOffset) {
  ZurichOnly source;
  std::vector<int> all_but_10;
  for (int zone = 1; zone <= kZoneCount; ++zone) {
    if (zone != 10) all_but_10.push_back(zone);
  }
  EXPECT_EQ(ZonesWithoutData(&source, Utc("2026-12-23 12:06")), all_but_10);
  EXPECT_EQ(ZonesWithoutData(nullptr, Utc("2026-12-23 12:06")).size(), 20u);
  TimeZoneDatabase database;
  EXPECT_EQ(ZonesWithoutData(&database, Utc("2026-12-23 12:06")), std::vector<int>{});
}

struct TypedCase {
  const char* now;
  int zone;
  int minute_of_day;
  std::vector<std::pair<int, const char*>> rows;  // row, text
};

// The typed time is the zone's own time on its date at `now`; the other rows show that
// instant, each day against the zone's (expectations as `TZ=<place> date` shows them).
TEST(TypedZoneTexts, TheZonesTimeTodayInEveryRow) {
  const TypedCase cases[] = {
      // Colombo is half an hour off the hour.
      {"2026-12-23 12:06",
       5,
       12 * 60,
       {{5, " 12:00"},
        {1, " 15:30"},
        {10, " 07:30"},
        {14, " 01:30"},
        {18, "-20:30"},
        {19, " 19:30"},
        {20, " 17:30"}}},
      // Auckland is in the next day: the time is its 24 December.
      {"2026-12-23 23:59",
       19,
       12 * 60,
       {{19, " 12:00"}, {1, " 08:00"}, {5, " 04:30"}, {10, " 00:00"}, {18, "-13:00"}}},
      // 02:30 does not come in New York that night: it is 03:30 summer time.
      {"2026-03-08 12:00", 14, 2 * 60 + 30, {{14, " 03:30"}, {10, " 08:30"}, {15, " 01:30"}}},
      // 01:30 comes twice: the first, still summer time.
      {"2026-11-01 12:00", 14, 60 + 30, {{14, " 01:30"}, {10, " 06:30"}, {15, " 00:30"}}},
      {"2026-07-15 12:06", 11, 12 * 60, {{11, " 12:00"}, {10, " 14:00"}, {14, " 08:00"}}},
  };
  TimeZoneDatabase database;
  for (const TypedCase& c : cases) {
    const ZoneTexts shown = TypedZoneTexts(&database, c.zone, c.minute_of_day, Utc(c.now));
    for (const auto& [row, text] : c.rows) {
      EXPECT_EQ(shown[row - 1], text) << c.now << " zone " << c.zone << " row " << row;
    }
  }
}

TEST(TypedZoneTexts, StandardOffsetsWithoutADatabase) {
  const ZoneTexts shown = TypedZoneTexts(nullptr, 14, 12 * 60, Utc("2026-07-15 12:06"));
  EXPECT_EQ(shown[13], " 12:00");
  EXPECT_EQ(shown[10], " 17:00");
  EXPECT_EQ(shown[3], " 23:30");
  EXPECT_EQ(shown[18], "+05:00");
}

TEST(TimeZoneDatabase, UnknownPlaceHasNoOffset) {
  TimeZoneDatabase database;
  EXPECT_FALSE(database.OffsetAt("Atlantis/Capital", Utc("2026-12-23 12:06")));
  EXPECT_FALSE(database.OffsetAt("Atlantis/Capital", Utc("2026-12-23 12:06")));
  EXPECT_EQ(database.OffsetAt("Asia/Kathmandu", Utc("2026-12-23 12:06")), hours(5) + minutes(45));
}

TEST(LocalTimeAt, DayAndMinuteEitherSideOfTheEpoch) {
  struct Case {
    const char* utc;
    int offset_minutes;
    long day;
    int minute;
  } cases[] = {
      {"1970-01-01 00:00", 0, 0, 0},
      {"1970-01-01 00:00", -30, -1, 1410},
      {"1969-12-31 23:59", 0, -1, 1439},
      {"2026-12-23 23:59", 13 * 60, 20811, 779},
      {"2026-12-23 12:06", -9 * 60, 20810, 186},
  };
  for (const Case& c : cases) {
    const LocalTime time = LocalTimeAt(Utc(c.utc), minutes(c.offset_minutes));
    EXPECT_EQ(time.day, c.day) << c.utc << " " << c.offset_minutes;
    EXPECT_EQ(time.minute, c.minute) << c.utc << " " << c.offset_minutes;
  }
}

}  // namespace
}  // namespace varko
