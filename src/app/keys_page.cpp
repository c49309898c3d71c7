#include "app/keys_page.h"

#include <string>
#include <vector>

#include "convert/conversion_screen.h"
#include "grid/category_grid.h"
#include "grid/unit_finder.h"
#include "input/cell_editor.h"
#include "input/key_codes.h"
#include "input/key_map.h"
#include "input/screen_stack.h"
#include "shared/color_scheme.h"
#include "shared/frame.h"
#include "shared/screen_layout.h"
#include "tables/calendar.h"
#include "tables/scan_code_viewer.h"
#include "tables/table_page.h"
#include "tables/table_viewer.h"

namespace varko {

namespace {

constexpr char kScreenName[] = "Keys          ";

constexpr int kColumnWidth = 40;
constexpr int kKeyWidth = 18;

// A screen's name over the lines of its key map.
struct Section {
  const char* name;
  KeyNotes notes;
};

// The screens in the order they are reached, down the left column and then the right,
// and the mouse's line at the foot of the right one.
constexpr char kMouseLine[] = "Mouse: a click picks, the wheel moves";

std::vector<Section> LeftColumn() {
  return {{"Category grid", GridKeyNotes()},
          {"Conversion screen", PanelKeyNotes()},
          {"Typing a value", CellEditorKeyNotes()}};
}

std::vector<Section> RightColumn() {
  return {{"Unit finder (/)", FinderKeyNotes()},
          {"Table viewer", ViewerKeyNotes()},
          {"Table page", TablePageKeyNotes()},
          {"Calendar", CalendarKeyNotes()},
          {"Scan code viewer", ScanCodeKeyNotes()}};
}

void DrawHeading(Console& console, const ColorScheme& colors, int row, int col, const char* name) {
  console.SetCursor(row, col);
  SetColor(console, colors, ColorRole::kSectionTitle);
  console.WriteText(std::string(" ") + name);
}

void DrawLine(Console& console, const ColorScheme& colors, int row, int col, const KeyNote& line) {
  console.SetCursor(row, col);
  std::string key = std::string("  ") + line.keys;
  key.resize(2 + kKeyWidth + 1, ' ');
  SetColor(console, colors, ColorRole::kNormalText);
  console.WriteText(key);
  SetColor(console, colors, ColorRole::kItemName);
  std::string action = line.note;
  action.resize(kColumnWidth - key.size(), ' ');
  console.WriteText(action);
}

// Draws the sections from the first row below the separator; returns the next row.
int DrawColumn(Console& console, const ColorScheme& colors, const std::vector<Section>& sections,
               int col) {
  int row = kFirstPaneRow;
  for (const Section& section : sections) {
    DrawHeading(console, colors, row++, col, section.name);
    for (const KeyNote& line : section.notes) DrawLine(console, colors, row++, col, line);
  }
  return row;
}

class KeysPage : public InteractiveScreen {
 public:
  KeysPage(Console& console, const ColorScheme& colors) : console_(console), colors_(colors) {}

  void Start() override {
    DrawPageFrame(console_, colors_, TitleLine(kScreenName));
    DrawColumn(console_, colors_, LeftColumn(), 1);
    const int foot = DrawColumn(console_, colors_, RightColumn(), kColumnWidth + 1);
    DrawHeading(console_, colors_, foot, kColumnWidth + 1, kMouseLine);
  }

  // Esc, F1 or a click closes the page.
  Outcome Handle(const ScreenEvent& event) override {
    if (event.key.empty()) {
      return event.mouse.Down(MouseButton::kLeft) ? Outcome::Close() : Outcome::Wait();
    }
    const int16_t code = KeyCodeOf(event.key);
    return code == kKeyEsc || code == kKeyF1 ? Outcome::Close() : Outcome::Wait();
  }

 private:
  Console& console_;
  const ColorScheme& colors_;
};

}  // namespace

std::unique_ptr<InteractiveScreen> MakeKeysPage(Console& console, const ColorScheme& colors) {
  return std::make_unique<KeysPage>(console, colors);
}

}  // namespace varko
