// What the viewer and its pages share besides the key codes of input/keys.h.
#pragma once

#include <cstdint>

#include "input/keys.h"

namespace varko {

constexpr int16_t kKeyCtrlA = 1;  // also what a click on the menu makes

// How a page's own key loop ended: back to the menu, or out of the viewer altogether.
enum class PageExit { kToMenu, kLeaveViewer };

}  // namespace varko
