/*
 * Reads a key, with a time limit if one is given, before it polls the mouse.
 */
#include "input/wait_for_key.h"

namespace varko {

ScreenEvent WaitForInput(Console& console, MouseState& mouse, std::optional<ClockTime> wake_at) {
  ScreenEvent event;
  event.key = wake_at ? console.ReadKeyUntil(*wake_at) : console.ReadKey();
  console.PollMouse(mouse);
  event.mouse = mouse;
  return event;
}

}  // namespace varko
