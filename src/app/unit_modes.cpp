#include "app/unit_modes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/kinds.h"
#include "app/print_support.h"
#include "app/startup.h"
#include "app/unit_files.h"
#include "catalog/unit_check.h"
#include "catalog/unit_loader.h"
#include "catalog/unit_merge.h"
#include "catalog/unit_search.h"
#include "console/cp437.h"
#include "console/quoting.h"
#include "convert/unit_index.h"

namespace varko {

namespace {

constexpr int kProblemStatus = 1;
constexpr int kNoUnitStatus = 2;

DataFiles FilesOf(Console& console) { return DataFilesFor(console.ProgramPath()); }

// A checked file: its path, what the check found, and its catalog when it loads.
struct CheckedFile {
  std::string path;
  UnitFileCheck check;
  bool loads = true;
  UnitCatalog catalog;
};

// A file the program found by itself is read only where it is trusted, as the screen
// reads it; an empty file of added units adds nothing.
CheckedFile Check(const std::string& path, FileTrust trust, bool added_units) {
  CheckedFile file{path, {}, true, {}};
  Kinds().NameRows(file.catalog);
  try {
    TextReader lines = ReadTextFile(path, trust);
    if (added_units && lines.AtEndOfFile()) return file;
    file.check = CheckUnitFile(lines, file.catalog.FileCategoryRoom());
    TextReader again = ReadTextFile(path, trust);
    LoadUnitCatalog(again, file.catalog, [](int) {});
  } catch (const RunError& error) {
    // Read, but refused by the loader: the check has said why.
    if (file.check.problems.empty() && file.check.header_lines.empty())
      throw UnitFileError(error, path, file.catalog.FileCategoryRoom());
    file.loads = false;
  }
  return file;
}

// The added categories that find no room beside the unit file's, as problems at their
// headers.
void AddRoomProblems(const CheckedFile& unit_file, CheckedFile& added) {
  if (!unit_file.loads || !added.loads) return;
  UnitCatalog merged = unit_file.catalog;
  for (int row : AddUnits(merged, added.catalog)) {
    added.check.problems.push_back(
        {added.check.header_lines[row - added.catalog.first_file_category],
         "no room for this category: the grid holds " + std::to_string(merged.FileCategoryRoom()) +
             " file categories (a category of the same name replaces one, one with no units "
             "removes it)",
         false});
  }
  std::stable_sort(added.check.problems.begin(), added.check.problems.end(),
                   [](const UnitProblem& a, const UnitProblem& b) { return a.line < b.line; });
}

std::string Summary(const CheckedFile& file) {
  return VisibleText(file.path) + ": no problems (" +
         std::to_string(file.check.header_lines.size()) + " categories, " +
         std::to_string(file.check.units) + " units)\n";
}

}  // namespace

Printout RunFind(Console& console, const CommandLine& line) {
  // The catalog as the screen and the conversions load it.
  UnitCatalog units;
  try {
    units = LoadUnits(console);
  } catch (const Refusal& refusal) {
    return {refusal.status, {}, refusal.message};
  }
  const std::string& word = line.words[0];
  const Kinds kinds;
  const std::vector<UnitEntry> found =
      FindUnits(EveryUnit(units, kinds.table()), IsValidUtf8(word) ? Utf8ToCp437(word) : word);
  if (found.empty()) return {kNoUnitStatus, {}, "no unit's name holds " + QuotedText(word)};
  Printout printout;
  for (const UnitEntry& unit : found)
    printout.output += Cp437ToUtf8(units.CategoryName(unit.category) + "  " + unit.name) + "\n";
  return printout;
}

Printout RunCheck(Console& console, const CommandLine& line) {
  std::vector<CheckedFile> files;
  try {
    if (!line.words.empty()) {
      files.push_back(Check(line.words[0], FileTrust::kAnyFile, false));
    } else {
      const DataFiles data_files = FilesOf(console);
      files.push_back(Check(data_files.DefinitionFile("UNT"), FileTrust::kFoundFile, false));
      const std::string added = data_files.UserFile(kAddedUnitsExtension);
      if (!added.empty()) {
        files.push_back(Check(added, FileTrust::kFoundFile, true));
        AddRoomProblems(files[0], files[1]);
      }
    }
  } catch (const UnitFileError& error) {
    return {kProblemStatus, {}, UnitFileRefusal(error)};
  }
  Printout printout;
  for (const CheckedFile& file : files) {
    if (file.check.problems.empty()) printout.output += Summary(file);
    for (const UnitProblem& problem : file.check.problems) {
      printout.output += VisibleText(file.path) + ":" + std::to_string(problem.line) + ": " +
                         Cp437ToUtf8(problem.message) + "\n";
      printout.status = kProblemStatus;
    }
  }
  return printout;
}

}  // namespace varko
