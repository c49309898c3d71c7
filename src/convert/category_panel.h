// The preview of the highlighted category in the panel right of the divider.
#pragma once

#include "console/console.h"
#include "convert/category_kind.h"

namespace varko {

// The one renderer of the kinds' cells: each in its role's colour, in order.
void DrawPanelCells(Console& console, const ColorScheme& colors, const PanelCells& cells);

// Blanks the panel (rows 3..25, columns 37..80) and the title line's note and, for a
// category with a kind, draws its items with their default values and letters.
void DrawCategoryPanel(Console& console, CategoryKind* kind, const CategoryView& view);

}  // namespace varko
