// What one run of the program keeps, part by part; each screen is given the parts it uses.
#pragma once

#include "app/kinds.h"
#include "catalog/unit_catalog.h"
#include "console/console.h"
#include "convert/category_kind.h"
#include "convert/selection.h"
#include "grid/unit_finder.h"
#include "shared/data_files.h"
#include "shared/screen_switch.h"
#include "shared/settings.h"
#include "tables/table_catalog.h"
#include "tables/viewer_state.h"

namespace varko {

struct AppParts {
  Settings settings;
  DataFiles files;
  ScreenSwitch screen_switch;
  UnitCatalog units;
  Selection selection;
  // The mouse as the last poll left it: the cell under the pointer, where the click key
  // typed clicks.
  MouseState mouse;
  ConversionState conversion;
  Kinds kinds;
  TableCatalog tables;
  ViewerState viewer;
  // The table rows the unit finder lists, read the first time a finder asks for them.
  FinderTableRows finder_rows;
};

}  // namespace varko
