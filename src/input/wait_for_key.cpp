#include "input/wait_for_key.h"

#include "input/keys.h"
#include "input/number_text.h"

namespace varko {

std::optional<std::string> WaitForKey(Console& console, MouseState& mouse,
                                      const MouseKey& mouse_key, std::optional<ClockTime> wake_at) {
  for (;;) {
    std::string key = wake_at ? console.ReadKeyUntil(*wake_at) : console.ReadKey();
    console.PollMouse(mouse);
    if (!key.empty()) return key;
    std::optional<std::string> made = mouse_key(mouse);
    if (!made || !made->empty()) return made;
    // With a wake-up time an empty pass redraws: the time came, or the clock was set.
    if (wake_at) return std::string();
  }
}

std::string WheelKeyOf(const MouseState& mouse) {
  return mouse.wheel == 0 ? std::string() : KeyStringOf(WheelKey(mouse.wheel));
}

}  // namespace varko
