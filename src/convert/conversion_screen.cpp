#include "convert/conversion_screen.h"

#include <string>

#include "console/run_error.h"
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
  ConversionScreen(Console& console, CategoryKind& kind, const CategoryView& view,
                   Settings& settings, MouseState& mouse, ConversionState& state)
      : console_(console),
        kind_(kind),
        view_(view),
        settings_(settings),
        mouse_(mouse),
        state_(state) {}

  ConversionExit Run() {
    while (RunPass()) {
    }
    return exit_;
  }

 private:
  // What the screen showed before the key that started input mode: a refused value
  // gives it back.
  struct Shown {
    std::string input_text;
    bool value_entered;
  };

  int Count() const { return kind_.ItemCount(view_); }

  void SelectItem(int item) {
    if (item == state_.selected_item) return;
    state_.selected_item = item;
    if (!kind_.AcceptsInput(view_, state_)) console_.PlayTone(200, 5);
  }

  // Returns false when the screen is left.
  bool RunPass() {
    const int count = Count();
    const MouseState& mouse = mouse_;
    if (mouse.buttons == 1 && mouse.col > 36 && mouse.row >= 3 && mouse.row <= count + 2)
      SelectItem(mouse.row - 2);
    kind_.RedrawValues(console_, view_, state_);

    std::string key = WaitForKey(count);
    int16_t code = KeyCodeOf(key);

    if (count > 0) ApplySelectionKey(code);
    if (code == kKeyAltF) settings_.format = NextFormat(settings_.format);
    if (code >= 'A' && code < 'A' + count && kind_.LettersSelect(state_)) {
      SelectItem(code - 'A' + 1);
      code = 1;
    }

    shown_ = {state_.input_text, state_.value_entered};
    state_.value_entered = false;
    const ColorScheme& colors = settings_.colors;
    if (code == kKeyAltI) {
      state_.inverse_display = true;
      state_.input_text = "1";
      console_.SetColor(colors.highlight_text + 16, 7);
    } else {
      state_.inverse_display = false;
      console_.SetColor(colors.highlight_text, colors.title_background);
    }
    console_.SetCursor(1, 72);
    console_.WriteText(code == kKeyAltI ? kInverseMarker : kTitleEnd);

    if (kind_.IsStartKey(code)) {
      RunInputMode(code);
    } else if (IsNavigationKey(code) || code == 1) {
      kind_.OnNavigation(console_, view_, state_);
    }
    return code != kKeyEsc && code != kKeyLeft;
  }

  std::string WaitForKey(int count) {
    std::string key;
    while (key.empty()) {
      key = UpperCase(console_.ReadKey());
      console_.PollMouse(mouse_);
      const MouseState& mouse = mouse_;
      if (mouse.wheel != 0) key = KeyStringOf(WheelKey(mouse.wheel));
      if (mouse.buttons != 1) continue;
      if (mouse.col < 36 && mouse.row > 2) {
        key = "\x1b";
        // The "View Tables" cell: the grid highlights it instead of the open category.
        if (mouse.col < 19 && mouse.row == 3) exit_ = ConversionExit::kToViewTablesCell;
      } else if (mouse.col > 36 && mouse.row > 2 && mouse.row < count + 3) {
        key = "\x01";
        state_.input_text = "1";
        SelectItem(mouse.row - 2);
      }
    }
    return key;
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

  // Input mode on the selected item, and the arithmetic-error trap around it: only what
  // the user typed raises an error (drawing never does), so a tone sounds, the value that
  // last converted comes back and the cell opens again, as long as values are refused.
  // Esc or Ctrl+C in a reopened cell keeps that value, so a second Esc leaves the screen.
  void RunInputMode(int16_t key) {
    if (Count() == 0) return;
    if (!kind_.AcceptsInput(view_, state_)) {
      console_.PlayTone(200, 5);
      return;
    }
    bool reopened = false;
    for (;;) {
      try {
        if (Edit(key, reopened)) {
          kind_.AfterInput(console_, view_, state_);
        } else {
          RestoreShown();
        }
        return;
      } catch (const RunError&) {
        console_.PlayTone(200, 5);
        RestoreShown();
        reopened = true;
      }
    }
  }

  // Returns false when a reopened cell took nothing.
  bool Edit(int16_t key, bool reopened) {
    const ColorScheme& colors = settings_.colors;
    console_.SetColor(colors.highlight_text, colors.highlight_background);
    kind_.BeforeInput(state_);
    CellRequest request = kind_.InputRequest(console_, state_, key);
    request.reopened = reopened;
    return EditCell(console_, colors, request, state_.input_text);
  }

  void RestoreShown() {
    state_.input_text = shown_.input_text;
    state_.value_entered = shown_.value_entered;
  }

  Console& console_;
  CategoryKind& kind_;
  const CategoryView& view_;
  Settings& settings_;
  MouseState& mouse_;
  ConversionState& state_;
  Shown shown_{state_.input_text, state_.value_entered};
  ConversionExit exit_ = ConversionExit::kToGrid;
};

// The item the screen's first pass selects: the one under the click that opened it, if a
// click did.
int FirstItem(const MouseState& mouse, int count) {
  if (mouse.buttons == 1 && mouse.col > 36 && mouse.row >= 3 && mouse.row <= count + 2)
    return mouse.row - 2;
  return 1;
}

}  // namespace

ConversionExit RunConversionScreen(Console& console, CategoryKind& kind, const UnitCatalog& catalog,
                                   Settings& settings, Selection& selection,
                                   ConversionState& state) {
  const CategoryView view{catalog, selection.current_category, settings};
  state.input_text = "1";
  state.selected_item = 1;
  kind.Enter(console, FirstItem(selection.mouse, kind.ItemCount(view)));
  return ConversionScreen(console, kind, view, settings, selection.mouse, state).Run();
}

}  // namespace varko
