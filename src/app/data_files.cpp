/*
 * Chooses the paths of the data and report files from the environment and the program base. The
 * user's copy is looked for afresh at each call, and only a regular file counts, so a directory of
 * that name is passed over.
 */
#include "app/data_files.h"

#include <sys/stat.h>

#include <cstdlib>

namespace varko {

namespace {

bool IsRegularFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string UserConfigDir() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // A value that does not start with a slash is ignored, and HOME decides.
  if (xdg != nullptr && *xdg == '/') return std::string(xdg) + "/varko/";
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return std::string(home) + "/.config/varko/";
  return {};
}

std::string BaseName(const std::string& base) {
  size_t slash = base.rfind('/');
  return slash == std::string::npos ? base : base.substr(slash + 1);
}

}  // namespace

std::string DataFilePath(const AppState& state, std::string_view extension) {
  std::string dir = UserConfigDir();
  if (!dir.empty()) {
    std::string own = dir + BaseName(state.program_base) + std::string(extension);
    if (IsRegularFile(own)) return own;
  }
  // Returned without a look at the disk, so the file may not exist.
  return state.program_base + std::string(extension);
}

std::string ReportFilePath(const AppState& state) { return BaseName(state.program_base) + "OUT"; }

}  // namespace varko
