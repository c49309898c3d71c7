// A screen's wait for a key: pass after pass, a key is read and then the mouse polled,
// until either gives something. A pass that gives a key polls no button and no notch, so
// the mouse speaks only in a pass without a key; each screen says what its clicks and
// notches stand for.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "console/console.h"

namespace varko {

// The key a poll of the mouse stands for: "" for none (the wait goes on), or nullopt to
// end the wait at once, as when a click leaves the screen.
using MouseKey = std::function<std::optional<std::string>(const MouseState& mouse)>;

// The key read, or the one the mouse stood for; nullopt when mouse_key ended the wait. With
// wake_at, an empty key when that time came first or the clock was set (or a pass brought
// nothing): what the screen shows may have changed by itself (a clock), and the screen
// redraws it before it waits again.
std::optional<std::string> WaitForKey(Console& console, MouseState& mouse,
                                      const MouseKey& mouse_key,
                                      std::optional<ClockTime> wake_at = std::nullopt);

// The key a notch of the wheel stands for: Up for a notch up, Down for a notch down, none
// without a notch.
std::string WheelKeyOf(const MouseState& mouse);

}  // namespace varko
