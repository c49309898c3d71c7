#include "app/unit_files.h"

#include "catalog/unit_check.h"
#include "catalog/unit_loader.h"
#include "catalog/unit_merge.h"
#include "console/cp437.h"
#include "console/quoting.h"
#include "console/text_file.h"

namespace varko {

namespace {

void LoadFile(Console& console, const std::string& path, UnitCatalog& catalog,
              const std::function<void(int row)>& progress) {
  try {
    TextReader file = console.OpenForReading(path);
    LoadUnitCatalog(file, catalog, progress);
  } catch (const RunError& error) {
    throw UnitFileError(error.code, path, catalog.FileCategoryRoom());
  }
}

}  // namespace

void LoadUnitFiles(Console& console, const DataFiles& files, UnitCatalog& catalog,
                   const std::function<void(int row)>& progress) {
  LoadFile(console, files.DefinitionFile("UNT"), catalog, progress);
  const std::string added_path = files.UserFile(kAddedUnitsExtension);
  if (added_path.empty()) return;
  UnitCatalog added = catalog.WithoutFileCategories();
  LoadFile(console, added_path, added, [](int) {});
  const int last = catalog.last_category;
  AddUnits(catalog, added);
  if (catalog.last_category > last) progress(catalog.last_category);
}

std::string UnitFileProblem(int error_code) {
  switch (error_code) {
    case kOutOfStringSpace:
      return "it is larger than 16 MB";
    case kStringTooLong:
      return "a line is longer than " + std::to_string(kMaxLineLength) + " bytes";
    case kBadFileMode:
    case kPathAccessError:
      return "it is not a regular file";
    case kPermissionDenied:
      return "permission denied";
    default:
      return "invalid unit file format";
  }
}

std::string UnitFileRefusal(const UnitFileError& error) {
  if (error.code == kFileNotFound || error.code == kPathNotFound)
    return "cannot find the unit file " + VisibleText(error.path);
  return "cannot read the unit file " + VisibleText(error.path) + ": " +
         UnitFileProblem(error.code);
}

std::string UnitFileErrorPlace(const UnitFileError& error) {
  const std::string path = IsValidUtf8(error.path) ? Utf8ToCp437(error.path) : error.path;
  try {
    TextReader file = ReadTextFile(error.path);
    const UnitFileCheck check = CheckUnitFile(file, error.room);
    if (const UnitProblem* problem = FirstRefusal(check))
      return path + ":" + std::to_string(problem->line) + ": " + problem->message;
  } catch (const RunError&) {
    // Not readable now either: what the error says is all there is to tell.
  }
  return path + ": " + UnitFileProblem(error.code);
}

}  // namespace varko
