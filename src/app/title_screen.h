// The title screen with its usage panel, drawn at start and after each visit of the
// table viewer.
#pragma once

#include "app/app_state.h"
#include "console/console.h"

namespace varko {

extern const char kTitleLine[];

void DrawTitleScreen(Console& console, AppState& state);

}  // namespace varko
