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
      // Every word it answers to: the names and symbols typed for it, and a built-in
      // item's own names (a base's, a zone's places and cities).
      TypedNames typed = TypedNamesOfUnit(unit.name);
      unit.typed = std::move(typed.names);
      unit.typed.insert(unit.typed.end(), typed.symbols.begin(), typed.symbols.end());
      unit.typed.insert(unit.typed.end(), typed.plain_symbols.begin(), typed.plain_symbols.end());
      for (std::string& word : kind->ItemNames(item)) unit.typed.push_back(std::move(word));
      units.push_back(std::move(unit));
    }
  }
  return units;
}

}  // namespace varko
