/*
 * Compares two successive mouse polls to make one event, testing buttons before the wheel and the
 * wheel before movement, so one gesture at most is reported.
 */
#include "input/screen_event.h"

namespace varko {

namespace {

MouseButton ButtonOf(int buttons) {
  switch (buttons) {
    case 0:
      return MouseButton::kNone;
    case kLeftButton:
      return MouseButton::kLeft;
    case kRightButton:
      return MouseButton::kRight;
    case kMiddleButton:
      return MouseButton::kMiddle;
    default:
      return MouseButton::kSeveral;
  }
}

}  // namespace

MouseEvent MouseEventOf(const MouseState& poll, const MouseState& before) {
  const int held_before = before.buttons;
  MouseEvent event;
  event.col = poll.col;
  event.row = poll.row;
  event.notch = poll.wheel;
  event.modifiers = poll.modifiers;
  if (poll.buttons != 0) {
    event.button = ButtonOf(poll.buttons);
    // A newly set bit is a press even while another button stays down: left held, then right
    // added, gives kPress with kSeveral.
    event.gesture = (poll.buttons & ~held_before) != 0 ? MouseGesture::kPress : MouseGesture::kHold;
  } else if (held_before != 0) {
    // Nothing is down in this poll, so the earlier one names the button.
    event.button = ButtonOf(held_before);
    event.gesture = MouseGesture::kRelease;
  } else if (poll.wheel != 0) {
    event.gesture = MouseGesture::kWheel;
  } else if (poll.col != before.col || poll.row != before.row) {
    event.gesture = MouseGesture::kMove;
  }
  return event;
}

}  // namespace varko
