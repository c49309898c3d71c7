#include "convert/conversion_screen.h"

#include <algorithm>
#include <optional>
#include <string>

#include "console/run_error.h"
#include "input/characters.h"
#include "input/keys.h"
#include "input/number_text.h"
#include "input/wait_for_key.h"
#include "shared/frame.h"
#include "shared/screen_layout.h"
#include "shared/tones.h"

namespace varko {

namespace {

constexpr char kInverseMarker[] = "<INVERSE>";
constexpr char kCopiedMarker[] = "<COPIED> ";  // the terminal is known to take it
constexpr char kSentMarker[] = "<SENT>   ";    // it was sent; the terminal may refuse it
constexpr int kMarkerBackground = 7;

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

// Whether the left button is on one of the panel's count items.
bool ClickedItem(const MouseState& mouse, int count) {
  return mouse.buttons == kLeftButton && mouse.col > kDividerCol && mouse.row >= kFirstPaneRow &&
         ItemAtRow(mouse.row) <= count;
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
    if (!kind_.AcceptsInput(view_, state_)) PlayErrorTone(console_);
  }

  // Returns false when the screen is left.
  bool RunPass() {
    const int count = Count();
    // The click that opened the screen, or made a key in the last pass, selects its item.
    if (ClickedItem(mouse_, count)) SelectItem(ItemAtRow(mouse_.row));
    values_ = kind_.RedrawValues(console_, view_, state_);

    int16_t code = KeyCodeOf(WaitForKeyOrClick(count));

    if (count > 0) ApplySelectionKey(code);
    if (code == kKeyAltF) settings_.format = NextFormat(settings_.format);
    if (code >= 'A' && code < 'A' + count && kind_.LettersSelect(state_)) {
      SelectItem(code - 'A' + 1);
      code = kKeyClick;
    }

    shown_ = {state_.input_text, state_.value_entered};
    // Alt+C copies and changes nothing else: the rows keep showing what was copied.
    const std::optional<bool> copied =
        code == kKeyAltC ? CopySelectedValue() : std::optional<bool>();
    if (code != kKeyAltC) state_.value_entered = false;
    const ColorScheme& colors = settings_.colors;
    state_.inverse_display = code == kKeyAltI;
    if (state_.inverse_display) state_.input_text = "1";
    if (state_.inverse_display || copied.has_value()) {
      console_.SetColor(colors.highlight_text + kBlink, kMarkerBackground);
      console_.SetCursor(kTitleRow, kMakerNameCol);
      console_.WriteText(!copied ? kInverseMarker : *copied ? kCopiedMarker : kSentMarker);
    } else {
      DrawMakerField(console_, colors, kMakerNameCol);
    }

    if (kind_.IsStartKey(code)) {
      RunInputMode(code);
    } else if (IsNavigationKey(code) || code == kKeyClick) {
      kind_.OnNavigation(console_, view_, state_);
    }
    return code != kKeyEsc && code != kKeyLeft;
  }

  // Puts the selected row's value, as its cell shows it and without blanks, into the
  // clipboard: whether the terminal is known to take it. The error tone where the row
  // shows no value (nullopt then).
  std::optional<bool> CopySelectedValue() {
    std::string shown;
    if (state_.selected_item <= static_cast<int>(values_.size())) {
      shown = values_[state_.selected_item - 1];
      shown.erase(std::remove(shown.begin(), shown.end(), ' '), shown.end());
    }
    if (shown.empty()) {
      PlayErrorTone(console_);
      return std::nullopt;
    }
    return console_.CopyToClipboard(shown);
  }

  // Waits for a key or a click, upper-cased: a click on the grid is Esc, one on an item
  // selects it with the value 1. Values that change by themselves are drawn again
  // meanwhile.
  std::string WaitForKeyOrClick(int count) {
    std::string key;
    while ((key = WaitUntilValuesChange(count)).empty())
      values_ = kind_.RedrawValues(console_, view_, state_);
    return UpperCase(key);
  }

  std::string WaitUntilValuesChange(int count) {
    const std::optional<std::string> key = WaitForKey(
        console_, mouse_,
        [this, count](const MouseState& mouse) {
          std::string made = WheelKeyOf(mouse);
          if (mouse.buttons != kLeftButton) return made;
          if (mouse.col < kDividerCol && mouse.row >= kFirstPaneRow) {
            made = KeyStringOf(kKeyEsc);
            // The "View Tables" cell: the grid highlights it instead of the open category.
            if (OnViewTablesCell(mouse.col, mouse.row)) exit_ = ConversionExit::kToViewTablesCell;
          } else if (ClickedItem(mouse, count)) {
            made = KeyStringOf(kKeyClick);
            state_.input_text = "1";
            SelectItem(ItemAtRow(mouse.row));
          }
          return made;
        },
        kind_.ValuesChangeAt(console_.Now()));
    return *key;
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
      PlayErrorTone(console_);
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
        PlayErrorTone(console_);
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
  // What the rows' cells show since the pass began: Alt+C copies from it.
  RowValues values_;
  Shown shown_{state_.input_text, state_.value_entered};
  ConversionExit exit_ = ConversionExit::kToGrid;
};

// The item the screen's first pass selects: the one under the click that opened it, if a
// click did.
int FirstItem(const MouseState& mouse, int count) {
  return ClickedItem(mouse, count) ? ItemAtRow(mouse.row) : 1;
}

}  // namespace

ConversionExit RunConversionScreen(Console& console, CategoryKind& kind, const UnitCatalog& catalog,
                                   Settings& settings, Selection& selection, ConversionState& state,
                                   int first_item) {
  const CategoryView view{catalog, selection.current_category, settings};
  state.input_text = "1";
  state.selected_item = first_item > 0 ? first_item : 1;
  kind.Enter(console,
             first_item > 0 ? first_item : FirstItem(selection.mouse, kind.ItemCount(view)));
  return ConversionScreen(console, kind, view, settings, selection.mouse, state).Run();
}

}  // namespace varko
