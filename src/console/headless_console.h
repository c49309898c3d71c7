// The console of the modes that print and exit: the screen model that the screens' code
// draws into, the system's clock and the program's path, and no terminal. Nothing is
// read from or sent to one, whatever the standard input and output are.
#pragma once

#include <stdexcept>
#include <string>

#include "console/console.h"

namespace varko {

// Raised by ReadKey: with no keyboard a screen that waits for a key would wait forever.
struct NoKeyboard : std::logic_error {
  NoKeyboard() : std::logic_error("no keyboard: a key was read where none can come") {}
};

class HeadlessConsole : public Console {
 public:
  bool IsColorDisplay() const override { return false; }
  std::string ReadKey() override { throw NoKeyboard(); }
  std::string ReadKeyUntil(ClockTime) override { throw NoKeyboard(); }
  KeyboardFlags ReadKeyboardFlags() override { return {}; }
  void ClearNumLock() override {}
  void FlushKeyboard() override {}
  void SetCtrlZSuspends(bool) override {}
  void MouseReset() override {}
  void MouseSetPosition(int, int) override {}
  void PollMouse(MouseState& state) override {
    state.buttons = 0;
    state.wheel = 0;
  }
  void IgnoreHeldButtons() override {}
  bool CopyToClipboard(std::string_view) override { return false; }
  void PlayTone(int, int) override {}
  std::string DateText() override;
  ClockTime Now() override { return std::chrono::system_clock::now(); }
  void Delay(double) override {}
  std::string CommandTail() override { return {}; }
  std::string ProgramPath() override;
};

}  // namespace varko
