#include "tables/color_table.h"

#include <cstdint>
#include <string>

#include "input/number_text.h"

namespace varko {

namespace {
constexpr int kTableTop = 4;
constexpr int kTableLeft = 29;
constexpr int kCellWidth = 3;
}  // namespace

void DrawColorCodeTable(Console& console) {
  for (int r = 0; r < 16; ++r) {
    for (int c = 0; c < 16; ++c) {
      // Rows 8..15 carry the blink bit; a blank row parts the two halves.
      console.SetColor(c + kBlink * (r / 8), r % 8);
      console.SetCursor(kTableTop + r + r / 8, kTableLeft + kCellWidth * c);
      std::string number = " " + FormatShort(static_cast<int16_t>(16 * r + c));
      console.WriteText(number.substr(number.size() - kCellWidth));
    }
  }
}

}  // namespace varko
