#include "shared/data_files.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstdlib>

namespace varko {

namespace {

// Whatever is there is the user's own file: a FIFO, a device or a folder in its place is
// refused as it would be beside the program, not passed over in silence.
bool Exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

// Whether dir holds a file of this name, without regard to case, as the loaders open it.
bool HasFileAnyCase(const std::string& dir, const std::string& name) {
  if (Exists(dir + name)) return true;
  DIR* listing = opendir(dir.c_str());
  if (listing == nullptr) return false;
  bool found = false;
  while (dirent* entry = readdir(listing)) {
    if (strcasecmp(entry->d_name, name.c_str()) == 0 && Exists(dir + entry->d_name)) {
      found = true;
      break;
    }
  }
  closedir(listing);
  return found;
}

std::string UserConfigDir() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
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

std::string DataFiles::DefinitionFile(std::string_view extension) const {
  const std::string name = BaseName(program_base_) + std::string(extension);
  const std::string beside =
      program_base_.substr(0, program_base_.size() - BaseName(program_base_).size());
  const std::string own = UserFile(extension);
  if (!own.empty()) return own;
  if (HasFileAnyCase(beside, name)) return beside + name;
  if (data_folder_.empty()) return beside + name;
  const std::string folder = data_folder_.back() == '/' ? data_folder_ : data_folder_ + "/";
  return folder + name;
}

std::string DataFiles::UserFile(std::string_view extension) const {
  const std::string name = BaseName(program_base_) + std::string(extension);
  const std::string dir = UserConfigDir();
  if (!dir.empty() && HasFileAnyCase(dir, name)) return dir + name;
  return {};
}

std::string DataFiles::ReportFile() const { return BaseName(program_base_) + "OUT"; }

}  // namespace varko
