// A screen's key map: the keys it answers to, each with the action it stands for, in one
// table the screen looks a key up in.
#pragma once

#include <cstddef>
#include <cstdint>

namespace varko {

template <typename Action>
struct KeyBinding {
  int16_t key;
  Action action;
};

// The action `key` stands for in `keys`, or `none`.
template <typename Action, size_t N>
constexpr Action ActionOfKey(const KeyBinding<Action> (&keys)[N], int16_t key, Action none) {
  for (const KeyBinding<Action>& binding : keys) {
    if (binding.key == key) return binding.action;
  }
  return none;
}

}  // namespace varko
