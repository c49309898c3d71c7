#include "console/script_console.h"

#include <time.h>

namespace varko {

ScriptConsole::ScriptConsole() = default;

void ScriptConsole::Key(const std::string& key) { events_.push_back({false, key, {}, {}}); }

void ScriptConsole::Type(const std::string& text) {
  for (char ch : text) Key(std::string(1, ch));
}

void ScriptConsole::Mouse(int buttons, int col, int row, int modifiers) {
  events_.push_back({true, {}, MouseState{buttons, col, row, 0, modifiers}, {}});
}

void ScriptConsole::Wheel(int notch, int col, int row) {
  events_.push_back({true, {}, MouseState{0, col, row, notch}, {}});
}

ClockTime ScriptConsole::ClockAt(const std::string& utc) {
  tm t{};
  if (strptime(utc.c_str(), "%Y-%m-%d %H:%M:%S", &t) == nullptr) {
    throw std::invalid_argument("not a time: " + utc);
  }
  return std::chrono::system_clock::from_time_t(timegm(&t));
}

void ScriptConsole::QueueClock(const std::string& utc) {
  events_.push_back({false, {}, {}, ClockAt(utc)});
}

void ScriptConsole::StartRead() {
  if (offered_) events_.pop_front();  // no poll took it: the screen reads no mouse
  offered_ = false;
  while (!events_.empty() && events_.front().clock) {
    now_ = *events_.front().clock;
    events_.pop_front();
  }
}

std::string ScriptConsole::Text(int row, int first, int last) const {
  return screen_.RowText(row).substr(first - 1, last - first + 1);
}

std::string ScriptConsole::ReadKeyUntil(ClockTime wake_at) {
  StartRead();
  if (now_ >= wake_at) return {};
  return ReadKey();
}

std::string ScriptConsole::ReadKey() {
  StartRead();
  if (events_.empty()) throw ScriptEnd();
  if (events_.front().is_mouse) {
    offered_ = true;
    return {};
  }
  std::string key = events_.front().key;
  events_.pop_front();
  // Ctrl+Z suspends the program, which goes on at once here: no screen sees it.
  if (key == "\x1A" && ctrl_z_suspends_) {
    ++suspensions_;
    return {};
  }
  return key;
}

// Queued keys stand for keys the user presses later, not for keys typed ahead, so a
// flush keeps them; tests read how often the screens flushed.
void ScriptConsole::FlushKeyboard() { ++flushes_; }

void ScriptConsole::PollMouse(MouseState& state) {
  if (offered_) {
    state = events_.front().mouse;
    events_.pop_front();
    offered_ = false;
  } else {
    state.buttons = 0;
    state.wheel = 0;
  }
  held_ = state.buttons;
  ignored_ &= held_;
  state.buttons &= ~ignored_;
}

}  // namespace varko
