#include "app/keys_page.h"

#include <string>
#include <utility>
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

// The screens in the order they are reached, down the left column and then the right,
// and the mouse's line at the foot of the right one.
constexpr char kMouseLine[] = "Mouse: a click picks, the wheel moves";
// At the foot of one screen's page, how to go back to it.
constexpr char kBackLine[] = "Esc, F1 or a click: back to the screen";

KeySections LeftColumn() { return {GridKeySection(), PanelKeySection(), CellEditorKeySection()}; }

KeySections RightColumn() {
  return {FinderKeySection(), ViewerKeySection(), TablePageKeySection(), CalendarKeySection(),
          ScanCodeKeySection()};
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
int DrawColumn(Console& console, const ColorScheme& colors, const KeySections& sections, int col) {
  int row = kFirstPaneRow;
  for (const KeySection& section : sections) {
    DrawHeading(console, colors, row++, col, section.name);
    for (const KeyNote& line : section.notes) DrawLine(console, colors, row++, col, line);
  }
  return row;
}

class KeysPage : public InteractiveScreen {
 public:
  KeysPage(Console& console, const ColorScheme& colors, KeySections sections)
      : console_(console), colors_(colors), sections_(std::move(sections)) {}

  // The page over the screen, which it keeps to give back. One screen's page holds its
  // sections in the left column, the mouse's line and the way back at the right one's foot.
  void Start() override {
    under_ = console_.screen();
    DrawPageFrame(console_, colors_, TitleLine(kScreenName));
    console_.HideCursor();
    if (sections_.empty()) {
      DrawColumn(console_, colors_, LeftColumn(), 1);
      const int foot = DrawColumn(console_, colors_, RightColumn(), kColumnWidth + 1);
      DrawHeading(console_, colors_, foot, kColumnWidth + 1, kMouseLine);
      return;
    }
    DrawColumn(console_, colors_, sections_, 1);
    DrawHeading(console_, colors_, kRows - 1, kColumnWidth + 1, kMouseLine);
    DrawHeading(console_, colors_, kRows, kColumnWidth + 1, kBackLine);
  }

  // Esc, F1 or a click closes the page, and the screen shows again as it was.
  Outcome Handle(const ScreenEvent& event) override {
    const bool close = event.key.empty()
                           ? event.mouse.Down(MouseButton::kLeft)
                           : KeyCodeOf(event.key) == kKeyEsc || KeyCodeOf(event.key) == kKeyF1;
    if (!close) return Outcome::Wait();
    console_.PutScreen(under_);
    return Outcome::Close();
  }

 private:
  Console& console_;
  const ColorScheme& colors_;
  const KeySections sections_;
  Screen under_;
};

}  // namespace

std::unique_ptr<InteractiveScreen> MakeKeysPage(Console& console, const ColorScheme& colors,
                                                KeySections sections) {
  return std::make_unique<KeysPage>(console, colors, std::move(sections));
}

}  // namespace varko
