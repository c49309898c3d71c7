#include "tables/table_viewer.h"

#include <string>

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

bool IsSpeedSearchKey(int16_t key) { return key >= '0' && key <= 'z'; }

bool MovesSelection(int16_t key) {
  return key == kKeyCtrlA || IsSpeedSearchKey(key) || key == kKeyHome || key == kKeyEnd ||
         key == kKeyUp || key == kKeyDown || key == kKeyPgUp || key == kKeyPgDn;
}

class TableViewer {
 public:
  TableViewer(Console& console, const ColorScheme& colors, const DataFiles& files,
              ScreenSwitch& screen_switch, TableCatalog& tables, ViewerState& viewer,
              MouseState& mouse)
      : console_(console),
        colors_(colors),
        files_(files),
        screen_switch_(screen_switch),
        tables_(tables),
        viewer_(viewer),
        mouse_(mouse) {}

  void Run() {
    // Held on, the press on "View Tables" that opened the viewer must not leave it from
    // the first entry under it.
    console_.IgnoreHeldButtons();
    if (screen_switch_.last != SwitchedTo::kViewer) {
      console_.Delay(kSwitchPause);
      screen_switch_.last = SwitchedTo::kViewer;
    }
    DrawFrame(console_, colors_);
    if (screen_switch_.data_load_pending || viewer_.selected_entry == 1) DrawUsagePanel(console_);
    for (int entry = 1; entry < kFirstFileEntry; ++entry) {
      tables_.entries[entry].label = kBuiltInLabels[entry - 1];
    }
    if (screen_switch_.data_load_pending) LoadTables();
    for (int entry = 1; entry <= kLastEntryRow; ++entry) DrawLabel(entry, false);
    if (viewer_.selected_entry != 1) ShowEntryPage(0);
    RunMenu();
  }

 private:
  void LoadTables() {
    screen_switch_.data_load_pending = false;
    TextReader file = console_.OpenForReading(files_.DefinitionFile("TBL"));
    console_.SetCursor(12, 2);
    console_.WriteLine(kLoadMessage);
    LoadTableFile(file, tables_, [this](int entry) {
      console_.SetCursor(3, 1);
      console_.WriteText(kReadItem + FormatShort(static_cast<int16_t>(entry)));
    });
    viewer_.selected_entry = 1;
  }

  void DrawLabel(int entry, bool highlighted) {
    if (highlighted) {
      console_.SetColor(colors_.highlight_text, colors_.highlight_background);
    } else {
      console_.SetColor(entry < kFirstFileEntry ? colors_.normal_text : colors_.file_category_text,
                        0);
    }
    console_.SetCursor(entry + 2, 1);
    console_.WriteText(tables_.entries[entry].label);
  }

  // A click on the menu picks an entry (on its first row: leaves); a click on the page
  // opens it. A held button gives its event on every pass.
  std::string WaitForMenuEvent() {
    std::string key;
    do {
      key = console_.ReadKey();
      console_.PollMouse(mouse_);
      const MouseState& mouse = mouse_;
      if (mouse.wheel != 0) key = KeyStringOf(WheelKey(mouse.wheel));
      if (mouse.buttons == 1 && mouse.row > 2) {
        if (mouse.col < kDivider) {
          key = std::string(1, static_cast<char>(mouse.row == kFirstMenuRow ? kKeyEsc : kKeyCtrlA));
        } else if (mouse.col > kDivider && viewer_.selected_entry != 1) {
          key = std::string(1, static_cast<char>(kKeyEnter));
        }
      }
    } while (key.empty());
    return key;
  }

  void MoveSelection(int16_t key) {
    int& selected = viewer_.selected_entry;
    const int last = tables_.last_entry;
    switch (key) {
      case kKeyCtrlA: {
        const MouseState& mouse = mouse_;
        if (mouse.col < kDivider && mouse.row > 2 && mouse.row - 2 <= last) {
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
        selected = last;
        break;
      case kKeyUp:
        selected = selected == 1 ? last : selected - 1;
        break;
      case kKeyDown:
        selected = selected >= last ? 1 : selected + 1;
        break;
      default:
        if (IsSpeedSearchKey(key))
          selected = SpeedSearch(tables_, selected, static_cast<char>(key));
        break;
    }
  }

  // Clears the page area and draws the page of the selected entry; after Alt+P on a file
  // table also writes the report.
  void ShowEntryPage(int16_t last_key) {
    console_.SetColor(colors_.normal_text, 0);
    viewer_.top_row = 1;
    console_.ScrollWindow(3, 26, 25, 80, 0, true);
    const TableEntry& entry = tables_.entries[viewer_.selected_entry];
    switch (viewer_.selected_entry) {
      case 1:
        break;  // the pane stays empty
      case 2:
        DrawColorCodeTable(console_);
        break;
      case 3:
        DrawScanCodeLabels(console_, colors_);
        break;
      case 4:
        DrawCalendarToday(console_, colors_, viewer_.calendar);
        break;
      default:
        DrawTablePage(console_, entry, viewer_.top_row);
        if (last_key == kKeyAltP) WriteTableReport(console_, files_.ReportFile(), entry);
        break;
    }
  }

  PageExit OpenPage() {
    PageExit exit = PageExit::kToMenu;
    const TableEntry& entry = tables_.entries[viewer_.selected_entry];
    switch (viewer_.selected_entry) {
      case 1:
        return PageExit::kLeaveViewer;
      case 2:
        break;
      case 3:
        RunScanCodeViewer(console_, colors_);
        break;
      case 4:
        exit = RunCalendar(console_, colors_, mouse_, viewer_.calendar);
        break;
      default:
        exit = RunTablePage(console_, colors_, mouse_, entry, viewer_.top_row);
        break;
    }
    if (exit == PageExit::kLeaveViewer) return exit;
    // The table page writes its position over the title's right end.
    console_.SetColor(colors_.highlight_text, colors_.title_background);
    console_.SetCursor(1, kTitleEndColumn);
    console_.WriteText(kTitleEnd);
    console_.SetColor(colors_.normal_text, 0);
    console_.SetCursor(3, 26);
    console_.WriteText(TableRow(entry, viewer_.top_row));
    return PageExit::kToMenu;
  }

  void RunMenu() {
    for (;;) {
      DrawLabel(viewer_.selected_entry, true);
      std::string key_text = WaitForMenuEvent();
      int16_t key = KeyCodeOf(key_text);
      if (MovesSelection(key)) DrawLabel(viewer_.selected_entry, false);
      if (key == kKeyEsc) return;
      MoveSelection(key);
      ShowEntryPage(key);
      if (key == kKeyEnter || key == kKeySpace || key == kKeyRight) {
        if (OpenPage() == PageExit::kLeaveViewer) return;
      }
    }
  }

  Console& console_;
  const ColorScheme& colors_;
  const DataFiles& files_;
  ScreenSwitch& screen_switch_;
  TableCatalog& tables_;
  ViewerState& viewer_;
  MouseState& mouse_;
};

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

void RunTableViewer(Console& console, const ColorScheme& colors, const DataFiles& files,
                    ScreenSwitch& screen_switch, TableCatalog& tables, ViewerState& viewer,
                    MouseState& mouse) {
  TableViewer(console, colors, files, screen_switch, tables, viewer, mouse).Run();
}

}  // namespace varko
