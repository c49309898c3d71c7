#include "builtin/zone_database.h"

#include <date/tz.h>

#include <exception>

namespace varko {

std::optional<std::chrono::minutes> TimeZoneDatabase::OffsetAt(std::string_view place,
                                                               UtcInstant instant) {
  auto known = zones_.find(place);
  if (known == zones_.end()) {
    const date::time_zone* zone = nullptr;
    try {
      zone = date::locate_zone(place);
    } catch (const std::exception&) {
      // No zoneinfo folder, or no such place in it.
    }
    known = zones_.emplace(std::string(place), zone).first;
  }
  if (known->second == nullptr) return std::nullopt;
  try {
    return std::chrono::duration_cast<std::chrono::minutes>(
        known->second->get_info(instant).offset);
  } catch (const std::exception&) {
    // The place's file cannot be read.
    known->second = nullptr;
    return std::nullopt;
  }
}

}  // namespace varko
