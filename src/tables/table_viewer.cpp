#include "tables/table_viewer.h"

#include <string>

#include "input/key_codes.h"
#include "input/key_map.h"
#include "input/list_step.h"
#include "input/number_text.h"
#include "input/screen_stack.h"
#include "input/speed_search.h"
#include "shared/color_scheme.h"
#include "shared/frame.h"
#include "shared/screen_layout.h"
#include "tables/calendar.h"
#include "tables/color_table.h"
#include "tables/scan_code_viewer.h"
#include "tables/table_loader.h"
#include "tables/table_page.h"
#include "tables/viewer_page.h"
#include "tables/viewer_report.h"

namespace varko {

namespace {

constexpr char kScreenName[] = "View Tables   ";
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

constexpr double kSwitchPause = 0.15;

void DrawUsagePanel(Console& console, const ColorScheme& colors) {
  SetColor(console, colors, ColorRole::kLabel);
  for (const UsageLine& line : kUsageLines) {
    console.SetCursor(line.row, kUsageColumn);
    console.WriteLine(line.text);
  }
}

// The keys the menu's speed search takes: the characters "0" to "z".
bool IsSpeedSearchKey(int16_t key) { return key >= '0' && key <= 'z'; }

// What a key or the mouse stands for in the menu.
enum class MenuAction {
  kNone,
  kLeave,    // Esc, a click on the first entry
  kPointAt,  // the entry under the pointer (a click, or the click key typed)
  kFirst,
  kLast,
  kUp,
  kDown,
  kSpeedSearch,
  kOpen,  // the selected entry's page (Enter, Space, Right, a click on the page)
  kReport,
  kKeysPage,
};

// The menu's key map; the keys not in it that the speed search takes search.
constexpr KeyBinding<MenuAction> kMenuKeys[] = {
    {kKeyUp, MenuAction::kUp, "Up, Down, Home...", "choose an entry"},
    {kKeyDown, MenuAction::kDown},
    {kKeyHome, MenuAction::kFirst},
    {kKeyPgUp, MenuAction::kFirst},
    {kKeyEnd, MenuAction::kLast},
    {kKeyPgDn, MenuAction::kLast},
    {kKeysOfARule, MenuAction::kSpeedSearch, "Letter, digit", "next entry by it"},
    {kKeyEnter, MenuAction::kOpen, "Enter, Right", "open the page"},
    {kKeySpace, MenuAction::kOpen},
    {kKeyRight, MenuAction::kOpen},
    {kKeyAltP, MenuAction::kReport, "Alt+P", "table to VARKO.OUT"},
    {kKeyEsc, MenuAction::kLeave, "Esc", "back to the grid"},
    {kKeyF1, MenuAction::kKeysPage},
    {kKeyClick, MenuAction::kPointAt},
};

MenuAction MenuActionOfKey(int16_t key) {
  const MenuAction action = ActionOfKey(kMenuKeys, key, MenuAction::kNone);
  if (action == MenuAction::kNone && IsSpeedSearchKey(key)) return MenuAction::kSpeedSearch;
  return action;
}

bool MovesSelection(MenuAction action) {
  switch (action) {
    case MenuAction::kPointAt:
    case MenuAction::kFirst:
    case MenuAction::kLast:
    case MenuAction::kUp:
    case MenuAction::kDown:
    case MenuAction::kSpeedSearch:
      return true;
    default:
      return false;
  }
}

// The viewer's menu, the bottom of its stack of screens: the pages open over it.
class TableViewer : public InteractiveScreen {
 public:
  TableViewer(Console& console, const ColorScheme& colors, const DataFiles& files,
              ScreenSwitch& screen_switch, TableCatalog& tables, ViewerState& viewer)
      : console_(console),
        colors_(colors),
        files_(files),
        screen_switch_(screen_switch),
        tables_(tables),
        viewer_(viewer) {}

  void Start() override {
    if (screen_switch_.last != SwitchedTo::kViewer) {
      console_.Delay(kSwitchPause);
      screen_switch_.last = SwitchedTo::kViewer;
    }
    DrawFrame(console_, colors_, TitleLine(kScreenName), kMenuDividerCol);
    if (screen_switch_.data_load_pending || viewer_.selected_entry == kBackEntry) {
      DrawUsagePanel(console_, colors_);
    }
    for (int entry = 1; entry < kFirstFileEntry; ++entry) {
      tables_.entries[entry].label = kBuiltInLabels[entry - 1];
    }
    if (screen_switch_.data_load_pending) LoadTables();
    SelectRowToOpen();
    for (int entry = 1; entry <= kLastEntryRow; ++entry) DrawLabel(entry, false);
    if (viewer_.selected_entry != kBackEntry) ShowEntryPage(false);
  }

