#include "shared/data_files.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

namespace varko {

namespace {

// Whether the folder has the file: whatever stands under its name counts, a FIFO, a
// folder or a symbolic link to nothing among them (each refused when it is read, not
// passed over for the next place), and so does a folder that cannot be searched, whose
// file cannot be told absent. The name matches without regard to case, as the loaders
// open it.
bool HasFileAnyCase(const std::string& dir, const std::string& name) {
  struct stat info;
  if (lstat((dir + name).c_str(), &info) == 0) return true;
  if (errno != ENOENT && errno != ENOTDIR) return true;
  DIR* listing = opendir(dir.c_str());
  if (listing == nullptr) return false;
  bool found = false;
  while (dirent* entry = readdir(listing)) {
    if (strcasecmp(entry->d_name, name.c_str()) == 0) {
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
