/*
 * Next moves one key or a run of mouse reports out of a shared queue; the reports go into the
 * tracker that Poll reads. Next must come first in a pass, as it sets the flag Poll checks.
 */
#include "console/input_queue.h"

#include <algorithm>
#include <utility>

namespace varko {

namespace {

bool EndsMouseEvent(const MouseReport& report) {
  return report.action == MouseAction::kRelease || report.action == MouseAction::kWheelUp ||
         report.action == MouseAction::kWheelDown;
}

}  // namespace

void InputQueue::PushKey(std::string text, int modifiers) {
  items_.emplace_back(Key{std::move(text), modifiers});
}

void InputQueue::PushMouse(const MouseReport& report) { items_.emplace_back(report); }

std::optional<InputQueue::Key> InputQueue::Next() {
  mouse_.DropUnpolled();
  key_pass_ = false;
  if (items_.empty()) return std::nullopt;
  if (Key* key = std::get_if<Key>(&items_.front())) {
    Key taken = std::move(*key);
    items_.pop_front();
    key_pass_ = true;
    return taken;
  }
  while (!items_.empty()) {
    const MouseReport* report = std::get_if<MouseReport>(&items_.front());
    if (report == nullptr) break;
    // Copied first, because pop_front destroys the element that report points to.
    MouseReport taken = *report;
    items_.pop_front();
    mouse_.Apply(taken);
    // With press, motion, release, press queued, this pass takes three and the second press waits.
    if (EndsMouseEvent(taken)) break;
  }
  return std::nullopt;
}

void InputQueue::Poll(MouseState& state) {
  mouse_.Poll(state);
  if (key_pass_) state.buttons = 0;
}

void InputQueue::DropKeys() {
  // remove_if keeps the remaining reports in their order.
  items_.erase(std::remove_if(items_.begin(), items_.end(),
                              [](const auto& item) { return std::holds_alternative<Key>(item); }),
               items_.end());
}

}  // namespace varko
