// The speed search of the grid and of the viewer's menu: a typed character finds the
// next row whose name begins with it, or has it right after a "/", without regard to case
// (so Mass/Weight is found by M and by W).
#pragma once

#include <functional>
#include <string_view>

namespace varko {

// Tries the rows after `current` up to `last_row`, then from row 1 up to the one before
// `current`, which is never tried itself; returns the first that matches, or `current`.
int SpeedSearch(int current, int last_row, char typed,
                const std::function<std::string_view(int row)>& name_of);

}  // namespace varko
