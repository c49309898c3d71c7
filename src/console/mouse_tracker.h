// The mouse as the screens poll it, kept from the terminal's reports: the buttons held
// now and the cell under the pointer.
#pragma once

#include "console/console.h"
#include "console/key_decoder.h"

namespace varko {

class MouseTracker {
 public:
  // Takes one report. Presses and moves outside the 80 x 25 screen are ignored; a
  // release anywhere lets its button go.
  void Apply(const MouseReport& report);
  // The buttons held now, with a button that was pressed and released since the last
  // poll counted as held for this poll, so no click is lost; and the cell, once known.
  void Poll(MouseState& state);
  // Puts the pointer on a cell (1-based).
  void SetPosition(int col, int row);
  bool any_held() const { return held_ != 0; }

 private:
  int held_ = 0;
  int pressed_ = 0;  // pressed since the last poll
  bool placed_ = false;
  int col_ = 0;
  int row_ = 0;
};

}  // namespace varko
