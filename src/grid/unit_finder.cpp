#include "grid/unit_finder.h"

#include <algorithm>

#include "input/keys.h"
#include "input/list_step.h"
#include "input/number_text.h"
#include "input/wait_for_key.h"
#include "shared/frame.h"
#include "shared/screen_layout.h"
#include "shared/tones.h"

namespace varko {

namespace {

constexpr char kScreenName[] = "Unit Finder   ";
constexpr char kPrompt[] = "Unit name holds :";
constexpr char kUnitHeading[] = "Unit";
constexpr char kCategoryHeading[] = "Category";
constexpr char kHint[] = "Enter: open   Esc: back";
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

std::string Fitted(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

int Clamped(int value, int low, int high) { return std::max(low, std::min(high, value)); }

// The first unit on the page, so that the highlighted one is on it.
int TopFor(int selected, int top) {
  if (selected < top) return selected;
  if (selected >= top + kFinderPageRows) return selected - kFinderPageRows + 1;
  return top;
}

std::string CountText(size_t count) {
  if (count == 0) return "no unit";
  return ShortDigits(static_cast<float>(count)) + (count == 1 ? " unit" : " units");
}

class Finder {
 public:
  Finder(Console& console, const ColorScheme& colors, const UnitCatalog& catalog,
         const std::vector<UnitEntry>& units, MouseState& mouse)
      : console_(console), colors_(colors), catalog_(catalog), units_(units), mouse_(mouse) {
    view_.found = units;
  }

  std::optional<UnitEntry> Run() {
    DrawPage();
    for (;;) {
      DrawList();
      DrawField();
      const ScreenEvent event = WaitForKeyOrClick();
      const std::string& key = event.key;
      if (key.empty()) {
        // A click on a unit of the list chooses it; a notch of the wheel moves as Up and
        // Down do.
        const std::optional<int> clicked = ClickedUnit(event.mouse);
        if (clicked) {
          view_.selected = *clicked;
          console_.HideCursor();
          return view_.found[view_.selected];
        }
        view_ = FinderKey(view_, units_, KeyStringOf(WheelKey(event.mouse.wheel)));
        continue;
      }
      const int16_t code = KeyCodeOf(key);
      if (code == kKeyEsc) break;
      if (code == kKeyEnter) {
        if (!view_.found.empty()) {
          console_.HideCursor();
          return view_.found[view_.selected];
        }
        PlayErrorTone(console_);
        continue;
      }
      const FinderView next = FinderKey(view_, units_, key);
      if (next.typed == view_.typed && key.size() == 1 && code != kKeyBackspace) {
        PlayErrorTone(console_);  // a character that does not fit in the line
      }
      view_ = next;
    }
    console_.HideCursor();
    return std::nullopt;
  }

 private:
  void DrawPage() {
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

  void DrawField() {
    SetColor(console_, colors_, ColorRole::kHighlight);
    console_.SetCursor(kPromptRow, kFieldCol);
    console_.WriteText(Fitted(view_.typed, kFieldWidth));
    SetColor(console_, colors_, ColorRole::kNormalText);
    console_.SetCursor(kPromptRow, kCountCol);
    console_.WriteText(Fitted(CountText(view_.found.size()), kCols - kCountCol + 1));
    const int at = kFieldCol + std::min<int>(view_.typed.size(), kFieldWidth - 1);
    console_.SetCursor(kPromptRow, at, CursorShape::kUnderline);
  }

  void DrawList() {
    for (int line = 0; line < kFinderPageRows; ++line) {
      const int index = view_.top + line;
      const int row = kFirstListRow + line;
      SetColor(console_, colors_, ColorRole::kGround);
      console_.SetCursor(row, 1);
      console_.WriteText(std::string(kCols - 1, ' '));
      if (index >= static_cast<int>(view_.found.size())) continue;
      const UnitEntry& unit = view_.found[index];
      const bool selected = index == view_.selected;
      if (selected) {
        SetColor(console_, colors_, ColorRole::kHighlight);
        console_.SetCursor(row, kNameCol - 1);
        console_.WriteText(std::string(kRowEnd - kNameCol + 1, ' '));
      } else {
        SetColor(console_, colors_, ColorRole::kItemName);
      }
      console_.SetCursor(row, kNameCol);
      console_.WriteText(Fitted(unit.name, kNameWidth));
      if (!selected) {
        SetColor(console_, colors_,
                 catalog_.IsFileCategory(unit.category) ? ColorRole::kFileCategory
                                                        : ColorRole::kNormalText);
      }
      console_.SetCursor(row, kCategoryCol);
      console_.WriteText(catalog_.CategoryName(unit.category));
    }
  }

  // The unit of the list under the left button.
  std::optional<int> ClickedUnit(const MouseState& mouse) const {
    const int index = view_.top + mouse.row - kFirstListRow;
    if (mouse.buttons == kLeftButton && mouse.row >= kFirstListRow &&
        index < static_cast<int>(view_.found.size())) {
      return index;
    }
    return std::nullopt;
  }

  // A key, or a click on a unit or a notch of the wheel.
  ScreenEvent WaitForKeyOrClick() {
    for (;;) {
      ScreenEvent event = WaitForInput(console_, mouse_, std::nullopt);
      if (!event.key.empty() || ClickedUnit(event.mouse) || event.mouse.wheel != 0) return event;
    }
  }

  Console& console_;
  const ColorScheme& colors_;
  const UnitCatalog& catalog_;
  const std::vector<UnitEntry>& units_;
  MouseState& mouse_;
  FinderView view_;
};

}  // namespace

FinderView FinderKey(FinderView view, const std::vector<UnitEntry>& units, std::string_view key) {
  const int16_t code = KeyCodeOf(key);
  const int last = static_cast<int>(view.found.size()) - 1;
  std::string typed = view.typed;
  switch (code) {
    case kKeyUp:
      view.selected = StepInList(view.selected, ListStep::kUp, 0, last);
      break;
    case kKeyDown:
      view.selected = StepInList(view.selected, ListStep::kDown, 0, last);
      break;
    case kKeyPgUp:
      view.selected -= kFinderPageRows;
      break;
    case kKeyPgDn:
      view.selected += kFinderPageRows;
      break;
    case kKeyHome:
      view.selected = 0;
      break;
    case kKeyEnd:
      view.selected = last;
      break;
    case kKeyBackspace:
      if (!typed.empty()) typed.pop_back();
      break;
    case kKeyCtrlY:
      typed.clear();
      break;
    default:
      // A character: control codes and Del are no part of a name.
      if (key.size() == 1 && static_cast<uint8_t>(key[0]) >= ' ' && key[0] != '\x7F' &&
          typed.size() < static_cast<size_t>(kFieldWidth)) {
        typed += key[0];
      }
      break;
  }
  if (typed != view.typed) {
    view.typed = typed;
    view.found = FindUnits(units, typed);
    view.selected = 0;
    view.top = 0;
    return view;
  }
  view.selected = Clamped(view.selected, 0, std::max(last, 0));
  view.top = TopFor(view.selected, view.top);
  return view;
}

std::optional<UnitEntry> RunUnitFinder(Console& console, const ColorScheme& colors,
                                       const UnitCatalog& catalog,
                                       const std::vector<UnitEntry>& units, MouseState& mouse) {
  return Finder(console, colors, catalog, units, mouse).Run();
}

}  // namespace varko
