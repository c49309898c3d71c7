// A screen's wait for input: one pass reads a key and then polls the mouse. A pass that
// gives a key polls no button and no notch, so the mouse speaks only in a pass without a
// key; each screen says, in its mouse map, what its clicks and notches stand for.
#pragma once

#include <optional>
#include <string>

#include "console/console.h"

namespace varko {

// One pass's input: the key read (as the terminal gave it; empty in a pass without one)
// and the mouse as the pass polled it (no button in a pass with a key). A screen's
// Handle(event) looks the key up in its key map, or asks its mouse map what the mouse
// stands for; a pass that stands for nothing is waited past.
struct ScreenEvent {
  std::string key;
  MouseState mouse;
};

// One pass: a key is read and then the mouse polled into `mouse`, which keeps the
// pointer's cell between passes. With wake_at, the read ends with no key when that time
// comes or the clock is set: what the screen shows may have changed by itself (a clock),
// and the screen draws it again before it waits on.
ScreenEvent WaitForInput(Console& console, MouseState& mouse, std::optional<ClockTime> wake_at);

}  // namespace varko
