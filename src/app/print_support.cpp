#include "app/print_support.h"

#include "app/command_line.h"
#include "app/kinds.h"
#include "app/startup.h"
#include "console/cp437.h"
#include "console/run_error.h"
#include "grid/category_grid.h"
#include "input/blanks.h"
#include "shared/data_files.h"

namespace varko {

namespace {

std::string UnitFileProblem(int code) {
  switch (code) {
    case kOutOfStringSpace:
      return "it is larger than 16 MB";
    case kBadFileMode:
    case kPathAccessError:
      return "it is not a regular file";
    case kPermissionDenied:
      return "permission denied";
    default:
      return "invalid unit file format";
  }
}

}  // namespace

std::string FromArgument(std::string_view argument) {
  return IsValidUtf8(argument) ? Utf8ToCp437(argument) : std::string(argument);
}

std::string Quoted(std::string_view argument) { return "'" + std::string(argument) + "'"; }

std::string Printed(std::string_view name) { return Cp437ToUtf8(TrimBlanks(name)); }

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : ", ") + text;
  return joined;
}

UnitCatalog LoadUnits(Console& console) {
  UnitCatalog units;
  Kinds().NameRows(units);
  const DataFiles files = DataFilesFor(console.ProgramPath());
  try {
    LoadUnitFile(console, files, units, [](int) {});
  } catch (const RunError& error) {
    const std::string path = files.DefinitionFile("UNT");
    if (error.code == kFileNotFound || error.code == kPathNotFound)
      throw Refusal{kDataFileStatus, "cannot find the unit file " + path};
    throw Refusal{kDataFileStatus,
                  "cannot read the unit file " + path + ": " + UnitFileProblem(error.code)};
  }
  return units;
}

int FindCategory(const UnitCatalog& units, const CategoryKinds& kinds, const std::string& word,
                 const std::string* value) {
  const std::string name = FromArgument(word);
  for (int row = kViewTablesRow + 1; value != nullptr && row < units.first_file_category; ++row) {
    if (kinds.Of(row)->AnswersTo(name, *value)) return row;
  }
  const int row = PreselectCategory(units, CommandTailOf(name));
  if (row == kViewTablesRow)
    throw CommandLineRefusal("no category matches " + Quoted(word) + " (varko --list shows them)");
  return row;
}

}  // namespace varko
