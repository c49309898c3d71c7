// The scan code viewer: the codes of every key pressed and the keyboard status bytes.
#pragma once

#include "console/console.h"
#include "shared/color_scheme.h"

namespace varko {

// The heading and labels, drawn into the cleared page while the entry is highlighted.
void DrawScanCodeLabels(Console& console, const ColorScheme& colors);

// Shows each key's codes until a key whose first character is Esc.
void RunScanCodeViewer(Console& console, const ColorScheme& colors);

}  // namespace varko
