#include "catalog/unit_loader.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "console/run_error.h"
#include "input/blanks.h"
#include "input/number_text.h"

namespace varko {

namespace {

bool IsHeader(const std::string& trimmed) { return !trimmed.empty() && trimmed[0] == '*'; }

bool IsSkipped(const std::string& trimmed) { return trimmed.empty() || trimmed[0] == ';'; }

// Characters 2 and 3 of a header are its marker, whatever they are; the name follows. A
// header with no name yields the 16 pad blanks alone.
std::string CategoryName(const std::string& header) {
  std::string name = header.size() > 3 ? TrimLeftBlanks(header.substr(3)) : std::string();
  return (name + std::string(kCategoryNameWidth - 1, ' ')).substr(0, kCategoryNameWidth);
}

Unit ReadUnit(const std::string& trimmed) {
  size_t space = trimmed.find(' ');
  // A unit line needs the space that separates its factor from its name.
  if (space == std::string::npos) throw RunError(kIllegalFunctionCall);
  // A "/" before the factor makes the unit reciprocal (no number starts with one).
  const bool reciprocal = trimmed[0] == kReciprocalMark;
  return Unit{trimmed.substr(space), ReadNumber(std::string_view(trimmed).substr(reciprocal)),
              reciprocal};
}

void ReadCategories(TextReader& file, UnitCatalog& catalog,
                    const std::function<void(int row)>& progress) {
  // The first header must start in column 1; everything before it is free text. A file
  // without one ends by reading past its end.
  std::string header = file.ReadLine();
  while (header.empty() || header[0] != '*') header = file.ReadLine();

  int row = catalog.first_file_category;
  const int last_row = row + catalog.FileCategoryRoom() - 1;
  std::vector<Category>& rows = catalog.categories;
  rows.resize(row);
  // A header on the last line starts no category.
  while (!file.AtEndOfFile() && row <= last_row) {
    Category& category = rows.emplace_back(Category{CategoryName(header), {}});
    int units = 0;
    while (!file.AtEndOfFile()) {
      std::string trimmed = TrimLeftBlanks(file.ReadLine());
      if (IsHeader(trimmed)) {
        header = trimmed;
        break;
      }
      if (IsSkipped(trimmed)) continue;
      ++units;
      // Units past the most a category holds are read and dropped.
      if (units <= kMaxItems) category.units.push_back(ReadUnit(trimmed));
      // Nothing after the last row's last unit is kept, so it is not read.
      if (units == kMaxItems && row == last_row) break;
    }
    progress(row);
    ++row;
  }
  catalog.last_category = row - 1;
  // The grid's first page's rows stay, blank.
  rows.resize(std::max(rows.size(), static_cast<size_t>(kGridCells) + 1));
}

}  // namespace

void LoadUnitCatalog(TextReader& file, UnitCatalog& catalog,
                     const std::function<void(int row)>& progress) {
  do {
    ReadCategories(file, catalog, progress);
  } while (file.StartOverIfMisread());
}

}  // namespace varko
