// The key codes the viewer and its pages compare with.
#pragma once

#include <cstdint>

namespace varko {

constexpr int16_t kKeyCtrlA = 1;  // also what a click on the menu makes
constexpr int16_t kKeyEnter = 13;
constexpr int16_t kKeyEsc = 27;
constexpr int16_t kKeySpace = 32;
constexpr int16_t kKeyHome = 18176;
constexpr int16_t kKeyUp = 18432;
constexpr int16_t kKeyPgUp = 18688;
constexpr int16_t kKeyLeft = 19200;
constexpr int16_t kKeyRight = 19712;
constexpr int16_t kKeyEnd = 20224;
constexpr int16_t kKeyDown = 20480;
constexpr int16_t kKeyPgDn = 20736;
constexpr int16_t kKeyAltP = 6400;

// How a page's own key loop ended: back to the menu, or out of the viewer altogether.
enum class PageExit { kToMenu, kLeaveViewer };

}  // namespace varko
