/*
 * Turns the program's own path into the place of its data files, then readies the console and the
 * shared parts for the first screen.
 */
#include "app/startup.h"

#include "input/characters.h"
#include "shared/screen_layout.h"

namespace varko {

std::string ProgramBaseOf(const std::string& program_path) {
  size_t slash = program_path.rfind('/');
  std::string dir = slash == std::string::npos ? "" : program_path.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? program_path : program_path.substr(slash + 1);
  // The dot is looked for in the file name alone, so dots in folder names stay: bin.d/varko.exe
  // gives bin.d/VARKO.
  size_t dot = name.find('.');
  if (dot != std::string::npos) name.erase(dot);
  return dir + UpperCase(name) + ".";
}

DataFiles DataFilesFor(const std::string& program_path) {
  return DataFiles(ProgramBaseOf(program_path), VARKO_DATA_DIR);
}

void RunStartUp(Console& console, AppParts& parts) {
  parts.files = DataFilesFor(console.ProgramPath());
  parts.settings.colors = MakeColorScheme(console.IsColorDisplay());
  console.ClearNumLock();
  console.MouseReset();
  console.MouseSetPosition(kMouseStartX, kMouseStartY);
  parts.kinds.NameRows(parts.units);
}

}  // namespace varko
