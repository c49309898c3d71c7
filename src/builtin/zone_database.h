// The system's time zone database (the zoneinfo files of tzdata) as a zone source, read by
// the C library's own reader: a place's offset at an instant is what localtime_r gives
// with TZ naming the place's file, the program's own TZ put back in the environment after
// (the user's own zone is never read here). Only a regular file that begins as a zone
// file does is handed to that reader, looked at before it is opened without waiting, so a
// FIFO, a device or a damaged file never holds the program up or ends it; a file that
// gives an offset no zone has (beyond -25 h .. +26 h) counts as damaged. Such a place,
// like a missing one, is unknown and not looked up again. Nothing is read before world
// time is first drawn, and each place keeps the offsets it gave lately.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "builtin/zone_times.h"

namespace varko {

inline constexpr char kSystemZoneFolder[] = "/usr/share/zoneinfo";

class TimeZoneDatabase : public ZoneSource {
 public:
  // The zone files are looked for in `folder` (a test gives one of its own).
  explicit TimeZoneDatabase(std::string folder = kSystemZoneFolder) : folder_(std::move(folder)) {}

  std::optional<std::chrono::minutes> OffsetAt(std::string_view place, UtcInstant instant) override;
  std::string Folder() const override { return folder_; }

 private:
  struct Place {
    std::string path;  // its file; empty once it is unknown
    // The offsets it gave lately: a screen asks for the same instants pass after pass.
    std::map<UtcInstant, std::chrono::minutes> offsets;
  };

  std::string folder_;
  std::map<std::string, Place, std::less<>> places_;
};

}  // namespace varko
