// F1 on the grid: the keys of every screen on a page of its own, made from their key maps.
#pragma once

#include <memory>

#include "console/console.h"
#include "input/screen_stack.h"
#include "shared/color_scheme.h"

namespace varko {

// The page, shown until Esc, F1 again or a click.
std::unique_ptr<InteractiveScreen> MakeKeysPage(Console& console, const ColorScheme& colors);

}  // namespace varko
