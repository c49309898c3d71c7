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

int16_t MouseScrollKey(Console& console, int row) {
  for (const MouseScrollBand& band : kMouseScrollBands) {
    if (row <= band.last_row) {
      if (band.pause > 0) console.Delay(band.pause);
      return band.key;
    }
  }
  return 0;
}

// What the mouse stands for on a page: the left button on the menu goes back to it (on its
// first entry it leaves the viewer, after a pause); held on the page it scrolls, as Up or
// Down does, faster nearer its edges; a notch of the wheel scrolls a few lines.
struct PageMouse {
  enum Action { kNone, kToMenu, kLeaveViewer, kScroll };
  Action action = kNone;
  int16_t scroll_key = 0;
  int times = 1;
};

PageMouse MouseActionOf(Console& console, const MouseState& mouse) {
  if (mouse.buttons == kLeftButton && mouse.row >= kPageTopRow) {
    if (mouse.col < kMenuDividerCol) {
      if (mouse.row != EntryRow(kBackEntry)) return {PageMouse::kToMenu};
      console.Delay(kLeavePause);
      return {PageMouse::kLeaveViewer};
    }
    if (mouse.col >= kPageLeftCol) return {PageMouse::kScroll, MouseScrollKey(console, mouse.row)};
  } else if (mouse.wheel != 0) {
    return {PageMouse::kScroll, WheelKey(mouse.wheel), kWheelLines};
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
    SetColor(console, colors, ColorRole::kTitle);
    console.SetCursor(kTitleRow, kMakerNameCol);
    console.WriteText(PositionText(top_row, RowCount(entry)));
    SetColor(console, colors, ColorRole::kHighlight);
    WriteAt(console, kPageTopRow, TableRow(entry, top_row));
    SetColor(console, colors, ColorRole::kNormalText);

    ScreenEvent event;
    PageMouse mouse;
    do {
      event = WaitForInput(console, mouse_state, std::nullopt);
      if (event.key.empty()) mouse = MouseActionOf(console, event.mouse);
    } while (event.key.empty() && mouse.action == PageMouse::kNone);
    if (event.key.empty() && mouse.action == PageMouse::kLeaveViewer) {
      return PageExit::kLeaveViewer;
    }
    if (event.key.empty() && mouse.action == PageMouse::kToMenu) return PageExit::kToMenu;

    const int16_t code = event.key.empty() ? mouse.scroll_key : KeyCodeOf(event.key);
    const int times = event.key.empty() ? mouse.times : 1;
    for (int i = 0; i < times; ++i) ScrollTablePage(console, entry, colors, code, top_row);
    if (code == kKeyEsc || code == kKeyLeft) return PageExit::kToMenu;
  }
}

void ScrollTablePage(Console& console, const TableEntry& entry, const ColorScheme& colors,
                     int16_t key, int& top_row) {
  int n = RowCount(entry);
  SetColor(console, colors, ColorRole::kNormalText);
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
