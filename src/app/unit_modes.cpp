#include "app/unit_modes.h"

#include <limits>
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

// A checked file: its path, the shape of its walk and how many problems it has, its
// catalog when it loads, and the added categories that find no room (at their headers).
struct CheckedFile {
  std::string path;
  FileTrust trust = FileTrust::kAnyFile;
  UnitFileShape shape;
  int problems = 0;
  bool loads = true;
  UnitCatalog catalog;
  std::vector<UnitProblem> no_room;
};

// The first walk counts the problems only, so that nothing is printed of a file that
// cannot be read, and none is held: the second prints them as they come (PrintProblems).
// A file the program found by itself is read only where it is trusted, as the screen
// reads it; an empty file of added units adds nothing.
CheckedFile Check(const std::string& path, FileTrust trust, bool added_units) {
  CheckedFile file;
  file.path = path;
  file.trust = trust;
  Kinds().NameRows(file.catalog);
  const int room = file.catalog.FileCategoryRoom();
  try {
    TextReader lines = ReadTextFile(path, trust);
    if (added_units && lines.AtEndOfFile()) return file;
    file.shape = WalkUnitFile(lines, room, [&file](const UnitProblem&) { ++file.problems; });
  } catch (const RunError& error) {
    throw UnitFileError(error, path, room);
  }
  try {
    TextReader again = ReadTextFile(path, trust);
    LoadUnitCatalog(again, file.catalog, [](int) {});
  } catch (const RunError& error) {
    // Read, but refused by the loader: the check has said why.
    if (file.problems == 0 && file.shape.header_lines.empty())
      throw UnitFileError(error, path, room);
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
    added.no_room.push_back(
        {added.shape.header_lines[row - added.catalog.first_file_category],
         "no room for this category: the unit files hold at most " +
             std::to_string(merged.FileCategoryRoom()) +
             " categories together (a category of the same name replaces one, one with no "
             "units removes it)",
         false});
  }
  added.problems += static_cast<int>(added.no_room.size());
}

// Walks the file again and prints each problem as it is found, the room problems among
// them in the order of their lines.
void PrintProblems(const CheckedFile& file, std::ostream& out) {
  const std::string path = VisibleText(file.path);
  const auto print = [&](const UnitProblem& problem) {
    out << path << ':' << problem.line << ": " << Cp437ToUtf8(problem.message) << '\n';
  };
  size_t room_problem = 0;
  const auto print_room_problems_before = [&](int line) {
    for (; room_problem < file.no_room.size() && file.no_room[room_problem].line < line;
         ++room_problem)
      print(file.no_room[room_problem]);
  };
  const int room = file.catalog.FileCategoryRoom();
  try {
    TextReader lines = ReadTextFile(file.path, file.trust);
    WalkUnitFile(lines, room, [&](const UnitProblem& problem) {
      print_room_problems_before(problem.line);
      print(problem);
    });
  } catch (const RunError& error) {
    throw UnitFileError(error, file.path, room);
  }
  print_room_problems_before(std::numeric_limits<int>::max());
}

std::string Summary(const CheckedFile& file) {
  return VisibleText(file.path) + ": no problems (" +
         std::to_string(file.shape.header_lines.size()) + " categories, " +
         std::to_string(file.shape.units) + " units)\n";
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
  // Unit names are held in code page 437, so a UTF-8 word is converted before the search and the
  // hits are converted back for printing.
  const std::vector<UnitEntry> found =
      FindUnits(EveryUnit(units, kinds.table()), IsValidUtf8(word) ? Utf8ToCp437(word) : word);
  if (found.empty()) return {kNoUnitStatus, {}, "no unit's name holds " + QuotedText(word)};
  Printout printout;
  for (const UnitEntry& unit : found)
    printout.output += Cp437ToUtf8(units.CategoryName(unit.category) + "  " + unit.name) + "\n";
  return printout;
}

int RunCheck(Console& console, const CommandLine& line, std::ostream& out, std::ostream& err) {
  try {
    std::vector<CheckedFile> files;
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
    int status = 0;
    for (const CheckedFile& file : files) {
      if (file.problems == 0) {
        out << Summary(file);
        continue;
      }
      PrintProblems(file, out);
      status = kProblemStatus;
    }
    return status;
  } catch (const UnitFileError& error) {
    err << "varko: " << UnitFileRefusal(error) << '\n';
    return kProblemStatus;
  }
}

}  // namespace varko