  // With a row to open at, the wait ends at once: its page opens over the menu.
  std::optional<ClockTime> WakeAt() override {
    if (viewer_.open_at) return console_.Now();
    return std::nullopt;
  }

  void BeginPass() override { DrawLabel(viewer_.selected_entry, true); }

  // One pass's key or mouse, as the menu's key map and mouse map say. Any key draws the
  // selected entry's page again, from its top.
  Outcome Handle(const ScreenEvent& event) override {
    if (viewer_.open_at) {
      const int row = viewer_.open_at->row;
      viewer_.open_at.reset();
      viewer_.top_row = row;
      ClearPage(console_);
      DrawTablePage(console_, tables_.entries[viewer_.selected_entry], row);
      return OpenPage();
    }
    const MenuAction action =
        event.key.empty() ? MouseActionOf(event.mouse) : MenuActionOfKey(KeyCodeOf(event.key));
    if (event.key.empty() && action == MenuAction::kNone) return Outcome::Wait();
    if (MovesSelection(action)) DrawLabel(viewer_.selected_entry, false);
    if (action == MenuAction::kLeave) return Outcome::Close();
    if (action == MenuAction::kKeysPage) return Outcome::KeysPage();
    MoveSelection(action, event.key.empty() ? '\0' : event.key[0], event.mouse);
    const std::string mark = ShowEntryPage(action == MenuAction::kReport);
    return action == MenuAction::kOpen ? OpenPage() : Outcome::Marked(mark);
  }

  // Back from a page, or from the keys page, which gave the screen back as it was.
  Outcome Resume(InteractiveScreen& closed) override {
    const auto* page = dynamic_cast<const ViewerPage*>(&closed);
    if (page == nullptr) return Outcome::Stay();
    if (page->exit() == PageExit::kLeaveViewer) return Outcome::Close();
    return AfterPage();
  }

  KeySections KeysOfScreen() const override { return {ViewerKeySection()}; }

 private:
  // Raises a TableFileError.
  void LoadTables() {
    screen_switch_.data_load_pending = false;
    const std::string path = files_.DefinitionFile("TBL");
    try {
      TextReader file = console_.OpenForReading(path);
      console_.SetCursor(kLoadingNoticeRow, kLoadingNoticeCol);
      console_.WriteLine(kLoadingNotice);
      LoadTableFile(file, tables_, [this](int entry) {
        console_.SetCursor(kFirstPaneRow, 1);
        console_.WriteText(std::string(kReadItemLabel) + FormatShort(static_cast<int16_t>(entry)));
      });
    } catch (const RunError& error) {
      throw TableFileError(error, path);
    }
    viewer_.selected_entry = kBackEntry;
  }

  // The row to open at selects its entry; a row the tables read now do not have is
  // forgotten.
  void SelectRowToOpen() {
    if (!viewer_.open_at) return;
    const TableRowPlace place = *viewer_.open_at;
    if (place.entry < kFirstFileEntry || place.entry > tables_.last_entry || place.row < 1 ||
        place.row > RowCount(tables_.entries[place.entry])) {
      viewer_.open_at.reset();
      return;
    }
    viewer_.selected_entry = place.entry;
  }

  void DrawLabel(int entry, bool highlighted) {
    if (highlighted) {
      SetColor(console_, colors_, ColorRole::kHighlight);
    } else {
      SetColor(console_, colors_,
               entry < kFirstFileEntry ? ColorRole::kNormalText : ColorRole::kFileCategory);
    }
    console_.SetCursor(EntryRow(entry), 1);
    console_.WriteText(tables_.entries[entry].label);
  }

  // The left button on the menu picks an entry (on its first row: leaves), on the page
  // opens it; a notch of the wheel moves as Up and Down do. A held button gives its event
  // on every pass.
  MenuAction MouseActionOf(const MouseEvent& mouse) const {
    const MenuAction wheel = mouse.notch == 0  ? MenuAction::kNone
                             : mouse.notch < 0 ? MenuAction::kUp
                                               : MenuAction::kDown;
    if (!mouse.Down(MouseButton::kLeft) || mouse.row < kPageTopRow) return wheel;
    if (mouse.col < kMenuDividerCol) {
      return mouse.row == EntryRow(kBackEntry) ? MenuAction::kLeave : MenuAction::kPointAt;
    }
    if (mouse.col > kMenuDividerCol && viewer_.selected_entry != kBackEntry) {
      return MenuAction::kOpen;
    }
    return wheel;
  }

