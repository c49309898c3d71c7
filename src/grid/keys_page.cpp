/*
 * Shows a full page of key help in two columns and waits until the user dismisses it. The text is
 * held in two fixed tables, which one drawing routine writes row by row, with section titles and
 * key lines in different colours. Nothing ties the tables to the key maps of the screens they
 * describe, so a changed key has to be changed here too. On return the page is still on the
 * screen.
 */
#include "grid/keys_page.h"

#include <iterator>
#include <string>

#include "input/keys.h"
#include "input/number_text.h"
#include "input/wait_for_key.h"
#include "shared/frame.h"
#include "shared/screen_layout.h"

namespace varko {

namespace {

constexpr char kScreenName[] = "Keys          ";

// A screen's name (no key), or one key and what it does there.
struct KeyLine {
  // Null marks a section title, whose text is then in action.
  const char* key;
  const char* action;
};

constexpr int kColumnWidth = 40;
// The longest key text, "Home/End PgUp/PgDn", fills all 18 characters.
constexpr int kKeyWidth = 18;

// 23 lines, titles included, as in the right column; the asserts below stop the build if either
// table outgrows the pane.
constexpr KeyLine kLeftColumn[] = {
    {nullptr, "Category grid"},
    {"Arrows", "move the highlight"},
    {"Home/End PgUp/PgDn", "first, last cells"},
    {"Letter, digit", "next category by it"},
    {"Enter, Space", "open the category"},
    {"/", "find a unit by name"},
    {"F1", "this page"},
    {"Alt+F", "next display format"},
    {"Alt+P", "table to VARKO.OUT"},
    {"Esc", "end the program"},
    {nullptr, "Conversion screen"},
    {"Up, Down, Home...", "select a unit"},
    {"A, B, ...", "select that unit"},
    {"Enter, Space, 0-9", "type a value"},
    {"+ - * / ^", "work on the value"},
    {"Alt+F, Alt+I", "format, reciprocal"},
    {"Alt+C", "copy the value"},
    {"Esc, Left", "back to the grid"},
    {nullptr, "Typing a value"},
    {"Enter / Esc", "take it / drop it"},
    {"Backspace, Del", "delete a character"},
    {"Ins / Ctrl+Y", "overwrite / clear"},
    {"Ctrl+Home, End", "delete to start/end"},
};

constexpr KeyLine kRightColumn[] = {
    {nullptr, "Unit finder (/)"},
    {"Typing", "a part of the name"},
    {"Up, Down, PgUp...", "choose a unit"},
    {"Enter, click", "open its category"},
    {"Esc", "back to the grid"},
    {nullptr, "Table viewer"},
    {"Up, Down, Home...", "choose an entry"},
    {"Letter, digit", "next entry by it"},
    {"Enter, Right", "open the page"},
    {"Alt+P", "table to VARKO.OUT"},
    {"Esc", "back to the grid"},
    {nullptr, "Table page"},
    {"Up, Down", "one line"},
    {"PgUp, PgDn", "one page"},
    {"Home, End", "first, last page"},
    {"Esc, Left", "back to the menu"},
    {nullptr, "Calendar"},
    {"Up, Down", "four months back/on"},
    {"PgUp, PgDn", "a year back, on"},
    {"Esc, Left", "back to the menu"},
    {nullptr, "Scan code viewer"},
    {"Any key / Esc", "its codes / back"},
    {nullptr, "Mouse: a click picks, the wheel moves"},
};

// Each column fits the rows below the separator.
static_assert(std::size(kLeftColumn) <= kRows - kFirstPaneRow + 1);
static_assert(std::size(kRightColumn) <= kRows - kFirstPaneRow + 1);

void DrawColumn(Console& console, const ColorScheme& colors, const KeyLine* lines, int count,
                int col) {
  for (int i = 0; i < count; ++i) {
    const KeyLine& line = lines[i];
    console.SetCursor(kFirstPaneRow + i, col);
    if (line.key == nullptr) {
      SetColor(console, colors, ColorRole::kSectionTitle);
      // A title is neither padded nor cut, so it must itself fit the 40 columns; the longest,
      // about the mouse, takes 38 with its leading blank.
      console.WriteText(std::string(" ") + line.action);
      continue;
    }
    std::string key = std::string("  ") + line.key;
    // Two blanks, 18 for the key and one blank between make 21, which leaves 40 - 21 = 19 for the
    // action. Longer text in either part is cut without notice.
    key.resize(2 + kKeyWidth + 1, ' ');
    SetColor(console, colors, ColorRole::kNormalText);
    console.WriteText(key);
    SetColor(console, colors, ColorRole::kItemName);
    std::string action = line.action;
    action.resize(kColumnWidth - key.size(), ' ');
    console.WriteText(action);
  }
}

}  // namespace

void RunKeysPage(Console& console, const ColorScheme& colors, MouseState& mouse) {
  DrawPageFrame(console, colors, TitleLine(kScreenName));
  DrawColumn(console, colors, kLeftColumn, std::size(kLeftColumn), 1);
  DrawColumn(console, colors, kRightColumn, std::size(kRightColumn), kColumnWidth + 1);
  for (;;) {
    // Esc, F1 or a click closes the page.
    const ScreenEvent event = WaitForInput(console, mouse, std::nullopt);
    // The buttons must equal the left one exactly, so a click with another button held down does
    // not close the page.
    if (event.key.empty() && event.mouse.buttons == kLeftButton) return;
    const int16_t code = KeyCodeOf(event.key);
    // A pass without a key also reaches this test, so its code is not considered; other keys just
    // wait again.
    if (!event.key.empty() && (code == kKeyEsc || code == kKeyF1)) return;
  }
}

}  // namespace varko
