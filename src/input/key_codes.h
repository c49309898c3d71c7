// The key codes the screens compare with (character code, or scan code x 256), and the
// key strings the terminal gives read as such codes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varko {

// Ctrl+A: typed on the grid or the viewer's menu, it clicks where the pointer is.
constexpr int16_t kKeyClick = 1;
constexpr int16_t kKeyCtrlC = 3;
constexpr int16_t kKeyBackspace = 8;
constexpr int16_t kKeyEnter = 13;
constexpr int16_t kKeyCtrlY = 25;
constexpr int16_t kKeyEsc = 27;
constexpr int16_t kKeySpace = 32;
constexpr int16_t kKeySlash = '/';
constexpr int16_t kKeyAltI = 0x1700;
constexpr int16_t kKeyAltP = 0x1900;
constexpr int16_t kKeyAltC = 0x2E00;
constexpr int16_t kKeyAltF = 0x2100;
constexpr int16_t kKeyF1 = 0x3B00;
constexpr int16_t kKeyHome = 0x4700;
constexpr int16_t kKeyUp = 0x4800;
constexpr int16_t kKeyPgUp = 0x4900;
constexpr int16_t kKeyLeft = 0x4B00;
constexpr int16_t kKeyRight = 0x4D00;
constexpr int16_t kKeyEnd = 0x4F00;
constexpr int16_t kKeyDown = 0x5000;
constexpr int16_t kKeyPgDn = 0x5100;
constexpr int16_t kKeyIns = 0x5200;
constexpr int16_t kKeyDel = 0x5300;
constexpr int16_t kKeyCtrlEnd = 0x7500;
constexpr int16_t kKeyCtrlHome = 0x7700;

// A key string (one byte, or 0 and a scan code) as a 16-bit signed number, and back.
int16_t KeyCodeOf(std::string_view key);
std::string KeyStringOf(int16_t code);

// The mouse wheel moves as the arrow keys do: a notch up is Up, a notch down Down.
constexpr int16_t WheelKey(int notch) { return notch < 0 ? kKeyUp : kKeyDown; }

}  // namespace varko