  void MoveSelection(MenuAction action, char typed, const MouseEvent& mouse) {
    int& selected = viewer_.selected_entry;
    const int last = tables_.last_entry;
    switch (action) {
      case MenuAction::kPointAt: {
        const int entry = mouse.row - kPageTopRow + 1;
        if (mouse.col < kMenuDividerCol && mouse.row >= kPageTopRow && entry <= last) {
          selected = entry;
        }
        break;
      }
      case MenuAction::kFirst:
        selected = kBackEntry;
        break;
      case MenuAction::kLast:
        selected = last;
        break;
      case MenuAction::kUp:
        selected = StepInList(selected, ListStep::kUp, kBackEntry, last);
        break;
      case MenuAction::kDown:
        selected = StepInList(selected, ListStep::kDown, kBackEntry, last);
        break;
      case MenuAction::kSpeedSearch:
        selected = SpeedSearch(tables_, selected, typed);
        break;
      default:
        break;
    }
  }

  // Clears the page area and draws the page of the selected entry; with `report` (Alt+P)
  // on a file table also writes the report, and gives its mark.
  std::string ShowEntryPage(bool report) {
    SetColor(console_, colors_, ColorRole::kNormalText);
    viewer_.top_row = 1;
    ClearPage(console_);
    const TableEntry& entry = tables_.entries[viewer_.selected_entry];
    switch (viewer_.selected_entry) {
      case kBackEntry:
        break;  // the pane stays empty
      case kColorTableEntry:
        DrawColorCodeTable(console_);
        break;
      case kScanCodeEntry:
        DrawScanCodeLabels(console_, colors_);
        break;
      case kCalendarEntry:
        DrawCalendarToday(console_, colors_, viewer_.calendar);
        break;
      default:
        DrawTablePage(console_, entry, viewer_.top_row);
        if (report) return WriteTableReport(console_, files_.ReportFile(), entry);
        break;
    }
    return {};
  }

  // The selected entry's page opens over the menu (the colour code table has nothing to
  // take: the menu goes on at once).
  Outcome OpenPage() {
    const TableEntry& entry = tables_.entries[viewer_.selected_entry];
    switch (viewer_.selected_entry) {
      case kBackEntry:
        return Outcome::Close();
      case kColorTableEntry:
        return AfterPage();
      case kScanCodeEntry:
        return Outcome::Open(RunScanCodeViewer(console_, colors_));
      case kCalendarEntry:
        return Outcome::Open(RunCalendar(console_, colors_, viewer_.calendar));
      default:
        return Outcome::Open(RunTablePage(console_, colors_, entry, viewer_.top_row));
    }
  }

  // Back from a page: the table page wrote its position over the maker's field.
  Outcome AfterPage() {
    const TableEntry& entry = tables_.entries[viewer_.selected_entry];
    DrawMakerField(console_, colors_, kMakerNameCol);
    SetColor(console_, colors_, ColorRole::kNormalText);
    console_.SetCursor(kPageTopRow, kPageLeftCol);
    console_.WriteText(TableRow(entry, viewer_.top_row));
    return Outcome::Stay();
  }

  Console& console_;
  const ColorScheme& colors_;
  const DataFiles& files_;
  ScreenSwitch& screen_switch_;
  TableCatalog& tables_;
  ViewerState& viewer_;
};

}  // namespace

KeySection ViewerKeySection() { return {"Table viewer", NotesOf(kMenuKeys)}; }

int SpeedSearch(const TableCatalog& catalog, int selected_entry, char typed) {
  return SpeedSearch(selected_entry, kLastEntryRow, typed, [&catalog](int entry) {
    return std::string_view(catalog.entries[entry].label);
  });
}

void RunTableViewer(Console& console, const ColorScheme& colors, const DataFiles& files,
                    ScreenSwitch& screen_switch, TableCatalog& tables, ViewerState& viewer,
                    MouseState& mouse, const KeysPageMaker& keys_page) {
  // A press on "View Tables" opened the viewer: held on, it does not leave it from the first
  // entry under it (the stack ignores the buttons held as a screen opens).
  TableViewer viewer_menu(console, colors, files, screen_switch, tables, viewer);
  RunScreens(console, colors, mouse, viewer_menu, keys_page);
}

}  // namespace varko
