// The title screen with its usage panel, drawn at start and after each visit of the
// table viewer.
#pragma once

#include "console/console.h"
#include "shared/color_scheme.h"
#include "shared/screen_switch.h"

namespace varko {

// Pauses a moment first when the screen comes back from the viewer.
void DrawTitleScreen(Console& console, const ColorScheme& colors, ScreenSwitch& screen_switch);

}  // namespace varko
