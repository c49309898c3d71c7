// The kind registry: the file categories' kind and the built-in kinds, whose rows follow
// "View Tables" in the order of one list (kinds.cpp); each keeps its own values for the run.
#pragma once

#include <memory>
#include <vector>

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

  // Names "View Tables", which opens the viewer, and each built-in kind's row, and starts
  // the catalog's file categories after them.
  void NameRows(UnitCatalog& catalog) const;

 private:
  FileKind file_;
  // Read when world time is first shown.
  TimeZoneDatabase zones_;
  std::vector<std::unique_ptr<BuiltInKind>> built_in_;
  CategoryKinds table_;
};

}  // namespace varko
