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
  kAttributesReport,  // the answer to the primary device attributes question (DA1)
  kDropped,           // a whole sequence that means nothing here
  kIncomplete,        // the bytes so far may begin a longer sequence: wait for more
};

struct InputEvent {
  InputKind kind = InputKind::kIncomplete;
  size_t length = 0;  // bytes taken from the front of the input
  std::string key;
  int modifiers = 0;
  MouseReport mouse;
  ModeReport mode;
  // An Alt key sent as Esc and the key: this terminal does not send Alt as an eighth bit.
  bool alt_by_escape = false;
};

// How the terminal sends characters and Alt.
struct InputForm {
  bool utf8 = true;  // characters come as UTF-8; else one byte each (Latin-1)
  // Alt may come as the eighth bit of the character (Alt+F as "\xE6", in UTF-8 "æ"), so
  // the characters U+00A0..U+00FF are Alt keys. C1 controls (U+0080..U+009F), which no
  // key types otherwise, are always Alt with a control key.
  bool meta8 = false;
};

// Decodes the event at the front of bytes. When no more bytes are coming soon
// (timed_out), an unfinished sequence is decoded as far as it goes: a lone ESC is the
// Esc key and the bytes after it are read again as input of their own, and a cut report
// of the terminal's (its parameters start with "?", "<", ">" or "=") is dropped whole.
// Alt with any key is one key: its PC code where the PC has one, else kNoKey.
InputEvent DecodeInput(std::string_view bytes, bool timed_out, InputForm form = {});

// The key that no screen acts on (character 0, scan code 0), for Alt with a key the PC
// gives no code for.
inline constexpr std::string_view kNoKey{"\0\0", 2};

}  // namespace varko
