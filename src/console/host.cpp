/*
 * Asks the system anew on each call for the date, the executable's path and tmux's clipboard
 * option, keeping no state.
 */
#include "console/host.h"

#include <time.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace varko {

namespace {

// Pads to two places: 7 gives "07".
std::string TwoDigits(int n) {
  return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

}  // namespace

std::string HostDateText() {
  const time_t now = time(nullptr);
  tm t;
  localtime_r(&now, &t);
  // tm_mon counts from 0 and tm_year from 1900, hence the additions.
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
