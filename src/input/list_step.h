// The move of a list's highlight by one row, the same on every screen with a list.
#pragma once

namespace varko {

enum class ListStep { kUp, kDown };

// The row one step from `current` in the rows first..last: Up from the first row wraps to
// the last, Down from the last (or past it) to the first.
int StepInList(int current, ListStep step, int first, int last);

}  // namespace varko
