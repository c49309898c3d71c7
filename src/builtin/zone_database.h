// The system's time zone database (the zoneinfo files of tzdata) as a zone source. It is
// read when first asked, so a run that never shows world time never touches it; a place
// it cannot find or read is remembered as unknown and not looked up again.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "builtin/zone_times.h"

namespace date {
class time_zone;
}

namespace varko {

class TimeZoneDatabase : public ZoneSource {
 public:
  std::optional<std::chrono::minutes> OffsetAt(std::string_view place, UtcInstant instant) override;

 private:
  // Null: the database does not have the place, or there is no database.
  std::map<std::string, const date::time_zone*, std::less<>> zones_;
};

}  // namespace varko
