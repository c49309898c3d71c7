#include "console/host.h"

#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace varko {

namespace {

// Whether the C library may read the user's own zone, as TZ names it: not where a FIFO
// or a device stands in its file's place, which it would wait on or read without end.
// (A name with no file is a zone rule, or UTC.)
bool UserZoneIsSafe() {
  const char* tz = std::getenv("TZ");
  std::string name = tz == nullptr ? "/etc/localtime" : tz;
  if (!name.empty() && name[0] == ':') name.erase(0, 1);
  if (name.empty()) return true;
  if (name[0] != '/') {
    const char* folder = std::getenv("TZDIR");
    name = std::string(folder != nullptr && *folder != '\0' ? folder : "/usr/share/zoneinfo") +
           "/" + name;
  }
  struct stat info;
  if (stat(name.c_str(), &info) != 0) return true;
  return !(S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) ||
           S_ISSOCK(info.st_mode));
}

// Pads to two places: 7 gives "07".
std::string TwoDigits(int n) {
  return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

}  // namespace

std::string HostDateText() {
  const time_t now = time(nullptr);
  tm t;
  // The zone is read from TZ again: world time leaves the C library at a place's. Where
  // the user's zone cannot be read safely, the date is UTC's, as the C library gives it
  // for a zone file it cannot read.
  if (UserZoneIsSafe()) {
    tzset();
    localtime_r(&now, &t);
  } else {
    gmtime_r(&now, &t);
  }
  return TwoDigits(t.tm_mon + 1) + "-" + TwoDigits(t.tm_mday) + "-" +
         std::to_string(t.tm_year + 1900);
}

std::string HostProgramPath() {
  char path[PATH_MAX];
  // readlink adds no terminating NUL, so its result bounds the string.
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  return std::string(path, static_cast<size_t>(length));
}

bool HostTmuxTakesClipboard() {
  const char* tmux = std::getenv("TMUX");
  if (tmux == nullptr || *tmux == '\0') return false;
  // The tmux of this session answers from its server; it reads nothing from the terminal.
  FILE* answer = popen("tmux show-options -gv set-clipboard </dev/null 2>/dev/null", "r");
  if (answer == nullptr) return false;
  char value[16] = {};
  // fgets keeps the newline; no output or any other value gives false.
  const bool on =
      std::fgets(value, sizeof value, answer) != nullptr && std::strcmp(value, "on\n") == 0;
  pclose(answer);
  return on;
}

}  // namespace varko
