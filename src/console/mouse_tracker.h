// The mouse as the screens poll it, kept from the terminal's reports: the buttons held
// now, the cell under the pointer, and a wheel notch.
#pragma once

#include "console/console.h"
#include "console/key_decoder.h"

namespace varko {

class MouseTracker {
 public:
  // Takes one report. Presses, moves and notches outside the 80 x 25 screen are ignored;
  // a release anywhere lets its button go.
  void Apply(const MouseReport& report);
  // The buttons held now, with a button that was pressed and released since the last
  // poll counted as held for this poll, so no click is lost; the notch since the last
  // poll; and the cell, once known.
  void Poll(MouseState& state);
  // What was taken since the last poll that no poll will see, because the screen open
  // then reads no mouse: its clicks and notches are dropped, and a button it pressed
  // counts only once it has been let go.
  void DropUnpolled();
  // The buttons held now count no more until they are let go: a press that opened a
  // screen does not act in it too.
  void IgnoreHeld() { ignored_ |= held_; }
  // Puts the pointer on a cell (1-based).
  void SetPosition(int col, int row);
  bool any_held() const { return (held_ & ~ignored_) != 0; }

 private:
  int held_ = 0;
  int pressed_ = 0;  // pressed since the last poll
  int ignored_ = 0;  // held, but not to count until let go
  int wheel_ = 0;    // -1 up, 1 down
  int modifiers_ = 0;
  bool placed_ = false;
  int col_ = 0;
  int row_ = 0;
};

}  // namespace varko
