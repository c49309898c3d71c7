// F1: the keys of the screen it was pressed on, or of every screen (on the grid), on a
// page of its own made from their key maps.
#pragma once

#include <memory>

#include "console/console.h"
#include "input/key_map.h"
#include "input/screen_stack.h"
#include "shared/color_scheme.h"

namespace varko {

// The page of `sections` (none: every screen's), shown until Esc, F1 again or a click,
// which give the screen back as it was.
std::unique_ptr<InteractiveScreen> MakeKeysPage(Console& console, const ColorScheme& colors,
                                                KeySections sections);

}  // namespace varko
