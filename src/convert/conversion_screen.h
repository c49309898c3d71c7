// The conversion screen: the panel takes the keyboard, one item is selected, a value typed
// into its cell is converted into every item, until Esc or Left.
#pragma once

#include "app/app_state.h"
#include "console/console.h"

namespace varko {

// Runs the screen of the current category until it is left. With resume_input the screen
// starts in input mode with the last key, as the arithmetic-error trap resumes it.
void RunConversionScreen(Console& console, AppState& state, bool resume_input);

}  // namespace varko
