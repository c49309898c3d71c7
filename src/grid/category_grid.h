// The home screen: the 46 category cells in two columns of 23, one highlighted, with
// keys, speed search, mouse picking and the command-line pre-selection.
#pragma once

#include <string_view>

#include "catalog/unit_catalog.h"
#include "console/console.h"
#include "convert/category_kind.h"
#include "convert/selection.h"
#include "shared/data_files.h"
#include "shared/settings.h"

namespace varko {

enum class GridExit { kQuit, kOpenViewer, kEndSilently };

// The category that the command word names: first a name that begins with it, else a
// name that contains it; category 1 when neither.
int PreselectCategory(const UnitCatalog& catalog, std::string_view command_tail);

// The category under a grid cell (1..46) for a text cell in columns 1..35, rows 3..25.
int CategoryAtCell(int col, int row);

// The first category after `current` (wrapping to the rows before it) whose name begins
// with `key`, or holds "/" followed by it; `current` when there is none.
int SpeedSearch(const UnitCatalog& catalog, int current, char key);

// Draws the grid (and the preview of a pre-selected category) and runs its loop, with the
// conversion screens it opens, until the program ends or the table viewer is to be opened.
GridExit RunCategoryGrid(Console& console, const UnitCatalog& catalog, const CategoryKinds& kinds,
                         const DataFiles& files, Settings& settings, Selection& selection,
                         ConversionState& conversion);

// Esc in the grid: only the title line stays, and the closing line.
void DrawClosingLine(Console& console);

}  // namespace varko
