// Reads the table definition file into entries 5..23 of the table catalog.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "console/run_error.h"
#include "console/text_file.h"
#include "tables/table_catalog.h"

namespace varko {

// Fills the file entries (labels of 5..23 are blanked first) and the last entry in use
// (4 when the file holds no table); calls progress(entry) after each table. Raises a
// TableFileError for a malformed file (the error of the file itself when it cannot be
// read). Reads no line past the header after the last table it keeps, so a caller may
// read on from there.
void LoadTableFile(TextReader& file, TableCatalog& catalog,
                   const std::function<void(int entry)>& progress);

// A table file that could not be used: the error, where (the line, 0 for the file as a
// whole) and why, and the file's path once the viewer has given it.
struct TableFileError : RunError {
  TableFileError(int error_code, int error_line, std::string why)
      : RunError(error_code), line(error_line), reason(std::move(why)) {}
  // Any error that reading the file at this path raised.
  TableFileError(const RunError& error, std::string file_path);
  int line;
  std::string reason;
  std::string path;
};

// Where the table file went wrong, for the file-error lines: "path:line: reason", or the
// path and what is wrong with the file as a whole. Code page 437.
std::string TableFileErrorPlace(const TableFileError& error);

}  // namespace varko
