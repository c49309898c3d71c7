#include "app/print_support.h"

#include "app/command_line.h"
#include "app/kinds.h"
#include "app/startup.h"
#include "catalog/unit_loader.h"
#include "console/cp437.h"
#include "console/quoting.h"
#include "console/run_error.h"
#include "grid/category_grid.h"
#include "input/blanks.h"
#include "input/characters.h"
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

std::string Quoted(std::string_view argument) { return QuotedText(argument); }

std::string Printed(std::string_view name) { return Cp437ToUtf8(TrimBlanks(name)); }

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : ", ") + text;
  return joined;
}

UnitCatalog LoadUnits(Console& console) {
  UnitCatalog units;
  NameBuiltInCategories(units);
  const std::string path = DataFilesFor(console.ProgramPath()).DefinitionFile("UNT");
  try {
    TextReader file = console.OpenForReading(path);
    LoadUnitCatalog(file, units, [](int) {});
  } catch (const RunError& error) {
    if (error.code == kFileNotFound || error.code == kPathNotFound)
      throw Refusal{kDataFileStatus, "cannot find the unit file " + VisibleText(path)};
    throw Refusal{kDataFileStatus, "cannot read the unit file " + VisibleText(path) + ": " +
                                       UnitFileProblem(error.code)};
  }
  return units;
}

int FindCategory(const UnitCatalog& units, const std::string& word, const std::string* value) {
  const std::string name = FromArgument(word);
  if (value != nullptr && UpperCase(name) == "TIME" && value->find(':') != std::string::npos)
    return kWorldTimeRow;
  const int row = PreselectCategory(units, CommandTailOf(name));
  if (row == kViewTablesRow)
    throw CommandLineRefusal("no category matches " + Quoted(word) + " (varko --list shows them)");
  return row;
}

}  // namespace varko
