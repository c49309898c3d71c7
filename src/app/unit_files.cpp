/*
 * Fills one catalog from two files and words the failures. LoadFile turns a RunError into a
 * UnitFileError that carries the path and the room, and the text functions work from that error
 * alone, without the catalog.
 */
#include "app/unit_files.h"

#include "catalog/unit_check.h"
#include "catalog/unit_loader.h"
#include "catalog/unit_merge.h"
#include "console/cp437.h"
#include "console/quoting.h"

namespace varko {

namespace {

// Reads a unit file into the catalog; an empty file of added units adds nothing.
void LoadFile(Console& console, const std::string& path, UnitCatalog& catalog,
              const std::function<void(int row)>& progress, bool added_units) {
  try {
    TextReader file = console.OpenForReading(path);
    // Only added units may be empty; an empty main file still goes to the loader.
    if (added_units && file.AtEndOfFile()) return;
    LoadUnitCatalog(file, catalog, progress);
  } catch (const RunError& error) {
    throw UnitFileError(error, path, catalog.FileCategoryRoom());
  }
}

}  // namespace

void LoadUnitFiles(Console& console, const DataFiles& files, UnitCatalog& catalog,
                   const std::function<void(int row)>& progress) {
  LoadFile(console, files.DefinitionFile("UNT"), catalog, progress, false);
  const std::string added_path = files.UserFile(kAddedUnitsExtension);
  if (added_path.empty()) return;
  // The added units are read into a separate catalog and merged only once the whole file has
  // loaded, so an error in them leaves none half added.
  UnitCatalog added = catalog.WithoutFileCategories();
  LoadFile(
      console, added_path, added, [](int) {}, true);
  // Taken before the merge to tell whether rows were added: from 20 to 22, progress gets 22 once;
  // units that join existing categories bring no call.
  const int last = catalog.last_category;
  AddUnits(catalog, added);
  if (catalog.last_category > last) progress(catalog.last_category);
}

std::string UnitFileProblem(const UnitFileError& error) {
  return error.reason.empty() ? "invalid unit file format" : error.reason;
}

std::string UnitFileRefusal(const UnitFileError& error) {
  if ((error.code == kFileNotFound || error.code == kPathNotFound) && error.reason.empty())
    return "cannot find the unit file " + VisibleText(error.path);
  return "cannot read the unit file " + VisibleText(error.path) + ": " +
         VisibleText(UnitFileProblem(error));
}

std::string UnitFileErrorPlace(const UnitFileError& error) {
  // Text that is not valid UTF-8 is kept byte for byte.
  const auto on_screen = [](const std::string& text) {
    return IsValidUtf8(text) ? Utf8ToCp437(text) : text;
  };
  const std::string path = on_screen(error.path);
  // A file refused as a whole has no line to show.
  if (!error.reason.empty()) return path + ": " + on_screen(error.reason);
  // The error holds no line number, so the file is read again and checked with the same room. If
  // it has changed and nothing is refused now, the general text below is used.
  try {
    TextReader file = ReadTextFile(error.path);
    const UnitFileCheck check = CheckUnitFile(file, error.room);
    if (const UnitProblem* problem = FirstRefusal(check))
      return path + ":" + std::to_string(problem->line) + ": " + problem->message;
  } catch (const RunError&) {
    // Not readable now either: what the error says is all there is to tell.
  }
  return path + ": " + UnitFileProblem(error);
}

}  // namespace varko
