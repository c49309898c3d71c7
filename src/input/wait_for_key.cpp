#include "input/wait_for_key.h"

#include "input/keys.h"
#include "input/number_text.h"

namespace varko {

std::optional<std::string> WaitForKey(Console& console, MouseState& mouse,
                                      const MouseKey& mouse_key) {
  for (;;) {
    std::string key = console.ReadKey();
    console.PollMouse(mouse);
    if (!key.empty()) return key;
    std::optional<std::string> made = mouse_key(mouse);
    if (!made || !made->empty()) return made;
  }
}

std::string WheelKeyOf(const MouseState& mouse) {
  return mouse.wheel == 0 ? std::string() : KeyStringOf(WheelKey(mouse.wheel));
}

}  // namespace varko
