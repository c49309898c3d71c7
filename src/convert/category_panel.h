// The preview of the highlighted category in the panel right of the divider.
#pragma once

#include "console/console.h"
#include "convert/category_kind.h"

namespace varko {

// Blanks the panel (rows 3..25, columns 37..80) and the title line's note and, for a
// category with a kind, draws its items with their default values and letters.
void DrawCategoryPanel(Console& console, CategoryKind* kind, const CategoryView& view);

}  // namespace varko
