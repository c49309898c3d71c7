#include "convert/conversion_screen.h"

#include <cctype>
#include <string>

#include "console/run_error.h"
#include "convert/category_kind.h"
#include "input/keys.h"
#include "input/number_text.h"
#include "input/upper_case.h"

namespace varko {

namespace {

constexpr char kInverseMarker[] = "<INVERSE>";
constexpr char kTitleEnd[] = "KELDRAN  ";

bool IsNavigationKey(int16_t code) {
  switch (code) {
    case kKeyEsc:
    case kKeyHome:
    case kKeyEnd:
    case kKeyUp:
    case kKeyDown:
    case kKeyPgUp:
    case kKeyPgDn:
    case kKeyLeft:
    case kKeyRight:
      return true;
    default:
      return false;
  }
}

class ConversionScreen {
 public:
  ConversionScreen(Console& console, AppState& state, CategoryKind& kind)
      : console_(console), state_(state), kind_(kind) {}

  void Run() {
    bool reopen = false;
    for (;;) {
      try {
        if (reopen) {
          reopen = false;
          ReopenInput();
          continue;
        }
        if (!RunPass()) return;
      } catch (const RunError&) {
        // The arithmetic-error trap: only what the user typed raises one (drawing never
        // does). A tone, the value that last converted back, and the cell opens again.
        console_.PlayTone(200, 5);
        RestoreShown();
        reopen = true;
      }
    }
  }

 private:
  // What the screen showed before the key that started input mode: a refused value
  // gives it back.
  struct Shown {
    std::string input_text;
    bool value_entered;
  };

  int Count() const { return state_.catalog.ItemCount(state_.current_category); }

  void SelectItem(int item) {
    if (item == state_.selected_item) return;
    state_.selected_item = item;
    if (!kind_.AcceptsInput(state_)) console_.PlayTone(200, 5);
  }

  // Returns false when the screen is left.
  bool RunPass() {
    const int count = Count();
    const MouseState& mouse = state_.mouse;
    if (mouse.buttons == 1 && mouse.col > 36 && mouse.row >= 3 && mouse.row <= count + 2)
      SelectItem(mouse.row - 2);
    kind_.RedrawValues(console_, state_);

    std::string key = WaitForKey(count);
    int16_t code = KeyCodeOf(key);

    if (count > 0) ApplySelectionKey(code);
    if (code == kKeyAltF) state_.format_mode = (state_.format_mode + 1) % 3;
    if (code >= 65 && code <= 64 + count && kind_.LettersSelect(state_)) {
      SelectItem(code - 64);
      code = 1;
    }
    state_.key_code = code;

    shown_ = {state_.input_text, state_.value_entered};
    state_.value_entered = false;
    if (code == kKeyAltI) {
      state_.inverse_display = true;
      state_.input_text = "1";
      console_.SetColor(state_.colors.highlight_text + 16, 7);
    } else {
      state_.inverse_display = false;
      console_.SetColor(state_.colors.highlight_text, state_.colors.title_background);
    }
    console_.SetCursor(1, 72);
    console_.WriteText(code == kKeyAltI ? kInverseMarker : kTitleEnd);

    console_.HidePointer();
    if (kind_.IsStartKey(state_, code)) {
      StartInputMode(code);
    } else if (IsNavigationKey(code) || code == 1) {
      kind_.OnNavigation(console_, state_);
    }
    return code != kKeyEsc && code != kKeyLeft;
  }

  std::string WaitForKey(int count) {
    std::string key;
    while (key.empty()) {
      key = UpperCase(console_.ReadKey());
      console_.ShowPointer();
      console_.PollMouse(state_.mouse);
      const MouseState& mouse = state_.mouse;
      if (mouse.wheel != 0) key = KeyStringOf(WheelKey(mouse.wheel));
      if (mouse.buttons != 1) continue;
      if (mouse.col < 36 && mouse.row > 2) {
        key = "\x1b";
        if (mouse.col < 19 && mouse.row == 3) LeaveToViewerCell();
      } else if (mouse.col > 36 && mouse.row > 2 && mouse.row < count + 3) {
        key = "\x01";
        state_.input_text = "1";
        SelectItem(mouse.row - 2);
      }
    }
    return key;
  }

  // A click on the "View Tables" cell: the open category's cell loses its highlight and
  // category 1 becomes current, so the grid highlights it.
  void LeaveToViewerCell() {
    const int category = state_.current_category;
    console_.SetColor(category < kFirstFileCategory ? state_.colors.normal_text
                                                    : state_.colors.file_category_text,
                      0);
    console_.SetCursor((category - 1) % 23 + 3, (category / 24) * 18 + 1);
    console_.WriteText(state_.catalog.CategoryName(category));
    state_.current_category = 1;
  }

  void ApplySelectionKey(int16_t code) {
    const int count = Count();
    const int s = state_.selected_item;
    switch (code) {
      case kKeyHome:
      case kKeyPgUp:
        SelectItem(1);
        break;
      case kKeyEnd:
      case kKeyPgDn:
        SelectItem(count);
        break;
      case kKeyUp:
        SelectItem(s <= 1 ? count : s - 1);
        break;
      case kKeyDown:
        SelectItem(s >= count ? 1 : s + 1);
        break;
      default:
        break;
    }
  }

  void StartInputMode(int16_t key) {
    if (Count() == 0) return;
    if (!kind_.AcceptsInput(state_)) {
      console_.PlayTone(200, 5);
      return;
    }
    if (Edit(key, /*reopened=*/false)) kind_.AfterInput(console_, state_);
  }

  // Input mode again after a refused value, on the same row. Esc or Ctrl+C there keeps
  // the value that last converted, so a second Esc leaves the screen.
  void ReopenInput() {
    if (Edit(state_.key_code, /*reopened=*/true)) {
      kind_.AfterInput(console_, state_);
    } else {
      RestoreShown();
    }
  }

  // Returns false when a reopened cell took nothing.
  bool Edit(int16_t key, bool reopened) {
    console_.SetColor(state_.colors.highlight_text, state_.colors.highlight_background);
    kind_.BeforeInput(state_);
    CellRequest request = kind_.InputRequest(console_, state_, key);
    request.reopened = reopened;
    return EditCell(console_, state_.colors, request, kind_.InputValue(state_));
  }

  void RestoreShown() {
    state_.input_text = shown_.input_text;
    state_.value_entered = shown_.value_entered;
  }

  Console& console_;
  AppState& state_;
  CategoryKind& kind_;
  Shown shown_{state_.input_text, state_.value_entered};
};

}  // namespace

void RunConversionScreen(Console& console, AppState& state) {
  CategoryKind* kind = KindOf(state.current_category);
  if (kind == nullptr) return;
  state.input_text = "1";
  state.selected_item = 1;
  kind->Enter(console, state);
  ConversionScreen(console, state, *kind).Run();
}

}  // namespace varko
