#include "catalog/unit_merge.h"

#include <algorithm>
#include <string>
#include <utility>

#include "input/blanks.h"
#include "input/characters.h"

namespace varko {

namespace {

// Catalog names are padded with blanks, so they are trimmed before comparing.
std::string Key(const std::string& name) { return UpperCase(TrimBlanks(name)); }

// A file category of the merge, the row of `added` it came from (0: the catalog's own)
// and the name it is matched by.
struct MergedRow {
  Category category;
  int from;
  std::string key;
};

}  // namespace

std::vector<int> AddUnits(UnitCatalog& catalog, const UnitCatalog& added) {
  std::vector<MergedRow> rows;
  const int first = catalog.first_file_category;
  for (int row = first; row <= catalog.last_category; ++row) {
    const Category& category = catalog.categories[row];
    rows.push_back({category, 0, Key(category.name)});
  }
  for (int row = added.first_file_category; row <= added.last_category; ++row) {
    const Category& category = added.categories[row];
    std::string key = Key(category.name);
    const auto same = std::find_if(rows.begin(), rows.end(),
                                   [&key](const MergedRow& kept) { return kept.key == key; });
    if (same == rows.end()) {
      rows.push_back({category, row, std::move(key)});
    } else if (category.units.empty()) {
      rows.erase(same);
    } else {
      *same = {category, row, std::move(key)};
    }
  }

  std::vector<int> no_room;
  const size_t room = catalog.FileCategoryRoom();
  for (size_t i = room; i < rows.size(); ++i) no_room.push_back(rows[i].from);
  rows.resize(std::min(rows.size(), room));
  catalog.categories.resize(first);
  for (MergedRow& row : rows) catalog.categories.push_back(std::move(row.category));
  catalog.last_category = static_cast<int>(catalog.categories.size()) - 1;
  // The grid's first page's rows stay, blank past the last category.
  catalog.categories.resize(
      std::max(catalog.categories.size(), static_cast<size_t>(kGridCells) + 1));
  return no_room;
}

}  // namespace varko
