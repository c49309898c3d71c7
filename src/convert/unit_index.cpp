/*
 * Flattens the catalog into one list for the unit finder, asking each category's kind for its item
 * count and names, so built-in and file categories share one path.
 */
#include "convert/unit_index.h"

#include <utility>

#include "catalog/typed_names.h"
#include "shared/settings.h"

namespace varko {

std::vector<UnitEntry> EveryUnit(const UnitCatalog& catalog, const CategoryKinds& kinds) {
  const Settings settings;  // names do not depend on how they are drawn
  std::vector<UnitEntry> units;
  for (int row = kViewTablesRow + 1; row <= catalog.last_category; ++row) {
    const CategoryKind* kind = kinds.Of(row);
    if (kind == nullptr) continue;
    const CategoryView view{catalog, row, settings};
    for (int item = 1; item <= kind->ItemCount(view); ++item) {
      UnitEntry unit{row, item, kind->ItemName(view, item)};
      const std::string long_name = catalog.IsFileCategory(row) ? LongName(unit.name) : "";
      // Built-in items, and file units without a long name, keep `typed` as constructed.
      if (!long_name.empty()) unit.typed = TypedNamesOf(long_name).names;
      units.push_back(std::move(unit));
    }
  }
  return units;
}

}  // namespace varko
