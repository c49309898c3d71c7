#include "builtin/zone_times.h"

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

}  // namespace

// The zone a row's label names, else the first place it names.
const std::array<ZonePlace, kZoneCount> kZonePlaces = {{
    {"Asia/Seoul", hours(9)},
    {"Asia/Shanghai", hours(8)},
    {"Asia/Bangkok", hours(7)},
    {"Asia/Yangon", hours(6) + minutes(30)},
    {"Asia/Colombo", hours(5) + minutes(30)},
    {"Asia/Kabul", hours(4) + minutes(30)},
    {"Asia/Baghdad", hours(3)},
    {"Europe/Helsinki", hours(2)},
    {"Europe/Paris", hours(1)},
    {"Europe/London", hours(0)},
    {"UTC", hours(0)},
    {"America/Argentina/Buenos_Aires", hours(-3)},
    {"America/Puerto_Rico", hours(-4)},
    {"America/New_York", hours(-5)},
    {"America/Chicago", hours(-6)},
    {"America/Denver", hours(-7)},
    {"America/Los_Angeles", hours(-8)},
    {"America/Anchorage", hours(-9)},
    {"Pacific/Auckland", hours(12)},
    {"Australia/Sydney", hours(10)},
}};

minutes ZoneOffset(ZoneSource* source, int zone, UtcInstant instant) {
  const ZonePlace& place = kZonePlaces[zone - 1];
  if (source != nullptr) {
    if (std::optional<minutes> offset = source->OffsetAt(place.name, instant)) return *offset;
  }
  return place.standard_offset;
}

LocalTime LocalTimeAt(UtcInstant instant, minutes offset) {
  const long wall = std::chrono::floor<minutes>(instant.time_since_epoch() + offset).count();
  long day = wall / kMinutesPerDay;
  long minute = wall % kMinutesPerDay;
  if (minute < 0) {
    minute += kMinutesPerDay;
    --day;
  }
  return LocalTime{day, static_cast<int>(minute)};
}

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
  if (before_holds && after_holds) return std::min(by_before, by_after);
  if (after_holds) return by_after;
  return by_before;
}

std::string ZoneTimeText(LocalTime time, long reference_day) {
  const char marker = time.day > reference_day ? '+' : time.day < reference_day ? '-' : ' ';
  const int h = time.minute / 60;
  const int m = time.minute % 60;
  const char text[] = {marker, Digit(h / 10), Digit(h % 10), ':', Digit(m / 10), Digit(m % 10)};
  return std::string(text, sizeof text);
}

namespace {

ZoneTexts TextsAt(ZoneSource* source, UtcInstant instant, int reference_zone) {
  const long reference_day = LocalTimeAt(instant, ZoneOffset(source, reference_zone, instant)).day;
  ZoneTexts texts;
  for (int zone = 1; zone <= kZoneCount; ++zone) {
    texts[zone - 1] =
        ZoneTimeText(LocalTimeAt(instant, ZoneOffset(source, zone, instant)), reference_day);
  }
  return texts;
}

}  // namespace

ZoneTexts ClockZoneTexts(ZoneSource* source, UtcInstant now) { return TextsAt(source, now, 1); }

ZoneTexts TypedZoneTexts(ZoneSource* source, int zone, int minute_of_day, UtcInstant now) {
  return TextsAt(source, InstantOfZoneTime(source, zone, minute_of_day, now), zone);
}

}  // namespace varko
