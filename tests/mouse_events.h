// Mouse events as the stack of screens hands them to a screen's Handle.
#pragma once

#include "input/screen_event.h"

namespace varko::testing {

// The pointer over a cell in a pass that gave a key, or one in which the mouse only moved.
constexpr MouseEvent PointerAt(int col, int row) {
  return {MouseButton::kNone, MouseGesture::kNone, col, row, 0, 0};
}
// A button pressed over a cell (a click), with a wheel notch in the same pass when given.
constexpr MouseEvent Press(MouseButton button, int col, int row, int notch = 0) {
  return {button, MouseGesture::kPress, col, row, notch, 0};
}
constexpr MouseEvent WheelAt(int notch, int col, int row) {
  return {MouseButton::kNone, MouseGesture::kWheel, col, row, notch, 0};
}

}  // namespace varko::testing
