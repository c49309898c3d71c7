#include "tables/table_page.h"

#include <optional>
#include <string>

#include "input/keys.h"
#include "input/number_text.h"
#include "input/wait_for_key.h"
#include "shared/screen_layout.h"

namespace varko {

namespace {

constexpr int kPositionWidth = 9;
constexpr double kLeavePause = 0.2;
constexpr int kWheelLines = 3;  // a notch of the wheel scrolls this many lines

// Holding the left button on the page scrolls it, faster nearer the top or bottom edge.
struct MouseScrollBand {
  int last_row;
  int16_t key;
  double pause;
};
constexpr MouseScrollBand kMouseScrollBands[] = {
    {kPageTopRow, kKeyUp, 0}, {10, kKeyUp, 0.01},   {13, kKeyUp, 0.12},
    {17, kKeyDown, 0.12},     {24, kKeyDown, 0.01}, {kPageBottomRow, kKeyDown, 0},
};

std::string PositionText(int top_row, int row_count) {
  std::string text = "(" + ShortDigits(static_cast<float>(top_row)) + "/" +
                     ShortDigits(static_cast<float>(row_count)) + ")      ";
  return text.substr(0, kPositionWidth);
}

void WriteAt(Console& console, int row, const std::string& text) {
  console.SetCursor(row, kPageLeftCol);
  console.WriteText(text);
}

std::string MouseScrollKey(Console& console, int row) {
  for (const MouseScrollBand& band : kMouseScrollBands) {
    if (row <= band.last_row) {
      if (band.pause > 0) console.Delay(band.pause);
      return KeyStringOf(band.key);
    }
  }
  return {};
}

void LineUp(Console& console, const TableEntry& entry, int& top_row) {
  WriteAt(console, kPageTopRow, TableRow(entry, top_row));
  console.ScrollWindow(kPageTopRow, kPageLeftCol, kPageBottomRow, kPageRightCol, 1, false);
  --top_row;
  WriteAt(console, kPageTopRow, TableRow(entry, top_row));
}

void LineDown(Console& console, const TableEntry& entry, int& top_row) {
  console.ScrollWindow(kPageTopRow, kPageLeftCol, kPageBottomRow, kPageRightCol, 1, true);
  ++top_row;
  WriteAt(console, kPageBottomRow, std::string(kTableRowWidth, ' '));
  WriteAt(console, kPageBottomRow, TableRow(entry, top_row + kPageRows - 1));
}

}  // namespace

std::string TableRow(const TableEntry& entry, int row) {
  size_t start = static_cast<size_t>(row - 1) * kTableRowWidth;
  if (row < 1 || start >= entry.body.size()) return {};
  return entry.body.substr(start, kTableRowWidth);
}

int RowCount(const TableEntry& entry) { return RoundToInt(ReadNumber(entry.row_count)); }

void DrawTablePage(Console& console, const TableEntry& entry, int top_row) {
  int last_row = RowCount(entry);
  for (int i = 0; i < kPageRows && top_row + i <= last_row; ++i) {
    WriteAt(console, kPageTopRow + i, TableRow(entry, top_row + i));
  }
}

PageExit RunTablePage(Console& console, const ColorScheme& colors, MouseState& mouse_state,
                      const TableEntry& entry, int& top_row) {
  console.IgnoreHeldButtons();  // the click that opened the page does not scroll it too
  for (;;) {
    console.SetColor(colors.highlight_text, colors.title_background);
    console.SetCursor(kTitleRow, kMakerNameCol);
    console.WriteText(PositionText(top_row, RowCount(entry)));
    console.SetColor(colors.highlight_text, colors.highlight_background);
    WriteAt(console, kPageTopRow, TableRow(entry, top_row));
    console.SetColor(colors.normal_text, 0);

    // The left button on the menu is Esc (on its first entry the viewer is left at once);
    // held on the page it scrolls.
    int times = 1;
    const std::optional<std::string> key =
        WaitForKey(console, mouse_state, [&](const MouseState& mouse) {
          std::optional<std::string> made = "";
          if (mouse.buttons == kLeftButton && mouse.row >= kPageTopRow) {
            if (mouse.col < kMenuDividerCol) {
              made = KeyStringOf(kKeyEsc);
              if (mouse.row == EntryRow(kBackEntry)) {
                console.Delay(kLeavePause);
                made.reset();
              }
            } else if (mouse.col >= kPageLeftCol) {
              made = MouseScrollKey(console, mouse.row);
            }
          } else if (mouse.wheel != 0) {
            made = WheelKeyOf(mouse);
            times = kWheelLines;
          }
          return made;
        });
    if (!key) return PageExit::kLeaveViewer;

    int16_t code = KeyCodeOf(*key);
    for (int i = 0; i < times; ++i) ScrollTablePage(console, entry, colors, code, top_row);
    if (code == kKeyEsc || code == kKeyLeft) return PageExit::kToMenu;
  }
}

void ScrollTablePage(Console& console, const TableEntry& entry, const ColorScheme& colors,
                     int16_t key, int& top_row) {
  int n = RowCount(entry);
  console.SetColor(colors.normal_text, 0);
  bool redraw = false;
  switch (key) {
    case kKeyHome:
      top_row = 1;
      redraw = true;
      break;
    case kKeyEnd:
      if (top_row <= n - kPageRows) {
        top_row = n - kPageRows + 1;
        redraw = true;
      }
      break;
    case kKeyPgUp:
      top_row = top_row > kPageRows ? top_row - kPageRows : 1;
      redraw = true;
      break;
    case kKeyPgDn:
      if (top_row <= n - kPageRows) {
        top_row += kPageRows;
        redraw = true;
      }
      break;
    case kKeyUp:
      if (top_row != 1) LineUp(console, entry, top_row);
      break;
    case kKeyDown:
    case kKeyEnter:
    case kKeySpace:
      if (top_row < n) LineDown(console, entry, top_row);
      break;
    default:
      break;
  }
  if (redraw) {
    ClearPage(console);
    DrawTablePage(console, entry, top_row);
  }
}

}  // namespace varko
