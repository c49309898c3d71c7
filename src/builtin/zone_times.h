// The local times of the world time rows' places at an instant: each row is one place of
// the time zone database, and its offset from UTC is the one in force at that instant
// (summer time, half and quarter hours). Where no database knows the place, the row
// keeps the place's standard offset all year.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varko {

using UtcInstant = std::chrono::time_point<std::chrono::system_clock, std::chrono::seconds>;

constexpr int kZoneCount = 20;

// A row: its text, its place's name in the time zone database and the place's standard
// offset from UTC.
struct Zone {
  const char* text;
  const char* place;
  std::chrono::minutes standard_offset;
  // Cities that keep the place's time all year (its rules of summer time too), by which
  // the row is named besides its text: Tokyo keeps Seoul's time, London no row's.
  const char* cities;
};

// Row 1 first.
extern const std::array<Zone, kZoneCount> kZones;

// Where the offsets in force come from.
class ZoneSource {
 public:
  virtual ~ZoneSource() = default;
  // The offset from UTC in force in the place at the instant; none when the place is
  // unknown or its data cannot be read.
  virtual std::optional<std::chrono::minutes> OffsetAt(std::string_view place,
                                                       UtcInstant instant) = 0;
  // Where the source looks for its places, for a message that finds none; "" when it has
  // no such place.
  virtual std::string Folder() const { return {}; }
};

// A wall-clock reading: the day (counted from 1970-01-01) and the minute of that day.
struct LocalTime {
  long day = 0;
  int minute = 0;  // 0..1439
};

// The offset of row `zone` (1-based) at the instant: the source's, else the standard one.
// `source` may be null: no database.
std::chrono::minutes ZoneOffset(ZoneSource* source, int zone, UtcInstant instant);

// The rows that keep their standard offset at the instant, for want of their place's data.
std::vector<int> ZonesWithoutData(ZoneSource* source, UtcInstant instant);

LocalTime LocalTimeAt(UtcInstant instant, std::chrono::minutes offset);

// The instant at which row `zone` reads `minute_of_day` on the date it has at `now`. A
// reading that comes twice (clocks put back) is the first; one that a change of the clocks
// skips is read with the offset in force before the change.
UtcInstant InstantOfZoneTime(ZoneSource* source, int zone, int minute_of_day, UtcInstant now);

// A day marker (" " on `reference_day`, "+" after it, "-" before it) and hh:mm:
// [ 09:30], [+00:15], [-22:45].
std::string ZoneTimeText(LocalTime time, long reference_day);

// The reading's weekday, date and time: [Thu 16 Jul 2026 08:30].
std::string DateTimeText(LocalTime time);

// The city of a place of the database, as people write it: "Asia/Seoul" is Seoul,
// "America/Argentina/Buenos_Aires" Buenos Aires.
std::string PlaceCity(std::string_view place);

// Row i's text is element i - 1.
using ZoneTexts = std::array<std::string, kZoneCount>;

// Every row's time at the instant, its day against row `reference_zone`'s.
ZoneTexts ZoneTextsAt(ZoneSource* source, UtcInstant instant, int reference_zone);

}  // namespace varko
