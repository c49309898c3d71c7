// The frame that the home screen and the viewer draw their panes into, and the maker's
// field of the title line, which the screens write back after showing an indicator there.
#pragma once

#include <string_view>

#include "console/console.h"
#include "shared/color_scheme.h"

namespace varko {

// Clears the screen; the title line; the separator, with a junction over the divider;
// the divider down rows 3..25.
void DrawFrame(Console& console, const ColorScheme& colors, std::string_view title_line,
               int divider_col);

// A page of its own, without panes: the screen cleared, the title line and the separator.
void DrawPageFrame(Console& console, const ColorScheme& colors, std::string_view title_line);

// The maker's field from column `from_col` (70 or 72) on, in the title line's colours.
void DrawMakerField(Console& console, const ColorScheme& colors, int from_col);

}  // namespace varko
