// What the user has chosen, kept between the grid and the conversion screens: the category
// highlighted or open.
#pragma once

#include "catalog/unit_catalog.h"

namespace varko {

struct Selection {
  int current_category = kViewTablesRow;  // until the unit file's loading pre-selects one
};

}  // namespace varko
