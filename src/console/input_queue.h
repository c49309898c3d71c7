// Keys and mouse reports from the terminal in the order they came, given to the screens
// one event a pass (a pass reads a key, then polls the mouse): a key, or the mouse reports
// that came before the next key. So a click waits behind the keys typed before it, a
// release behind the keys typed while its button was held, and no key is lost to a
// held button.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <variant>

#include "console/console.h"
#include "console/key_decoder.h"
#include "console/mouse_tracker.h"

namespace varko {

class InputQueue {
 public:
  struct Key {
    std::string text;
    int modifiers = 0;
  };

  void PushKey(std::string text, int modifiers);
  void PushMouse(const MouseReport& report);
  bool empty() const { return items_.empty(); }

  // Begins a pass: what the last pass took of the mouse and did not poll is dropped.
  // Then gives the next key; or, when mouse reports come first, takes them for this
  // pass's poll (up to the next key, and at most one release or wheel notch, so each
  // click and notch has a pass of its own) and gives no key.
  std::optional<Key> Next();
  // The mouse as this pass took it; in a pass that gave a key, no button.
  void Poll(MouseState& state);
  // Keys typed ahead go; the mouse reports among them stay, or a release would be lost.
  void DropKeys();

  void IgnoreHeldButtons() { mouse_.IgnoreHeld(); }
  void SetPosition(int col, int row) { mouse_.SetPosition(col, row); }
  void ResetMouse() { mouse_ = MouseTracker(); }
  bool any_held() const { return mouse_.any_held(); }

 private:
  std::deque<std::variant<Key, MouseReport>> items_;
  MouseTracker mouse_;
  bool key_pass_ = false;
};

}  // namespace varko
