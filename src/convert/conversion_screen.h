// The conversion screen: the panel takes the keyboard, one item is selected, a value typed
// into its cell is converted into every item, until Esc or Left.
#pragma once

#include <string>

#include "catalog/unit_catalog.h"
#include "console/console.h"
#include "convert/category_kind.h"
#include "convert/selection.h"
#include "shared/settings.h"

namespace varko {

// How the screen was left: back to the grid, or by a click on the grid's "View Tables"
// cell, which the grid then highlights.
enum class ConversionExit { kToGrid, kToViewTablesCell };

// Runs the screen of the selected category, of this kind, until it is left. A value typed
// that cannot be taken sounds the error tone and opens the cell again (the
// arithmetic-error trap). The item selected first is first_item when given (the unit
// finder's choice), else the one under the click that opened the screen, else item 1.
ConversionExit RunConversionScreen(Console& console, CategoryKind& kind, const UnitCatalog& catalog,
                                   Settings& settings, Selection& selection, ConversionState& state,
                                   int first_item = 0);

}  // namespace varko
