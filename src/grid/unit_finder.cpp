/*
 * Runs a search screen over one list made of two parts, the units found and after them the table
 * rows found, so a single index serves highlight, scrolling, clicks and choice. FinderKey computes
 * the next view from the old one and a key without touching the console; Handle feeds it keys and
 * wheel notches and stores the view it returns. BeginPass then paints that view, over the fixed
 * texts Start has put down. Choosing a line closes the screen and leaves the result in chosen_ for
 * a unit, or in the caller's FinderTableRows for a row.
 */
#include "grid/unit_finder.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "input/blanks.h"
#include "input/characters.h"
#include "input/key_codes.h"
#include "input/key_map.h"
#include "input/list_step.h"
#include "input/number_text.h"
#include "shared/frame.h"
#include "shared/screen_layout.h"
#include "shared/tones.h"

namespace varko {

// Keeps what the first call read, an empty result included, so `read` runs at most once while
// read_rows stays set. Without a `read` function the list is empty. The reference points into this
// object.
const std::vector<TableRowEntry>& FinderTableRows::rows() {
  if (!read_rows) read_rows = read ? read() : std::vector<TableRowEntry>{};
  return *read_rows;
}

namespace {

constexpr char kScreenName[] = "Unit Finder   ";
constexpr char kPrompt[] = "Unit name holds :";
constexpr char kUnitHeading[] = "Unit";
constexpr char kCategoryHeading[] = "Category";
constexpr char kHint[] = "Enter: open   Esc: back";
constexpr std::string_view kNothingFoundMark = "<NOT FOUND>";  // Enter with no unit listed
constexpr int kPromptRow = 3;
constexpr int kHeadingRow = 4;
constexpr int kFirstListRow = 5;
constexpr int kPromptCol = 2;
constexpr int kFieldCol = 20;
constexpr int kFieldWidth = 30;
constexpr int kCountCol = 52;
constexpr int kHintCol = 58;
constexpr int kNameCol = 3;
constexpr int kNameWidth = 42;
constexpr int kCategoryCol = 47;
constexpr int kRowEnd = kCategoryCol + kCategoryNameWidth;  // the highlight's last column + 1

// What a key does in the finder; the characters it takes are typed into the line.
enum class FinderAction {
  kType,
  kUp,
  kDown,
  kPageUp,
  kPageDown,
  kFirst,
  kLast,
  kDeleteBefore,
  kClear,
  kOpen,
  kLeave,
  kKeysPage,
};

constexpr KeyBinding<FinderAction> kFinderKeys[] = {
    {kKeysOfARule, FinderAction::kType, "Typing", "a part of the name"},
    {kKeyUp, FinderAction::kUp, "Up, Down, PgUp...", "choose a unit"},
    {kKeyDown, FinderAction::kDown},
    {kKeyPgUp, FinderAction::kPageUp},
    {kKeyPgDn, FinderAction::kPageDown},
    {kKeyHome, FinderAction::kFirst},
    {kKeyEnd, FinderAction::kLast},
    {kKeyEnter, FinderAction::kOpen, "Enter, click", "open unit or row"},
    {kKeyEsc, FinderAction::kLeave, "Esc", "back to the grid"},
    {kKeyBackspace, FinderAction::kDeleteBefore},
    {kKeyCtrlY, FinderAction::kClear},
    {kKeyF1, FinderAction::kKeysPage},
};

// A key missing from the table comes out as kType, so kType alone does not mean a printable
// character; FinderKey still tests the key string.
FinderAction FinderActionOf(int16_t code) {
  return ActionOfKey(kFinderKeys, code, FinderAction::kType);
}

// Pads or cuts to exactly `width`, so a shorter text also wipes what a longer one left on the
// screen.
std::string Fitted(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

int Clamped(int value, int low, int high) { return std::max(low, std::min(high, value)); }

// The first unit on the page, so that the highlighted one is on it.
int TopFor(int selected, int top) {
  if (selected < top) return selected;
  // With 21 lines to a page and top 0, moving to index 21 gives top 1: the list scrolls just far
  // enough to make the highlight the last line.
  if (selected >= top + kFinderPageRows) return selected - kFinderPageRows + 1;
  return top;
}

std::string CountText(size_t count, size_t rows) {
  std::string text =
      count == 0 ? "no unit"
                 : ShortDigits(static_cast<float>(count)) + (count == 1 ? " unit" : " units");
  if (rows > 0)
    text += ", " + ShortDigits(static_cast<float>(rows)) + (rows == 1 ? " row" : " rows");
  return text;
}

// Whether a word of the text (in folded case) begins with `wanted`: at its start or after
// a character that is no letter or digit.
bool HasWordStarting(const std::string& text, const std::string& wanted) {
  // Goes on after a match inside a word: for "meter" in "megameter meter" the match at 4 follows
  // an "a" and is passed over, the one at 10 follows a blank and counts.
  for (size_t at = text.find(wanted); at != std::string::npos; at = text.find(wanted, at + 1)) {
    // Unsigned, because isalnum is undefined for a negative char. The start of the text is treated
    // as if a blank stood before it, and bytes from 0x80 up count as a boundary without asking
    // isalnum.
    const auto before = static_cast<unsigned char>(at == 0 ? ' ' : text[at - 1]);
    if (before >= 0x80 || std::isalnum(before) == 0) return true;
  }
  return false;
}

int LineCount(const FinderView& view) {
  return static_cast<int>(view.found.size() + view.rows_found.size());
}

}  // namespace

KeySection FinderKeySection() { return {"Unit finder (/)", NotesOf(kFinderKeys)}; }

std::vector<TableRowEntry> FindTableRows(const std::vector<TableRowEntry>& rows,
                                         std::string_view word) {
  const std::string wanted = FoldedCase(TrimBlanks(word));
  std::vector<TableRowEntry> found;
  // An empty text is found at the start of every row, so without this return a blank word would
  // list the whole table.
  if (wanted.empty()) return found;
  for (const TableRowEntry& row : rows) {
    if (HasWordStarting(FoldedCase(row.text), wanted)) found.push_back(row);
  }
  return found;
}

FinderView FinderKey(FinderView view, const std::vector<UnitEntry>& units,
                     const std::vector<TableRowEntry>& rows, std::string_view key) {
  const int16_t code = KeyCodeOf(key);
  // -1 when nothing is listed; the clamp near the end turns that back into 0.
  const int last = LineCount(view) - 1;
  std::string typed = view.typed;
  switch (FinderActionOf(code)) {
    case FinderAction::kUp:
      view.selected = StepInList(view.selected, ListStep::kUp, 0, last);
      break;
    case FinderAction::kDown:
      view.selected = StepInList(view.selected, ListStep::kDown, 0, last);
      break;
    case FinderAction::kPageUp:
      // May leave the list for now: 5 - 21 is -16, which the clamp below makes 0.
      view.selected -= kFinderPageRows;
      break;
    case FinderAction::kPageDown:
      view.selected += kFinderPageRows;
      break;
    case FinderAction::kFirst:
      view.selected = 0;
      break;
    case FinderAction::kLast:
      view.selected = last;
      break;
    case FinderAction::kDeleteBefore:
      if (!typed.empty()) typed.pop_back();
      break;
    case FinderAction::kClear:
      typed.clear();
      break;
    // Handle acts on these before it calls here; for any other caller they leave the view as it
    // is.
    case FinderAction::kOpen:
    case FinderAction::kLeave:
    case FinderAction::kKeysPage:
      break;
    case FinderAction::kType:
      // A character: control codes and Del are no part of a name.
      if (key.size() == 1 && static_cast<uint8_t>(key[0]) >= ' ' && key[0] != '\x7F' &&
          typed.size() < static_cast<size_t>(kFieldWidth)) {
        typed += key[0];
      }
      break;
  }
  // Returns before the clamp, since `last` was counted on the old list. Backspace or Ctrl+Y on an
  // empty line changes no text, so the highlight stays where it was.
  if (typed != view.typed) {
    view.typed = typed;
    view.found = FindUnits(units, typed);
    view.rows_found = FindTableRows(rows, typed);
    view.selected = 0;
    view.top = 0;
    return view;
  }
  // Clamped before TopFor, which derives the page from the highlight and would otherwise scroll to
  // a line outside the list.
  view.selected = Clamped(view.selected, 0, std::max(last, 0));
  view.top = TopFor(view.selected, view.top);
  return view;
}

UnitFinder::UnitFinder(Console& console, const ColorScheme& colors, const UnitCatalog& catalog,
                       std::vector<UnitEntry> units, FinderTableRows& table_rows)
    : console_(console),
      colors_(colors),
      catalog_(catalog),
      units_(std::move(units)),
      table_rows_(table_rows) {
  // Copied from the member, as the parameter has been moved from by now. Nothing is typed yet, so
  // all units are listed.
  view_.found = units_;
  // The struct belongs to the caller and can still hold a row from an earlier finder, which
  // chose_row() would report as this one's.
  table_rows_.chosen.reset();
}

void UnitFinder::Start() {
  DrawPageFrame(console_, colors_, TitleLine(kScreenName));
  SetColor(console_, colors_, ColorRole::kNormalText);
  console_.SetCursor(kPromptRow, kPromptCol);
  console_.WriteText(kPrompt);
  SetColor(console_, colors_, ColorRole::kGround);
  console_.SetCursor(kHeadingRow, kNameCol);
  console_.WriteText(kUnitHeading);
  console_.SetCursor(kHeadingRow, kCategoryCol);
  console_.WriteText(kCategoryHeading);
  console_.SetCursor(kHeadingRow, kHintCol);
  console_.WriteText(kHint);
}

// The field comes last because its final SetCursor leaves the cursor at the typing position;
// drawing the list moves it away.
void UnitFinder::BeginPass() {
  DrawList();
  DrawField();
}

Outcome UnitFinder::Handle(const ScreenEvent& event) {
  const std::string& key = event.key;
  if (key.empty()) {
    // A click on a unit of the list chooses it; a notch of the wheel moves as Up and
    // Down do.
    if (const std::optional<int> clicked = ClickedUnit(event.mouse)) return Choose(*clicked);
    if (event.mouse.notch == 0) return Outcome::Wait();
    view_ = FinderKey(view_, units_, table_rows_.rows(), KeyStringOf(WheelKey(event.mouse.notch)));
    return Outcome::Stay();
  }
  const int16_t code = KeyCodeOf(key);
  const FinderAction action = FinderActionOf(code);
  if (action == FinderAction::kLeave) {
    console_.HideCursor();
    return Outcome::Close();
  }
  if (action == FinderAction::kKeysPage) return Outcome::KeysPage();
  if (action == FinderAction::kOpen) {
    // `selected` is a valid index whenever a line is listed: FinderKey clamps it, and a new search
    // sets it to 0.
    if (LineCount(view_) > 0) return Choose(view_.selected);
    PlayErrorTone(console_);
    return Outcome::Marked(std::string(kNothingFoundMark));
  }
  // Asking for the rows here makes the first such key read them, even if it is just an arrow.
  const FinderView next = FinderKey(view_, units_, table_rows_.rows(), key);
  // Compared before view_ is replaced. A 31st character leaves the text unchanged and is refused;
  // Backspace on an empty line passes without a tone.
  const bool refused =
      next.typed == view_.typed && key.size() == 1 && action != FinderAction::kDeleteBefore;
  view_ = next;
  if (!refused) return Outcome::Stay();
  PlayErrorTone(console_);  // a character that does not fit in the line
  return Outcome::Marked(std::string(kKeyRefusedMark));
}

Outcome UnitFinder::Choose(int index) {
  view_.selected = index;
  console_.HideCursor();
  const size_t units = view_.found.size();
  // With 3 units and 2 rows found, index 4 is past the units and means rows_found[1]. The index
  // must be one of a listed line.
  if (static_cast<size_t>(index) < units) {
    chosen_ = view_.found[index];
  } else {
    table_rows_.chosen = view_.rows_found[index - units];
  }
  return Outcome::Close();
}

void UnitFinder::DrawField() {
  SetColor(console_, colors_, ColorRole::kHighlight);
  console_.SetCursor(kPromptRow, kFieldCol);
  console_.WriteText(Fitted(view_.typed, kFieldWidth));
  SetColor(console_, colors_, ColorRole::kNormalText);
  console_.SetCursor(kPromptRow, kCountCol);
  console_.WriteText(
      Fitted(CountText(view_.found.size(), view_.rows_found.size()), kCols - kCountCol + 1));
  // The cursor stands after the text, but a full line of 30 characters keeps it on the last cell,
  // column 49, instead of stepping out of the field.
  const int at = kFieldCol + std::min<int>(view_.typed.size(), kFieldWidth - 1);
  console_.SetCursor(kPromptRow, at, CursorShape::kUnderline);
}

void UnitFinder::DrawList() {
  for (int line = 0; line < kFinderPageRows; ++line) {
    const int index = view_.top + line;
    const int row = kFirstListRow + line;
    SetColor(console_, colors_, ColorRole::kGround);
    console_.SetCursor(row, 1);
    // Blanked before the test for the list's end, so lines of a longer earlier list disappear when
    // fewer are found.
    console_.WriteText(std::string(kCols - 1, ' '));
    if (index >= LineCount(view_)) continue;
    const bool is_unit = index < static_cast<int>(view_.found.size());
    const bool selected = index == view_.selected;
    // The bar is painted first, from one column before the name to the end of the category, so the
    // gap between the two texts is highlighted as well. The texts then go over it in the same
    // colour, which is why the colour changes below skip the selected line.
    if (selected) {
      SetColor(console_, colors_, ColorRole::kHighlight);
      console_.SetCursor(row, kNameCol - 1);
      console_.WriteText(std::string(kRowEnd - kNameCol + 1, ' '));
    } else {
      SetColor(console_, colors_, ColorRole::kItemName);
    }
    console_.SetCursor(row, kNameCol);
    if (is_unit) {
      const UnitEntry& unit = view_.found[index];
      console_.WriteText(Fitted(unit.name, kNameWidth));
      if (!selected) {
        SetColor(console_, colors_,
                 catalog_.IsFileCategory(unit.category) ? ColorRole::kFileCategory
                                                        : ColorRole::kNormalText);
      }
      console_.SetCursor(row, kCategoryCol);
      console_.WriteText(catalog_.CategoryName(unit.category));
    } else {
      // A table row, its table's label where a unit's category stands.
      const TableRowEntry& table_row = view_.rows_found[index - view_.found.size()];
      console_.WriteText(Fitted(table_row.text, kNameWidth));
      if (!selected) SetColor(console_, colors_, ColorRole::kFileCategory);
      console_.SetCursor(row, kCategoryCol);
      console_.WriteText(table_row.label);
    }
  }
}

// The unit of the list under the left button.
std::optional<int> UnitFinder::ClickedUnit(const MouseEvent& mouse) const {
  // With top 10, a click on screen row 7 gives 10 + 7 - 5 = 12. The column does not matter. The
  // row test keeps clicks on the prompt or heading from reaching lines scrolled off above, or a
  // negative index.
  const int index = view_.top + mouse.row - kFirstListRow;
  if (mouse.Down(MouseButton::kLeft) && mouse.row >= kFirstListRow && index < LineCount(view_)) {
    return index;
  }
  return std::nullopt;
}

}  // namespace varko
