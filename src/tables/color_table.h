// The colour code table: all 256 text attributes, each number in its own colours.
#pragma once

#include "console/console.h"

namespace varko {

void DrawColorCodeTable(Console& console);

}  // namespace varko
