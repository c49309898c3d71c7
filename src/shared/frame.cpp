/*
 * Draws a screen's fixed parts straight to the console and puts back neither colour nor cursor, so
 * a caller sets its own before writing on.
 */
#include "shared/frame.h"

#include <string>

#include "shared/color_scheme.h"
#include "shared/screen_layout.h"

namespace varko {

void DrawFrame(Console& console, const ColorScheme& colors, std::string_view title_line,
               int divider_col) {
  SetColor(console, colors, ColorRole::kGround);
  console.ClearScreen();
  SetColor(console, colors, ColorRole::kTitle);
  console.SetCursor(kTitleRow, 1);
  console.WriteText(title_line);
  SetColor(console, colors, ColorRole::kGround);
  console.SetCursor(kTitleRow + 1, 1);
  // A divider at column 36 gives 35 dashes, the junction and 44 dashes, 80 in all; outside
  // 1..kCols one count would go negative.
  console.WriteText(std::string(divider_col - 1, '\xC4') + '\xD2' +
                    std::string(kCols - divider_col, '\xC4'));
  for (int row = kFirstPaneRow; row <= kRows; ++row) {
    console.SetCursor(row, divider_col);
    console.WriteText("\xBA");
  }
}

void DrawPageFrame(Console& console, const ColorScheme& colors, std::string_view title_line) {
  SetColor(console, colors, ColorRole::kGround);
  console.ClearScreen();
  SetColor(console, colors, ColorRole::kTitle);
  console.SetCursor(kTitleRow, 1);
  console.WriteText(title_line);
  SetColor(console, colors, ColorRole::kGround);
  console.SetCursor(kTitleRow + 1, 1);
  console.WriteText(std::string(kCols, '\xC4'));
}

// Column 70 takes the field from index 0, 72 from index 2, its last 9 characters, so both end at
// column 80; below 70, substr throws.
void DrawMakerField(Console& console, const ColorScheme& colors, int from_col) {
  SetColor(console, colors, ColorRole::kTitle);
  console.SetCursor(kTitleRow, from_col);
  console.WriteText(kMakerField.substr(from_col - kMakerFieldCol));
}

}  // namespace varko
