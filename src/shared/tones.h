// The program's two tones.
#pragma once

#include "console/console.h"

namespace varko {

// A value refused, a report not written, an item that takes no value.
inline void PlayErrorTone(Console& console) { console.PlayTone(200, 5); }

// A key refused: a character the cell does not take, a calendar move before year 1.
inline void PlayRefusedKeyTone(Console& console) { console.PlayTone(200, 1); }

}  // namespace varko
