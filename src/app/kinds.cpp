#include "app/kinds.h"

#include "builtin/number_base.h"
#include "builtin/temperature.h"
#include "builtin/world_time.h"

namespace varko {

namespace {

constexpr char kViewTablesName[] = "View Tables \x10    ";

}  // namespace

Kinds::Kinds() {
  // The built-in kinds, each on the row after the one before: a new kind is a line here.
  built_in_.push_back(std::make_unique<NumberBaseKind>());
  built_in_.push_back(std::make_unique<TemperatureKind>());
  built_in_.push_back(std::make_unique<WorldTimeKind>(&zones_));

  table_.file = &file_;
  table_.built_in.assign(kViewTablesRow + 1, nullptr);
  for (const std::unique_ptr<BuiltInKind>& kind : built_in_) table_.built_in.push_back(kind.get());
}

void Kinds::NameRows(UnitCatalog& catalog) const {
  catalog.categories[kViewTablesRow].name = kViewTablesName;
  int row = kViewTablesRow;
  for (const std::unique_ptr<BuiltInKind>& kind : built_in_)
    catalog.categories[++row].name = std::string(kind->CategoryName());
  catalog.first_file_category = row + 1;
  catalog.last_category = row;
}

}  // namespace varko
