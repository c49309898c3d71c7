// Helpers for the screen tests: a temporary folder with fixture files, and the whole
// program run on a ScriptConsole in it.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/app.h"
#include "app/kinds.h"
#include "console/script_console.h"
#include "temp_dir.h"

namespace varko::testing {

// The grid's row of the unit file's first category, after the built-in kinds' rows (a test
// that names a file category by its row counts from here); its cell is on screen row
// FirstFileRow() + 2.
inline int FirstFileRow() {
  const Kinds kinds;
  UnitCatalog catalog;
  kinds.NameRows(catalog);
  return catalog.first_file_category;
}

// The program in a temporary folder: the program file is <dir>/varko, so its data files
// are <dir>/VARKO.UNT and <dir>/VARKO.TBL, and the report goes to the current directory,
// which the fixture also sets to the folder.
class AppFixture {
 public:
  AppFixture() : old_cwd_(std::filesystem::current_path()) {
    console.set_program_path(dir.File("varko"));
    setenv("XDG_CONFIG_HOME", dir.File("config").c_str(), 1);
    std::filesystem::current_path(dir.path());
  }
  ~AppFixture() { std::filesystem::current_path(old_cwd_); }

  void WriteUnits(const std::string& content) const { dir.Write("VARKO.UNT", content); }
  void WriteTables(const std::string& content) const { dir.Write("VARKO.TBL", content); }

  // Runs the program until it ends (exit status) or the script runs out of input (-1).
  int Run() {
    try {
      return RunApp(console, parts);
    } catch (const ScriptEnd&) {
      return -1;
    }
  }

  TempDir dir;
  ScriptConsole console;
  AppParts parts;

 private:
  std::filesystem::path old_cwd_;
};

}  // namespace varko::testing
