// What the title sequence and the table viewer tell each other: whether the data files are
// still to be read, and which of the two took the screen last (each pauses a moment when it
// takes over from the other).
#pragma once

namespace varko {

enum class SwitchedTo { kNothing, kViewer, kTitle };

struct ScreenSwitch {
  // The unit file is read by the title sequence while this holds; the viewer reads the
  // table file on its first visit and clears it.
  bool data_load_pending = true;
  SwitchedTo last = SwitchedTo::kNothing;
};

}  // namespace varko
