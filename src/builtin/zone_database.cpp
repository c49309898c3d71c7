#include "builtin/zone_database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

namespace varko {

namespace {

constexpr char kZoneFileMagic[] = "TZif";
constexpr size_t kMagicSize = sizeof kZoneFileMagic - 1;
// Zone files are a few kilobytes; anything much larger is no zone file.
constexpr off_t kLargestZoneFile = 1 << 20;
constexpr size_t kRememberedOffsets = 64;

// Whether the file may be given to the C library's reader, which opens and reads it
// blocking: a regular file, not too large, that begins with the zone files' magic. It is
// looked at before it is opened, so a device is never opened, and opened without
// waiting, so a FIFO put in its place meanwhile is never waited on.
bool IsZoneFile(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  char magic[kMagicSize];
  const bool ok = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                  status.st_size <= kLargestZoneFile &&
                  read(fd, magic, kMagicSize) == static_cast<ssize_t>(kMagicSize) &&
                  std::memcmp(magic, kZoneFileMagic, kMagicSize) == 0;
  close(fd);
  return ok;
}

// TZ set to a place while it lives; the program's own TZ (or none) back in the
// environment after. The C library's zone is left as the place's: it is read again from
// TZ only where the user's own zone is wanted (the date), so the user's zone file is never
// opened here, however many places are read. (Read again for the place it holds, the C
// library keeps what it read of that place's file.)
class PlaceTz {
 public:
  explicit PlaceTz(const std::string& tz) {
    if (const char* own = std::getenv("TZ")) own_ = own;
    setenv("TZ", tz.c_str(), 1);
    tzset();
  }
  ~PlaceTz() {
    if (own_) {
      setenv("TZ", own_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
  }
  PlaceTz(const PlaceTz&) = delete;
  PlaceTz& operator=(const PlaceTz&) = delete;

 private:
  std::optional<std::string> own_;
};

// An offset no zone has: RFC 8536 keeps them within -25 h .. +26 h (exclusive).
bool IsSaneOffset(long seconds) { return seconds > -25 * 3600 && seconds < 26 * 3600; }

// The offset in force at the instant under the place's TZ. The reader takes a file it
// cannot use as UTC without a zone name: none then; a file that gives an offset no zone
// has is as damaged.
std::optional<std::chrono::minutes> ReadOffset(const std::string& tz, UtcInstant instant) {
  const PlaceTz scoped(tz);
  const std::time_t t = instant.time_since_epoch().count();
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr || local.tm_zone == nullptr || local.tm_zone[0] == '\0' ||
      !IsSaneOffset(local.tm_gmtoff))
    return std::nullopt;
  return std::chrono::floor<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

}  // namespace

std::optional<std::chrono::minutes> TimeZoneDatabase::OffsetAt(std::string_view place,
                                                               UtcInstant instant) {
  auto known = places_.find(place);
  if (known == places_.end())
    known =
        places_.emplace(std::string(place), Place{folder_ + "/" + std::string(place), {}}).first;
  Place& entry = known->second;
  if (entry.path.empty()) return std::nullopt;
  if (auto remembered = entry.offsets.find(instant); remembered != entry.offsets.end())
    return remembered->second;
  // Checked at every read: the reader opens the file again each time.
  std::optional<std::chrono::minutes> offset;
  if (IsZoneFile(entry.path)) offset = ReadOffset(":" + entry.path, instant);
  if (!offset) {
    entry.path.clear();
    return std::nullopt;
  }
  if (entry.offsets.size() >= kRememberedOffsets) entry.offsets.clear();
  entry.offsets.emplace(instant, *offset);
  return offset;
}

}  // namespace varko
