// A screen's key map: the keys it answers to, each with the action it stands for, in one
// table the screen looks a key up in. The keys page (F1) is made from the same tables:
// the first binding of each of its lines names the line's keys and says what they do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace varko {

// The keys a screen's rule takes rather than a code of their own (the letters of a speed
// search, a kind's start keys): a binding of these is a line of the keys page alone, and
// no key is looked up in it.
constexpr int16_t kKeysOfARule = 0;

template <typename Action>
struct KeyBinding {
  int16_t key;
  Action action;
  // For the keys page: the keys of its line and what they do, on the first binding of
  // the line; the bindings that share the line, or that the page leaves out, have none.
  const char* keys = nullptr;
  const char* note = nullptr;
};

// The action `key` stands for in `keys`, or `none`.
template <typename Action, size_t N>
constexpr Action ActionOfKey(const KeyBinding<Action> (&keys)[N], int16_t key, Action none) {
  for (const KeyBinding<Action>& binding : keys) {
    if (binding.key == key && key != kKeysOfARule) return binding.action;
  }
  return none;
}

// One line of the keys page.
struct KeyNote {
  const char* keys;
  const char* note;
};
using KeyNotes = std::vector<KeyNote>;

// A screen's part of the keys page: its name over the lines of its key map.
struct KeySection {
  const char* name;
  KeyNotes notes;
};
using KeySections = std::vector<KeySection>;

// The lines of a key map, in its order.
template <typename Action, size_t N>
KeyNotes NotesOf(const KeyBinding<Action> (&keys)[N]) {
  KeyNotes notes;
  for (const KeyBinding<Action>& binding : keys) {
    if (binding.note != nullptr) notes.push_back({binding.keys, binding.note});
  }
  return notes;
}

}  // namespace varko
