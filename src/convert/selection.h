// What the user has chosen, kept between the grid and the conversion screens: the category
// highlighted or open, and the mouse as the last poll left it (the click that opens a
// screen is seen by that screen's first pass too).
#pragma once

#include "catalog/unit_catalog.h"
#include "console/console.h"

namespace varko {

struct Selection {
  int current_category = kViewTablesRow;  // until the unit file's loading pre-selects one
  MouseState mouse;
};

}  // namespace varko
