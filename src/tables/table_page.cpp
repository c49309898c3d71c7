#include "tables/table_page.h"

#include <string>

#include "input/number_text.h"

namespace varko {

namespace {

constexpr int kTopLine = 3;
constexpr int kBottomLine = 25;
constexpr int kLeftColumn = 26;
constexpr int kRightColumn = 80;
constexpr int kPositionColumn = 72;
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
    {3, kKeyUp, 0},       {10, kKeyUp, 0.01},   {13, kKeyUp, 0.12},
    {17, kKeyDown, 0.12}, {24, kKeyDown, 0.01}, {25, kKeyDown, 0},
};

std::string PositionText(int top_row, int row_count) {
  std::string text = "(" + ShortDigits(static_cast<float>(top_row)) + "/" +
                     ShortDigits(static_cast<float>(row_count)) + ")      ";
  return text.substr(0, kPositionWidth);
}

void WriteAt(Console& console, int row, const std::string& text) {
  console.SetCursor(row, kLeftColumn);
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
  WriteAt(console, kTopLine, TableRow(entry, top_row));
  console.ScrollWindow(kTopLine, kLeftColumn, kBottomLine, kRightColumn, 1, false);
  --top_row;
  WriteAt(console, kTopLine, TableRow(entry, top_row));
}

void LineDown(Console& console, const TableEntry& entry, int& top_row) {
  console.ScrollWindow(kTopLine, kLeftColumn, kBottomLine, kRightColumn, 1, true);
  ++top_row;
  WriteAt(console, kBottomLine, std::string(kTableRowWidth, ' '));
  WriteAt(console, kBottomLine, TableRow(entry, top_row + kPageRows - 1));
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
    WriteAt(console, kTopLine + i, TableRow(entry, top_row + i));
  }
}

PageExit RunTablePage(Console& console, const ColorScheme& colors, MouseState& mouse_state,
                      const TableEntry& entry, int& top_row) {
  console.IgnoreHeldButtons();  // the click that opened the page does not scroll it too
  for (;;) {
    console.SetColor(colors.highlight_text, colors.title_background);
    console.SetCursor(1, kPositionColumn);
    console.WriteText(PositionText(top_row, RowCount(entry)));
    console.SetColor(colors.highlight_text, colors.highlight_background);
    WriteAt(console, kTopLine, TableRow(entry, top_row));
    console.SetColor(colors.normal_text, 0);

    std::string key;
    int times = 1;
    do {
      key = console.ReadKey();
      console.PollMouse(mouse_state);
      const MouseState& mouse = mouse_state;
      if (mouse.buttons == 1 && mouse.row > 2) {
        if (mouse.col < 24) {
          key = std::string(1, static_cast<char>(kKeyEsc));
          if (mouse.row == kTopLine) {
            console.Delay(kLeavePause);
            return PageExit::kLeaveViewer;
          }
        } else if (mouse.col > 25) {
          key = MouseScrollKey(console, mouse.row);
        }
      } else if (mouse.wheel != 0) {
        key = KeyStringOf(WheelKey(mouse.wheel));
        times = kWheelLines;
      }
    } while (key.empty());

    int16_t code = KeyCodeOf(key);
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
    console.ScrollWindow(kTopLine, kLeftColumn, kBottomLine, kRightColumn, 0, true);
    DrawTablePage(console, entry, top_row);
  }
}

}  // namespace varko
