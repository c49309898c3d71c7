// The unit files the program reads: the unit file (the user's own VARKO.UNT in the
// config folder, else the shipped one) and the units the user adds to it (VARKO.ADD in
// the config folder), for the screen and the modes that print alike.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "catalog/unit_catalog.h"
#include "console/console.h"
#include "console/run_error.h"
#include "console/text_file.h"
#include "shared/data_files.h"

namespace varko {

// The extension of the file of added units.
inline constexpr char kAddedUnitsExtension[] = "ADD";

// A unit file that could not be read: the error, the file's path, and the categories
// the grid held for it.
struct UnitFileError : RunError {
  UnitFileError(const RunError& error, std::string file_path, int file_room)
      : RunError(error.code),
        path(std::move(file_path)),
        room(file_room),
        reason(FileErrorReason(error)) {}
  std::string path;
  int room;            // how many categories the loader reads of it
  std::string reason;  // what is wrong with the file as a whole, where that is known
};

// Loads the unit file into the catalog, then adds the user's units to it; progress(row)
// after each category of the unit file, and once more for the last row when the added
// units added rows. Raises a UnitFileError.
void LoadUnitFiles(Console& console, const DataFiles& files, UnitCatalog& catalog,
                   const std::function<void(int row)>& progress);

// What is wrong with a unit file as a whole, by the error that reading it raised.
std::string UnitFileProblem(const UnitFileError& error);

// The line the modes that print give for a unit file they cannot read (without "varko: ").
std::string UnitFileRefusal(const UnitFileError& error);

// Where a unit file that could not be read went wrong, for the file-error lines:
// "path:line: message" at the first line for which the loader refuses it, else the path
// and what is wrong with the file as a whole. Code page 437.
std::string UnitFileErrorPlace(const UnitFileError& error);

}  // namespace varko
