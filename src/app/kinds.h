// The kinds of the category rows: the file categories' and the three built-in converters',
// which keep their own values for the run.
#pragma once

#include "builtin/number_base.h"
#include "builtin/temperature.h"
#include "builtin/world_time.h"
#include "builtin/zone_database.h"
#include "catalog/unit_catalog.h"
#include "convert/category_kind.h"
#include "convert/file_kind.h"

namespace varko {

class Kinds {
 public:
  Kinds();
  Kinds(const Kinds&) = delete;
  Kinds& operator=(const Kinds&) = delete;

  const CategoryKinds& table() const { return table_; }

 private:
  FileKind file_;
  NumberBaseKind number_base_;
  TemperatureKind temperature_;
  // Read when world time is first shown.
  TimeZoneDatabase zones_;
  WorldTimeKind world_time_{&zones_};
  CategoryKinds table_;
};

// Names the built-in rows of the catalog: "View Tables", which opens the viewer, and the
// three converters.
void NameBuiltInCategories(UnitCatalog& catalog);

}  // namespace varko
