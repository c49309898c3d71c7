/*
 * Draws the frame, then the loading notice, then the usage panel from a table of lines. Each line
 * is placed by its own row number, so the table's order does not matter to the result.
 */
#include "app/title_screen.h"

#include <string>

#include "shared/color_scheme.h"
#include "shared/frame.h"
#include "shared/screen_layout.h"

namespace varko {

namespace {

// The small filled square of code page 437.
constexpr char kBullet = '\xFE';
constexpr int kUsageCol = 39;

struct UsageLine {
  int row;
  bool bullet;
  const char* text;
  // Chooses WriteLine over WriteText. The next line never depends on it, as the cursor is set
  // before each.
  bool line_end;
};

// Rows left out, such as 6 and 11, separate the groups. The bullet takes a cell, so texts without
// one carry a blank more: 'VARKO' follows the bullet and 19 characters, 'VARKO LEN' follows 20
// blanks.
constexpr UsageLine kUsage[] = {
    {4, false, "             << USAGE >>", true},
    {5, false, "             \xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF", true},
    {7, true, "  Command Line   : 'VARKO'        or", true},
    {8, false, "                    'VARKO LEN'    or", true},
    {9, false, "                    'VARKO GT'     or", true},
    {10, false, "                    'VARKO LENGTH'", true},
    {12, true, "  Unit Data      : 'VARKO.UNT' file", true},
    {13, true, "  Table Data     : 'VARKO.TBL' file", true},
    {15, true, "  Mouse Pointer  :  Choose Item", true},
    {16, true, "  Cursor Keys    :  Choose Item", true},
    {17, true, "  Escape         :  Escape/Quit", true},
    {18, true, "  Space/Enter    :  Select/Input Mode", true},
    {19, true, "  Alpha-numeric  :  Speed Search", true},
    {20, true, "  F1, /          :  Keys Page, Find Unit", true},
    {21, true, "  Within Cell", true},
    {22, false, "   +,-,*,/,^      :  Calculation", true},
    {23, false, "   Alt+F          :  Alternate Format", true},
    {24, false, "   Alt+I          :  Inverse Display", false},
    {25, false, "   Alt+P : Print Unit Table to 'VARKO.OUT'", false},
};

}  // namespace

void DrawTitleScreen(Console& console, const ColorScheme& colors, ScreenSwitch& screen_switch) {
  // Resetting the switch makes the pause happen once for each return from the viewer.
  if (screen_switch.last == SwitchedTo::kViewer) {
    console.Delay(0.1);
    screen_switch.last = SwitchedTo::kTitle;
  }
  DrawFrame(console, colors, TitleLine(kHomeScreenName), kDividerCol);

  SetColor(console, colors, ColorRole::kLabel);
  console.SetCursor(kLoadingNoticeRow, kLoadingNoticeCol);
  console.WriteLine(kLoadingNotice);
  for (const UsageLine& line : kUsage) {
    console.SetCursor(line.row, kUsageCol);
    std::string text = line.bullet ? std::string(1, kBullet) + line.text : line.text;
    if (line.line_end) {
      console.WriteLine(text);
    } else {
      console.WriteText(text);
    }
  }
}

}  // namespace varko
