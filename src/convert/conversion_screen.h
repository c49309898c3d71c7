// The conversion screen: the panel takes the keyboard, one item is selected, a value typed
// into its cell is converted into every item, until Esc or Left.
#pragma once

#include "app/app_state.h"
#include "console/console.h"

namespace varko {

// Runs the screen of the current category until it is left. A value typed that cannot be
// taken sounds the error tone and opens the cell again (the arithmetic-error trap).
void RunConversionScreen(Console& console, AppState& state);

}  // namespace varko
