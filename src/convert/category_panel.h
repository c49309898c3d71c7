// The preview of the highlighted category in the panel right of the divider.
#pragma once

#include "app/app_state.h"
#include "console/console.h"

namespace varko {

// Blanks the panel (rows 3..25, columns 37..80) and draws the items of the current
// category with their default values and letters; with Alt+P on a file category it also
// appends the category's table to the report file.
void DrawCategoryPanel(Console& console, AppState& state);

// The item letters "A", "B", ... in column 37.
void DrawItemLetters(Console& console, const AppState& state);

}  // namespace varko
