// Screen tests of the built-in converters: the whole program on a ScriptConsole with a
// one-category unit file, opened on one of the built-in rows of the grid.
#pragma once

#include <string>
#include <vector>

#include "key_strings.h"
#include "test_support.h"

namespace varko::testing {

// The program with the grid's highlight moved by `grid_key` ("n", "t" or "w") and, when
// `open`, the category opened with Enter; then `keys`, each an extended key or a text typed
// key by key.
class BuiltinScreen : public AppFixture {
 public:
  BuiltinScreen(const std::string& grid_key, const std::vector<std::string>& keys,
                bool open = true) {
    WriteUnits("*  Length\r\n1 m (metre)\r\n1000 mm\r\n*\r\n");
    console.Type(open ? grid_key + "\r" : grid_key);
    QueueKeys(console, keys);
  }

  // Runs until the keys are used up, as a user stops at a screen.
  void RunToEnd() { ASSERT_EQ(Run(), -1); }

  int ErrorTones() const {
    int count = 0;
    for (const Tone& tone : console.tones()) count += tone.hertz == 200 && tone.ticks == 5;
    return count;
  }
  // The cell editor waits on this row, its visible cursor at this column.
  bool EditingAt(int row, int col) const {
    const Screen& screen = console.screen();
    return screen.cursor_visible() && screen.row() == row && screen.col() == col;
  }
};

}  // namespace varko::testing
