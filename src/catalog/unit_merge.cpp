/*
 * Merges in a separate list of categories, each tagged with its source row, and writes the list
 * back over the grid only at the end, so replacing, removing and appending need no shifting of
 * catalog rows.
 */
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

}  // namespace

std::vector<int> AddUnits(UnitCatalog& catalog, const UnitCatalog& added) {
  // The file categories in order, each with the row of `added` it came from (0: the
  // catalog's own).
  std::vector<std::pair<Category, int>> rows;
  const int first = catalog.first_file_category;
  for (int row = first; row <= catalog.last_category; ++row)
    rows.push_back({catalog.categories[row], 0});
  for (int row = added.first_file_category; row <= added.last_category; ++row) {
    const Category& category = added.categories[row];
    // The search also covers categories already added, so a later one of the same name replaces
    // the earlier.
    const auto same = std::find_if(rows.begin(), rows.end(), [&category](const auto& kept) {
      return Key(kept.first.name) == Key(category.name);
    });
    if (same == rows.end()) {
      rows.push_back({category, row});
    } else if (category.units.empty()) {
      rows.erase(same);
    } else {
      *same = {category, row};
    }
  }

  std::vector<int> no_room;
  const size_t room = catalog.FileCategoryRoom();
  // The overflow is noted before the resize cuts it off: with room for 17 and 20 categories,
  // indexes 17 to 19 are reported.
  for (size_t i = room; i < rows.size(); ++i) no_room.push_back(rows[i].second);
  rows.resize(std::min(rows.size(), room));
  for (int row = first; row <= kLastCategoryRow; ++row) {
    const size_t i = static_cast<size_t>(row - first);
    catalog.categories[row] = i < rows.size() ? rows[i].first : Category{};
  }
  catalog.last_category = first - 1 + static_cast<int>(rows.size());
  return no_room;
}

}  // namespace varko
