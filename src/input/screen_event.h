// What a screen is handed, one event a pass: the key read, or what the mouse did.
#pragma once

#include <string>

#include "console/console.h"

namespace varko {

// The button a mouse event is about; kSeveral while more than one is held.
enum class MouseButton { kNone, kLeft, kRight, kMiddle, kSeveral };

// What the mouse did since the last pass: a button went down (a click comes as a press
// even when it was let go before the pass), stays down (a held button repeats as a held
// key does), went up; the pointer moved with no button; a wheel notch with no button.
// kNone where it did none of these (a pass that gave a key, a wake-up): the event only
// says where the pointer is.
enum class MouseGesture { kNone, kPress, kHold, kRelease, kMove, kWheel };

struct MouseEvent {
  MouseButton button = MouseButton::kNone;
  MouseGesture gesture = MouseGesture::kNone;
  int col = 0;  // the pointer's 1-based cell
  int row = 0;
  // A notch of the wheel in this pass, -1 up (away from the user), 1 down, 0 none; it may
  // come with a held button.
  int notch = 0;
  int modifiers = 0;  // kShiftModifier ...

  // Whether `which` is down in this pass (pressed or held).
  bool Down(MouseButton which) const {
    return button == which && (gesture == MouseGesture::kPress || gesture == MouseGesture::kHold);
  }
  bool AnyDown() const {
    return button != MouseButton::kNone &&
           (gesture == MouseGesture::kPress || gesture == MouseGesture::kHold);
  }
};

// One pass's input: the key read (as the terminal gave it; empty in a pass without one)
// and the mouse (no button in a pass with a key). A pass with neither is a wake-up: the
// clock may have moved what the screen shows.
struct ScreenEvent {
  std::string key;
  MouseEvent mouse;
};

// The mouse event of one poll, after the poll `before` it.
MouseEvent MouseEventOf(const MouseState& poll, const MouseState& before);

}  // namespace varko
