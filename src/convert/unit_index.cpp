#include "convert/unit_index.h"

#include "shared/settings.h"

namespace varko {

std::vector<UnitEntry> EveryUnit(const UnitCatalog& catalog, const CategoryKinds& kinds) {
  const Settings settings;  // names do not depend on how they are drawn
  std::vector<UnitEntry> units;
  for (int row = kViewTablesRow + 1; row <= catalog.last_category; ++row) {
    const CategoryKind* kind = kinds.Of(row);
    if (kind == nullptr) continue;
    const CategoryView view{catalog, row, settings};
    for (int item = 1; item <= kind->ItemCount(view); ++item)
      units.push_back({row, item, kind->ItemName(view, item)});
  }
  return units;
}

}  // namespace varko
