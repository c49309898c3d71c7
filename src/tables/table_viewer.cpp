#include "tables/table_viewer.h"

#include <string>

#include "app/data_files.h"
#include "input/number_text.h"
#include "input/upper_case.h"
#include "tables/calendar.h"
#include "tables/color_table.h"
#include "tables/scan_code_viewer.h"
#include "tables/table_loader.h"
#include "tables/table_page.h"
#include "tables/viewer_keys.h"
#include "tables/viewer_report.h"

namespace varko {

namespace {

constexpr char kTitle[] =
    "<<  View Tables    v2.4a (01/1995) >>   - by Tolvane                 - KELDRAN  ";
constexpr char kTitleEnd[] = "KELDRAN  ";
constexpr int kTitleEndColumn = 72;
constexpr char kLoadMessage[] = "* Load data file ...";
constexpr char kReadItem[] = "Read Item :";
constexpr char kBuiltInLabels[4][kEntryLabelWidth + 1] = {
    "Varkoconverter \x10       ",
    "Color Code Table       ",
    "Scan Code Viewer       ",
    "Calendar               ",
};

struct UsageLine {
  int row;
  const char* text;
};
constexpr int kUsageColumn = 32;
constexpr UsageLine kUsageLines[] = {
    {4, "             << USAGE >>"},
    {5, "             \xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF"},
    {7, "\xFE  Mouse Pointer : Choose Item or Scrolling"},
    {8, "\xFE  Cursor Keys   : Choose Item or Scrolling"},
    {9, "\xFE  Escape        : Escape or Exit to VARKO"},
    {10, "\xFE  Space/Enter   : Select"},
    {11, "\xFE  Alpha-numeric : Speed Search"},
    {12, "\xFE  Alt+P         : Print Table to 'VARKO.OUT'"},
};

constexpr int kDivider = 24;
constexpr int kFirstMenuRow = 3;
constexpr double kSwitchPause = 0.15;

bool LabelMatches(const std::string& label, char typed) {
  if (label.empty()) return false;
  if (UpperCase(label[0]) == typed) return true;
  for (size_t i = 0; i + 1 < label.size(); ++i) {
    if (label[i] == '/' && UpperCase(label[i + 1]) == typed) return true;
  }
  return false;
}

void DrawFrame(Console& console, const ColorScheme& colors) {
  console.SetColor(7, 0);
  console.ClearScreen();
  console.SetColor(colors.highlight_text, colors.title_background);
  console.SetCursor(1, 1);
  console.WriteText(kTitle);
  console.SetColor(7, 0);
  console.SetCursor(2, 1);
  console.WriteText(std::string(kDivider - 1, '\xC4') + '\xD2' +
                    std::string(kCols - kDivider, '\xC4'));
  for (int row = 3; row <= kRows; ++row) {
    console.SetCursor(row, kDivider);
    console.WriteText("\xBA");
  }
}

void DrawUsagePanel(Console& console) {
  console.SetColor(15, 0);
  for (const UsageLine& line : kUsageLines) {
    console.SetCursor(line.row, kUsageColumn);
    console.WriteLine(line.text);
  }
}

void LoadTables(Console& console, AppState& state) {
  state.data_load_pending = false;
  TextReader file = console.OpenForReading(DataFilePath(state, "TBL"));
  console.SetCursor(12, 2);
  console.WriteLine(kLoadMessage);
  state.last_entry = LoadTableFile(file, state.tables, [&console](int entry) {
    console.SetCursor(3, 1);
    console.WriteText(kReadItem + FormatShort(static_cast<int16_t>(entry)));
  });
  state.selected_entry = 1;
}

void DrawLabel(Console& console, const AppState& state, int entry, bool highlighted) {
  const ColorScheme& colors = state.colors;
  if (highlighted) {
    console.SetColor(colors.highlight_text, colors.highlight_background);
  } else {
    console.SetColor(entry < kFirstFileEntry ? colors.normal_text : colors.file_category_text, 0);
  }
  console.SetCursor(entry + 2, 1);
  console.WriteText(state.tables.entries[entry].label);
}

// A click on the menu picks an entry (on its first row: leaves); a click on the page
// opens it. A held button gives its event on every pass.
std::string WaitForMenuEvent(Console& console, AppState& state) {
  std::string key;
  do {
    key = console.ReadKey();
    console.ShowPointer();
    console.PollMouse(state.mouse);
    const MouseState& mouse = state.mouse;
    if (mouse.wheel != 0) key = KeyStringOf(WheelKey(mouse.wheel));
    if (mouse.buttons == 1 && mouse.row > 2) {
      if (mouse.col < kDivider) {
        key = std::string(1, static_cast<char>(mouse.row == kFirstMenuRow ? kKeyEsc : kKeyCtrlA));
      } else if (mouse.col > kDivider && state.selected_entry != 1) {
        key = std::string(1, static_cast<char>(kKeyEnter));
      }
    }
  } while (key.empty());
  return key;
}

bool IsSpeedSearchKey(int16_t key) { return key >= '0' && key <= 'z'; }

bool MovesSelection(int16_t key) {
  return key == kKeyCtrlA || IsSpeedSearchKey(key) || key == kKeyHome || key == kKeyEnd ||
         key == kKeyUp || key == kKeyDown || key == kKeyPgUp || key == kKeyPgDn;
}

void MoveSelection(AppState& state, int16_t key) {
  int& selected = state.selected_entry;
  switch (key) {
    case kKeyCtrlA: {
      const MouseState& mouse = state.mouse;
      if (mouse.col < kDivider && mouse.row > 2 && mouse.row - 2 <= state.last_entry) {
        selected = mouse.row - 2;
      }
      break;
    }
    case kKeyHome:
    case kKeyPgUp:
      selected = 1;
      break;
    case kKeyEnd:
    case kKeyPgDn:
      selected = state.last_entry;
      break;
    case kKeyUp:
      selected = selected == 1 ? state.last_entry : selected - 1;
      break;
    case kKeyDown:
      selected = selected >= state.last_entry ? 1 : selected + 1;
      break;
    default:
      if (IsSpeedSearchKey(key))
        selected = SpeedSearch(state.tables, selected, static_cast<char>(key));
      break;
  }
}

PageExit OpenPage(Console& console, AppState& state) {
  PageExit exit = PageExit::kToMenu;
  switch (state.selected_entry) {
    case 1:
      return PageExit::kLeaveViewer;
    case 2:
      break;
    case 3:
      RunScanCodeViewer(console, state.colors);
      break;
    case 4:
      exit = RunCalendar(console, state);
      break;
    default:
      exit = RunTablePage(console, state);
      break;
  }
  if (exit == PageExit::kLeaveViewer) return exit;
  // The table page writes its position over the title's right end.
  console.SetColor(state.colors.highlight_text, state.colors.title_background);
  console.SetCursor(1, kTitleEndColumn);
  console.WriteText(kTitleEnd);
  console.SetColor(state.colors.normal_text, 0);
  console.SetCursor(3, 26);
  console.WriteText(TableRow(state.tables.entries[state.selected_entry], state.top_row));
  return PageExit::kToMenu;
}

void RunMenu(Console& console, AppState& state) {
  for (;;) {
    DrawLabel(console, state, state.selected_entry, true);
    std::string key_text = WaitForMenuEvent(console, state);
    console.HidePointer();
    int16_t key = KeyCodeOf(key_text);
    if (MovesSelection(key)) DrawLabel(console, state, state.selected_entry, false);
    if (key == kKeyEsc) return;
    MoveSelection(state, key);
    ShowEntryPage(console, state, key);
    if (key == kKeyEnter || key == kKeySpace || key == kKeyRight) {
      if (OpenPage(console, state) == PageExit::kLeaveViewer) return;
    }
  }
}

}  // namespace

int SpeedSearch(const TableCatalog& catalog, int selected_entry, char typed) {
  char wanted = UpperCase(typed);
  for (int entry = selected_entry + 1; entry <= kLastEntryRow; ++entry) {
    if (LabelMatches(catalog.entries[entry].label, wanted)) return entry;
  }
  for (int entry = 1; entry < selected_entry; ++entry) {
    if (LabelMatches(catalog.entries[entry].label, wanted)) return entry;
  }
  return selected_entry;
}

void ShowEntryPage(Console& console, AppState& state, int16_t last_key) {
  console.SetColor(state.colors.normal_text, 0);
  state.top_row = 1;
  console.ScrollWindow(3, 26, 25, 80, 0, true);
  switch (state.selected_entry) {
    case 1:
      break;  // the pane stays empty
    case 2:
      DrawColorCodeTable(console);
      break;
    case 3:
      DrawScanCodeLabels(console, state.colors);
      break;
    case 4:
      DrawCalendarToday(console, state);
      break;
    default:
      DrawTablePage(console, state.tables.entries[state.selected_entry], state.top_row);
      if (last_key == kKeyAltP) WriteTableReport(console, state);
      break;
  }
}

void RunTableViewer(Console& console, AppState& state) {
  // Held on, the press on "View Tables" that opened the viewer must not leave it from the
  // first entry under it.
  console.IgnoreHeldButtons();
  if (state.screen_switch_flag != 1) {
    console.Delay(kSwitchPause);
    state.screen_switch_flag = 1;
  }
  DrawFrame(console, state.colors);
  if (state.data_load_pending || state.selected_entry == 1) DrawUsagePanel(console);
  for (int entry = 1; entry < kFirstFileEntry; ++entry) {
    state.tables.entries[entry].label = kBuiltInLabels[entry - 1];
  }
  if (state.data_load_pending) LoadTables(console, state);
  for (int entry = 1; entry <= kLastEntryRow; ++entry) DrawLabel(console, state, entry, false);
  if (state.selected_entry != 1) ShowEntryPage(console, state, 0);
  RunMenu(console, state);
}

}  // namespace varko
