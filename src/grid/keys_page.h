// F1 on the grid: the keys of every screen on a page of its own.
#pragma once

#include "console/console.h"
#include "shared/color_scheme.h"

namespace varko {

// Shows the page until Esc, F1 again or a click.
void RunKeysPage(Console& console, const ColorScheme& colors, MouseState& mouse);

}  // namespace varko
