#include "convert/conversion_screen.h"

#include <algorithm>
#include <optional>
#include <string>

#include "console/run_error.h"
#include "input/characters.h"
#include "input/key_map.h"
#include "input/keys.h"
#include "input/list_step.h"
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

// The screen's key map.
constexpr KeyBinding<PanelAction> kPanelKeys[] = {
    {kKeyEsc, PanelAction::kLeave},       {kKeyLeft, PanelAction::kLeave},
    {kKeyHome, PanelAction::kFirst},      {kKeyPgUp, PanelAction::kFirst},
    {kKeyEnd, PanelAction::kLast},        {kKeyPgDn, PanelAction::kLast},
    {kKeyUp, PanelAction::kUp},           {kKeyDown, PanelAction::kDown},
    {kKeyRight, PanelAction::kNavigate},  {kKeyClick, PanelAction::kNavigate},
    {kKeyAltF, PanelAction::kNextFormat}, {kKeyAltI, PanelAction::kInverse},
    {kKeyAltC, PanelAction::kCopy},
};

// Whether the left button is on one of the panel's count items.
bool ClickedItem(const MouseState& mouse, int count) {
  return mouse.buttons == kLeftButton && mouse.col > kDividerCol && mouse.row >= kFirstPaneRow &&
         ItemAtRow(mouse.row) <= count;
}

}  // namespace

ConversionExit ConversionScreen::Run() {
  for (;;) {
    BeginPass();
    PanelStep step;
    do {
      step = Handle(WaitForInput(console_, mouse_, kind_.ValuesChangeAt(console_.Now())));
    } while (step == PanelStep::kWait);
    if (step == PanelStep::kLeave) return exit_;
  }
}

void ConversionScreen::BeginPass() {
  if (clicked_item_ > 0) SelectItem(clicked_item_);
  clicked_item_ = 0;
  values_ = kind_.RedrawValues(console_, view_, state_);
}

int ConversionScreen::Count() const { return kind_.ItemCount(view_); }

void ConversionScreen::SelectItem(int item) {
  if (item == state_.selected_item) return;
  state_.selected_item = item;
  if (!kind_.AcceptsInput(view_, state_)) PlayErrorTone(console_);
}

PanelAction ConversionScreen::ActionOfKey(int16_t code) const {
  const PanelAction action = varko::ActionOfKey(kPanelKeys, code, PanelAction::kNone);
  if (action != PanelAction::kNone) return action;
  if (code >= 'A' && code < 'A' + Count() && kind_.LettersSelect(state_)) {
    return PanelAction::kLetter;
  }
  return kind_.IsStartKey(code) ? PanelAction::kInput : PanelAction::kNone;
}

// The left button on the grid leaves (on the "View Tables" cell, for the grid to highlight
// it), on an item selects it; a notch of the wheel moves as Up and Down do.
PanelAction ConversionScreen::MouseActionOf(const MouseState& mouse) const {
  const PanelAction wheel = mouse.wheel == 0  ? PanelAction::kNone
                            : mouse.wheel < 0 ? PanelAction::kUp
                                              : PanelAction::kDown;
  if (mouse.buttons != kLeftButton) return wheel;
  if (mouse.col < kDividerCol && mouse.row >= kFirstPaneRow) return PanelAction::kLeave;
  if (ClickedItem(mouse, Count())) return PanelAction::kClickItem;
  return wheel;
}

