// Terminal input bytes to keys in the form the screens read (one character, or
// character 0 and a PC scan code) and to mouse reports. Pure: bytes in, one event out.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace varko {

// Modifier bits a key's byte sequence shows.
constexpr int kShiftModifier = 1;
constexpr int kCtrlModifier = 2;
constexpr int kAltModifier = 4;

enum class MouseAction { kPress, kRelease, kMotion, kWheelUp, kWheelDown };

struct MouseReport {
  int button = 0;  // 0 left, 1 middle, 2 right; none for the wheel
  MouseAction action = MouseAction::kPress;
  int col = 0;  // 1-based cell
  int row = 0;
};

// The terminal's answer to a question about one of its private modes (DECRPM).
struct ModeReport {
  int mode = 0;
  int state = 0;  // 0 not known, 1 set, 2 reset, 3 always set, 4 always reset
};

enum class InputKind {
  kKey,
  kMouse,
  kModeReport,
  kDropped,     // a whole sequence that means nothing here
  kIncomplete,  // the bytes so far may begin a longer sequence: wait for more
};

struct InputEvent {
  InputKind kind = InputKind::kIncomplete;
  size_t length = 0;  // bytes taken from the front of the input
  std::string key;
  int modifiers = 0;
  MouseReport mouse;
  ModeReport mode;
};

// Decodes the event at the front of bytes. When no more bytes are coming soon
// (timed_out), an unfinished sequence is decoded as far as it goes: a lone ESC is the
// Esc key and the bytes after it are read again as input of their own.
InputEvent DecodeInput(std::string_view bytes, bool timed_out);

}  // namespace varko
