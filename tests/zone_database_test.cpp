#include "builtin/zone_database.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "temp_dir.h"

namespace varko {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using testing::TempDir;

// 2026-12-23 12:06 and 2026-07-15 12:06 UTC.
const UtcInstant kDecember{std::chrono::seconds(1798027560)};
const UtcInstant kJuly{std::chrono::seconds(1784117160)};

std::string SystemZoneFile(const std::string& place) {
  std::ifstream in(std::string(kSystemZoneFolder) + "/" + place, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct FileCase {
  const char* name;
  // Makes the place's file "Test/Zone" in the folder.
  std::function<void(const TempDir&)> make;
};

// A file the C library's reader cannot use, or must not be given, is no zone: the place is
// unknown (its row keeps its standard offset), never UTC, and nothing waits or ends.
TEST(TimeZoneDatabase, DamagedFilesAreUnknown) {
  const std::string zurich = SystemZoneFile("Europe/Zurich");
  ASSERT_EQ(zurich.substr(0, 4), "TZif");
  std::string flipped = zurich;
  flipped[35] = static_cast<char>(flipped[35] ^ 0x80);  // a count of the header
  std::string random = "TZif2";
  unsigned seed = 17;
  for (int i = 0; i < 2000; ++i) random += static_cast<char>(rand_r(&seed));
  const FileCase cases[] = {
      {"random bytes after the magic", [&](const TempDir& d) { d.Write("Test/Zone", random); }},
      {"one bit of the header flipped", [&](const TempDir& d) { d.Write("Test/Zone", flipped); }},
      {"cut short", [&](const TempDir& d) { d.Write("Test/Zone", zurich.substr(0, 60)); }},
      {"empty", [](const TempDir& d) { d.Write("Test/Zone", ""); }},
      {"text", [](const TempDir& d) { d.Write("Test/Zone", "CET-1CEST,M3.5.0,M10.5.0/3\n"); }},
      {"a link to /dev/zero",
       [](const TempDir& d) { std::filesystem::create_symlink("/dev/zero", d.File("Test/Zone")); }},
      {"a folder",
       [](const TempDir& d) { std::filesystem::create_directory(d.File("Test/Zone")); }},
      {"missing", [](const TempDir&) {}},
  };
  for (const FileCase& c : cases) {
    TempDir folder;
    std::filesystem::create_directory(folder.File("Test"));
    c.make(folder);
    TimeZoneDatabase database(folder.path());
    EXPECT_FALSE(database.OffsetAt("Test/Zone", kDecember)) << c.name;
    EXPECT_FALSE(database.OffsetAt("Test/Zone", kJuly)) << c.name;
  }
  // The same folder with the whole file: read, summer time too.
  TempDir folder;
  std::filesystem::create_directory(folder.File("Test"));
  folder.Write("Test/Zone", zurich);
  TimeZoneDatabase database(folder.path());
  EXPECT_EQ(database.OffsetAt("Test/Zone", kDecember), hours(1));
  EXPECT_EQ(database.OffsetAt("Test/Zone", kJuly), hours(2));
}

// What stands in a place's file's stead is looked at before it is opened: a FIFO (as a
// device) is never opened, so no one waiting on it is woken or held up.
TEST(TimeZoneDatabase, NoFifoIsOpened) {
  TempDir folder;
  ASSERT_EQ(mkfifo(folder.File("Zone").c_str(), 0644), 0);
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, folder.File("Zone").c_str(), IN_OPEN), 0);
  TimeZoneDatabase database(folder.path());
  EXPECT_FALSE(database.OffsetAt("Zone", kJuly));
  char events[4096];
  EXPECT_LT(read(watch, events, sizeof events), 0) << "the FIFO was opened";
  close(watch);
}

// A place whose file turns bad is unknown from then on, even once the file is whole again.
TEST(TimeZoneDatabase, APlaceFoundUnusableStaysUnknown) {
  const std::string zurich = SystemZoneFile("Europe/Zurich");
  TempDir folder;
  folder.Write("Zone", zurich);
  folder.Write("Other", zurich);
  TimeZoneDatabase database(folder.path());
  EXPECT_EQ(database.OffsetAt("Zone", kDecember), hours(1));
  folder.Write("Zone", "TZif" + std::string(100, 'x'));
  // Another place between, as a screen reads them, so the C library reads the file again.
  EXPECT_EQ(database.OffsetAt("Other", kJuly), hours(2));
  EXPECT_FALSE(database.OffsetAt("Zone", kJuly));
  folder.Write("Zone", zurich);
  EXPECT_FALSE(database.OffsetAt("Zone", kJuly + hours(1)));
  EXPECT_FALSE(database.OffsetAt("Zone", kDecember));
}

// The program's own TZ, set or not, is as it was after each look-up, and the C library's
// local time follows it again once it reads TZ anew (as the date does).
TEST(TimeZoneDatabase, TheProgramsOwnTzIsPutBack) {
  const char* own = std::getenv("TZ");
  const std::string saved = own != nullptr ? own : "";
  for (const char* tz : {"Asia/Kolkata", ""}) {
    SCOPED_TRACE(tz);
    if (*tz != '\0') {
      setenv("TZ", tz, 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
    TimeZoneDatabase database;
    EXPECT_EQ(database.OffsetAt("America/New_York", kDecember), hours(-5));
    EXPECT_EQ(database.OffsetAt("Asia/Kathmandu", kJuly), hours(5) + minutes(45));
    EXPECT_FALSE(database.OffsetAt("Atlantis/Capital", kJuly));
    const char* now = std::getenv("TZ");
    if (*tz != '\0') {
      ASSERT_NE(now, nullptr);
      EXPECT_STREQ(now, tz);
      const std::time_t t = kDecember.time_since_epoch().count();
      std::tm local{};
      tzset();
      localtime_r(&t, &local);
      EXPECT_EQ(local.tm_gmtoff, 5 * 3600 + 30 * 60);
    } else {
      EXPECT_EQ(now, nullptr);
    }
  }
  if (own != nullptr) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace
}  // namespace varko
