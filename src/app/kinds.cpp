#include "app/kinds.h"

namespace varko {

namespace {

constexpr char kViewTablesName[] = "View Tables \x10    ";

}  // namespace

Kinds::Kinds() {
  table_.file = &file_;
  table_.built_in[kNumberBaseRow] = &number_base_;
  table_.built_in[kTemperatureRow] = &temperature_;
  table_.built_in[kWorldTimeRow] = &world_time_;
}

void NameBuiltInCategories(UnitCatalog& catalog) {
  catalog.categories[kViewTablesRow].name = kViewTablesName;
  catalog.categories[kNumberBaseRow].name = kNumberBaseName;
  catalog.categories[kTemperatureRow].name = kTemperatureName;
  catalog.categories[kWorldTimeRow].name = kWorldTimeName;
}

}  // namespace varko
