/*
 * Turns UTC instants into the wall-clock times and dates of a fixed table of zones, and a wall
 * time in one zone back into an instant. Going out, ZoneOffset picks an offset, LocalTimeAt adds
 * it and splits the sum into a day count and a minute of the day, and the text functions format
 * that pair. Coming back, InstantOfZoneTime subtracts an offset and tests the result against the
 * zone source. Zones are numbered from 1, so table lookups subtract one and callers must pass
 * 1..kZoneCount. No state is kept here between calls.
 */
#include "builtin/zone_times.h"

#include <string>
#include <string_view>

namespace varko {

namespace {

using std::chrono::hours;
using std::chrono::minutes;

constexpr long kMinutesPerDay = 24 * 60;
constexpr std::chrono::seconds kSecondsPerDay{24 * 60 * 60};

// Seconds since 1970-01-01 00:00 of a wall clock, as if it were UTC.
std::chrono::seconds WallSeconds(LocalTime time) {
  return time.day * kSecondsPerDay + minutes(time.minute);
}

char Digit(int n) { return static_cast<char>('0' + n); }

// Holds for 0..99 only, since each half must be a single digit.
std::string TwoDigits(long n) {
  return {Digit(static_cast<int>(n / 10)), Digit(static_cast<int>(n % 10))};
}

// Sunday comes first to match the weekday index worked out in DateTimeText.
constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

struct CivilDate {
  long year;
  int month;  // 1..12
  int day;    // 1..31
};

// The proleptic Gregorian date of a day counted from 1970-01-01 (H. Hinnant's
// civil_from_days).
CivilDate DateOfDay(long days) {
  // Counts from 0000-03-01 instead, so that a leap day falls at the end of its counted year.
  const long z = days + 719468;
  // Division truncates toward zero, so negative days are shifted first to get the floor; an era is
  // 400 years, or 146097 days.
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  // Takes the leap days out before dividing, giving a year of the era in 0..399. Day 0 has doe
  // 135080, so yoe is 134991 / 365 = 369.
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months run from March as 0 to February as 11. Day 0 has doy 306, so mp is 10, which becomes
  // January 1.
  const long mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February belong to the next calendar year: 369 + 1600 + 1 = 1970 for day 0.
  return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

}  // namespace

std::string DateTimeText(LocalTime time) {
  const CivilDate date = DateOfDay(time.day);
  // The second +7 and % 7 keep the index in 0..6 before 1970: day -5 gives -1, then 6, a Saturday.
  const long weekday = ((time.day + 4) % 7 + 7) % 7;  // 1970-01-01 was a Thursday
  return std::string(kWeekdays[weekday]) + " " + std::to_string(date.day) + " " +
         kMonths[date.month - 1] + " " + std::to_string(date.year) + " " +
         TwoDigits(time.minute / 60) + ":" + TwoDigits(time.minute % 60);
}

// Without a slash, rfind gives npos and adding 1 wraps to 0, so "UTC" is kept whole.
std::string PlaceCity(std::string_view place) {
  std::string city(place.substr(place.rfind('/') + 1));
  for (char& ch : city) {
    if (ch == '_') ch = ' ';
  }
  return city;
}

// A row whose text names a zone follows it; any other row the place among those it names
// whose standard offset is the row's of old (its whole hours from row 1), else the first.
const std::array<Zone, kZoneCount> kZones = {{
    {"Korea, Japan", "Asia/Seoul", hours(9), "Seoul, Busan, Tokyo, Osaka"},
    {"China, Hongkong, Philippiness", "Asia/Shanghai", hours(8),
     "Beijing, Shanghai, Hong Kong, Manila, Taipei"},
    {"Thailand, Indonesia, Malysia", "Asia/Bangkok", hours(7), "Bangkok, Jakarta, Hanoi"},
    {"Burma", "Asia/Yangon", hours(6) + minutes(30), "Yangon, Rangoon"},
    {"Srilanka, India, Nepal", "Asia/Colombo", hours(5) + minutes(30),
     "Colombo, Delhi, New Delhi, Mumbai, Kolkata"},
    {"Afganistan", "Asia/Kabul", hours(4) + minutes(30), "Kabul"},
    {"Iraq, Kenya, Iran, Kuwait", "Asia/Baghdad", hours(3), "Baghdad, Nairobi, Riyadh"},
    {"Finland, Eqypt, Turkey, Israel", "Europe/Helsinki", hours(2),
     "Helsinki, Athens, Kyiv, Bucharest"},
    {"France, Germany, Itary, Sweden", "Europe/Paris", hours(1),
     "Paris, Berlin, Rome, Madrid, Stockholm, Amsterdam, Brussels, Vienna"},
    {"U.K., Switzerland, Denmark", "Europe/Zurich", hours(1), "Zurich, Geneva, Copenhagen"},
    {"(G.M.T.) Spain, Morocco", "UTC", hours(0), "Reykjavik"},
    {"Argentina, Brazil", "America/Argentina/Buenos_Aires", hours(-3),
     "Buenos Aires, Sao Paulo, Rio de Janeiro"},
    {"(A.S.T.) Puerto-Rico, Uruguay", "America/Puerto_Rico", hours(-4), "San Juan, Santo Domingo"},
    {"(E.S.T.) Washington, N.Y.", "America/New_York", hours(-5),
     "New York, Washington, Boston, Miami, Toronto"},
    {"(C.S.T.) Chicago, Mexico", "America/Chicago", hours(-6),
     "Chicago, Houston, Dallas, Winnipeg"},
    {"(M.S.T.) Denver, Wester-Mexico", "America/Denver", hours(-7),
     "Denver, Calgary, Salt Lake City"},
    {"(P.S.T.) SanFran.,Vancouver,L.A.", "America/Los_Angeles", hours(-8),
     "Los Angeles, San Francisco, Seattle, Vancouver, Las Vegas"},
    {"Alaska, Hawaii", "Pacific/Honolulu", hours(-10), "Honolulu"},
    {"New Zealand", "Pacific/Auckland", hours(12), "Auckland, Wellington"},
    {"Australia, Guam, Papua", "Australia/Sydney", hours(10), "Sydney, Melbourne, Canberra"},
}};

// Falls back to the row's standard offset both without a source and when the source has no answer
// for the place.
minutes ZoneOffset(ZoneSource* source, int zone, UtcInstant instant) {
  const Zone& row = kZones[zone - 1];
  if (source != nullptr) {
    if (std::optional<minutes> offset = source->OffsetAt(row.place, instant)) return *offset;
  }
  return row.standard_offset;
}

// Lists the same rows for which ZoneOffset falls back at this instant; a null source lists them
// all.
std::vector<int> ZonesWithoutData(ZoneSource* source, UtcInstant instant) {
  std::vector<int> zones;
  for (int zone = 1; zone <= kZoneCount; ++zone) {
    if (source == nullptr || !source->OffsetAt(kZones[zone - 1].place, instant))
      zones.push_back(zone);
  }
  return zones;
}

LocalTime LocalTimeAt(UtcInstant instant, minutes offset) {
  // Floors rather than truncates, so seconds before 1970 also round to the earlier minute.
  const long wall = std::chrono::floor<minutes>(instant.time_since_epoch() + offset).count();
  long day = wall / kMinutesPerDay;
  long minute = wall % kMinutesPerDay;
  // A negative remainder borrows a day: -30 gives day 0, minute -30, then day -1, minute 1410,
  // which is 23:30.
  if (minute < 0) {
    minute += kMinutesPerDay;
    --day;
  }
  return LocalTime{day, static_cast<int>(minute)};
}

// The time is placed on the zone's current date, so the result may lie before or after now.
UtcInstant InstantOfZoneTime(ZoneSource* source, int zone, int minute_of_day, UtcInstant now) {
  const long day = LocalTimeAt(now, ZoneOffset(source, zone, now)).day;
  const UtcInstant wall{WallSeconds(LocalTime{day, minute_of_day})};
  // The offsets a day either side: a reading is that wall time less an offset that is in
  // force at the instant it gives.
  const minutes before = ZoneOffset(source, zone, wall - kSecondsPerDay);
  const minutes after = ZoneOffset(source, zone, wall + kSecondsPerDay);
  const UtcInstant by_before = wall - before;
  const UtcInstant by_after = wall - after;
  const bool before_holds = ZoneOffset(source, zone, by_before) == before;
  const bool after_holds = ZoneOffset(source, zone, by_after) == after;
  // Both hold on an ordinary day, with equal results, and when an hour repeats, where the earlier
  // instant wins: 01:30 in New York as summer time ends is 05:30 UTC, not 06:30.
  if (before_holds && after_holds) return std::min(by_before, by_after);
  if (after_holds) return by_after;
  // Also reached when neither holds, for a time the clocks skip: 02:30 in New York as summer time
  // starts becomes 07:30 UTC, shown as 03:30.
  return by_before;
}

// The marker is a blank on the same day, so the text is six characters wide either way.
std::string ZoneTimeText(LocalTime time, long reference_day) {
  const char marker = time.day > reference_day ? '+' : time.day < reference_day ? '-' : ' ';
  const int h = time.minute / 60;
  const int m = time.minute % 60;
  const char text[] = {marker, Digit(h / 10), Digit(h % 10), ':', Digit(m / 10), Digit(m % 10)};
  return std::string(text, sizeof text);
}

// Day markers are relative to the reference zone's date: at 20:00 UTC in winter, with New York as
// reference, Seoul reads "+05:00".
ZoneTexts ZoneTextsAt(ZoneSource* source, UtcInstant instant, int reference_zone) {
  const long reference_day = LocalTimeAt(instant, ZoneOffset(source, reference_zone, instant)).day;
  ZoneTexts texts;
  for (int zone = 1; zone <= kZoneCount; ++zone) {
    texts[zone - 1] =
        ZoneTimeText(LocalTimeAt(instant, ZoneOffset(source, zone, instant)), reference_day);
  }
  return texts;
}

}  // namespace varko