PanelStep ConversionScreen::Handle(const ScreenEvent& event) {
  // Keys are taken upper-cased: a letter selects its item either way.
  const std::string key = UpperCase(event.key);
  const int16_t code = KeyCodeOf(key);
  const PanelAction action = key.empty() ? MouseActionOf(event.mouse) : ActionOfKey(code);
  if (key.empty()) {
    switch (action) {
      case PanelAction::kNone:
        // Values that change by themselves are drawn again meanwhile.
        if (kind_.ValuesChangeAt(console_.Now()))
          values_ = kind_.RedrawValues(console_, view_, state_);
        return PanelStep::kWait;
      case PanelAction::kLeave:
        // The "View Tables" cell: the grid highlights it instead of the open category.
        if (OnViewTablesCell(event.mouse.col, event.mouse.row)) {
          exit_ = ConversionExit::kToViewTablesCell;
        }
        break;
      case PanelAction::kClickItem:
        state_.input_text = "1";
        SelectItem(ItemAtRow(event.mouse.row));
        break;
      default:
        break;
    }
  }

  const int count = Count();
  if (count > 0) {
    const int s = state_.selected_item;
    if (action == PanelAction::kFirst) SelectItem(1);
    if (action == PanelAction::kLast) SelectItem(count);
    if (action == PanelAction::kUp) SelectItem(StepInList(s, ListStep::kUp, 1, count));
    if (action == PanelAction::kDown) SelectItem(StepInList(s, ListStep::kDown, 1, count));
  }
  if (action == PanelAction::kNextFormat) settings_.format = NextFormat(settings_.format);
  if (action == PanelAction::kLetter) SelectItem(code - 'A' + 1);

  shown_ = {state_.input_text, state_.value_entered};
  // Alt+C copies and changes nothing else: the rows keep showing what was copied.
  const std::optional<bool> copied =
      action == PanelAction::kCopy ? CopySelectedValue() : std::optional<bool>();
  if (action != PanelAction::kCopy) state_.value_entered = false;
  const ColorScheme& colors = settings_.colors;
  state_.inverse_display = action == PanelAction::kInverse;
  if (state_.inverse_display) state_.input_text = "1";
  if (state_.inverse_display || copied.has_value()) {
    SetColor(console_, colors, ColorRole::kTitleMark);
    console_.SetCursor(kTitleRow, kMakerNameCol);
    console_.WriteText(!copied ? kInverseMarker : *copied ? kCopiedMarker : kSentMarker);
  } else {
    DrawMakerField(console_, colors, kMakerNameCol);
  }

  switch (action) {
    case PanelAction::kInput:
      RunInputMode(code);
      break;
    case PanelAction::kLeave:
    case PanelAction::kFirst:
    case PanelAction::kLast:
    case PanelAction::kUp:
    case PanelAction::kDown:
    case PanelAction::kNavigate:
    case PanelAction::kClickItem:
    case PanelAction::kLetter:
      kind_.OnNavigation(console_, view_, state_);
      break;
    default:
      break;
  }
  return action == PanelAction::kLeave ? PanelStep::kLeave : PanelStep::kStay;
}

// Puts the selected row's value, as its cell shows it and without blanks, into the
// clipboard: whether the terminal is known to take it. The error tone where the row
// shows no value (nullopt then).
std::optional<bool> ConversionScreen::CopySelectedValue() {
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

// Input mode on the selected item, and the arithmetic-error trap around it: only what
// the user typed raises an error (drawing never does), so a tone sounds, the value that
// last converted comes back and the cell opens again, as long as values are refused.
// Esc or Ctrl+C in a reopened cell keeps that value, so a second Esc leaves the screen.
void ConversionScreen::RunInputMode(int16_t key) {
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
bool ConversionScreen::Edit(int16_t key, bool reopened) {
  const ColorScheme& colors = settings_.colors;
  SetColor(console_, colors, ColorRole::kHighlight);
  kind_.BeforeInput(state_);
  CellRequest request = kind_.InputRequest(console_, state_, key);
  request.reopened = reopened;
  return EditCell(console_, colors, request, state_.input_text);
}

void ConversionScreen::RestoreShown() {
  state_.input_text = shown_.input_text;
  state_.value_entered = shown_.value_entered;
}

ConversionExit RunConversionScreen(Console& console, CategoryKind& kind, const UnitCatalog& catalog,
                                   Settings& settings, const Selection& selection,
                                   MouseState& mouse, ConversionState& state,
                                   const ScreenOpening& opening) {
  const CategoryView view{catalog, selection.current_category, settings};
  const int chosen = opening.chosen_item;
  state.input_text = "1";
  state.selected_item = chosen > 0 ? chosen : 1;
  kind.Enter(console, chosen > 0 ? chosen : opening.clicked_item > 0 ? opening.clicked_item : 1);
  return ConversionScreen(console, kind, view, settings, mouse, state, opening.clicked_item).Run();
}

}  // namespace varko
