#include "console/mouse_tracker.h"

#include "console/screen.h"

namespace varko {

namespace {

// Terminal buttons left, middle, right as the driver's button bits.
constexpr int kButtonBits[3] = {1, 4, 2};

bool OnScreen(const MouseReport& report) {
  return report.col >= 1 && report.col <= kCols && report.row >= 1 && report.row <= kRows;
}

}  // namespace

void MouseTracker::Apply(const MouseReport& report) {
  bool on_screen = OnScreen(report);
  if (report.action == MouseAction::kWheelUp || report.action == MouseAction::kWheelDown) {
    if (!on_screen) return;
    wheel_ = report.action == MouseAction::kWheelUp ? -1 : 1;
    modifiers_ = report.modifiers;
    SetPosition(report.col, report.row);
    return;
  }
  if (report.button < 0 || report.button > 2) return;
  int bit = kButtonBits[report.button];
  if (report.action == MouseAction::kRelease) {
    held_ &= ~bit;
    ignored_ &= ~bit;
  } else if (!on_screen) {
    return;
  } else if (report.action == MouseAction::kPress) {
    held_ |= bit;
    pressed_ |= bit;
  } else {
    held_ |= bit;  // a drag that came in from outside the screen
  }
  if (!on_screen) return;
  // A click is polled as its press: the keys held with it count, not those at its release.
  if (report.action != MouseAction::kRelease) modifiers_ = report.modifiers;
  SetPosition(report.col, report.row);
}

void MouseTracker::Poll(MouseState& state) {
  state.buttons = (held_ | pressed_) & ~ignored_;
  state.wheel = wheel_;
  state.modifiers = modifiers_;
  pressed_ = 0;
  wheel_ = 0;
  if (placed_) {
    state.col = col_;
    state.row = row_;
  }
}

void MouseTracker::DropUnpolled() {
  // Only buttons still down are ignored. One already released would stay masked through its next
  // press, as only a release clears the bit.
  ignored_ |= pressed_ & held_;
  pressed_ = 0;
  wheel_ = 0;
}

void MouseTracker::SetPosition(int col, int row) {
  placed_ = true;
  col_ = col;
  row_ = row;
}

}  // namespace varko
