#include "convert/conversion_screen.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "console/run_error.h"
#include "convert/category_panel.h"
#include "convert/unit_report.h"
#include "input/cell_editor.h"
#include "input/characters.h"
#include "input/key_codes.h"
#include "input/key_map.h"
#include "input/list_step.h"
#include "input/number_text.h"
#include "input/screen_stack.h"
#include "shared/screen_layout.h"
#include "shared/tones.h"

namespace varko {

namespace {

constexpr char kInverseMarker[] = "<INVERSE>";
constexpr char kCopiedMarker[] = "<COPIED> ";  // the terminal is known to take it
constexpr char kSentMarker[] = "<SENT>   ";    // it was sent; the terminal may refuse it

// The screen's key map.
constexpr KeyBinding<PanelAction> kPanelKeys[] = {
    {kKeyUp, PanelAction::kUp, "Up, Down, Home...", "select a unit"},
    {kKeyDown, PanelAction::kDown},
    {kKeyHome, PanelAction::kFirst},
    {kKeyPgUp, PanelAction::kPageUp},
    {kKeyEnd, PanelAction::kLast},
    {kKeyPgDn, PanelAction::kPageDown},
    {kKeysOfARule, PanelAction::kLetter, "A, B, ...", "select that unit"},
    {kKeysOfARule, PanelAction::kInput, "Enter, Space, 0-9", "type a value"},
    {kKeysOfARule, PanelAction::kInput, "+ - * / ^", "work on the value"},
    {kKeyAltF, PanelAction::kNextFormat, "Alt+F, Alt+I", "format, reciprocal"},
    {kKeyAltI, PanelAction::kInverse},
    {kKeyAltC, PanelAction::kCopy, "Alt+C, Alt+P", "copy; print table"},
    {kKeyAltP, PanelAction::kReport},
    {kKeysOfARule, PanelAction::kCopy, "Alt+C, then A, B..", "copy that row"},
    {kKeyEsc, PanelAction::kLeave, "Esc, Left", "back to the grid"},
    {kKeyLeft, PanelAction::kLeave},
    {kKeyF1, PanelAction::kKeysPage},
    {kKeyRight, PanelAction::kNavigate},
    {kKeyClick, PanelAction::kNavigate},
};

// Whether the left button is on one of the panel's count items.
bool ClickedItem(const MouseEvent& mouse, int count) {
  return mouse.Down(MouseButton::kLeft) && mouse.col > kDividerCol && mouse.row >= kFirstPaneRow &&
         ItemAtRow(mouse.row) <= count;
}

}  // namespace

KeySections ConversionScreen::KeysOfScreen() const {
  return {PanelKeySection(), CellEditorKeySection()};
}

KeySection PanelKeySection() { return {"Conversion screen", NotesOf(kPanelKeys)}; }

void ConversionScreen::BeginPass() {
  if (clicked_item_ > 0) SelectItem(clicked_item_);
  clicked_item_ = 0;
  ShowValues();
}

// The values at the start of a pass, or when they changed by themselves: the kind's state
// follows the clock, and the rows show its values.
void ConversionScreen::ShowValues() {
  const ClockTime now = console_.Now();
  kind_.StartPass(state_, now);
  values_ = kind_.Values(view_, state_, now);
  DrawPanelCells(console_, settings_.colors, kind_.ShownValues(view_, state_, now));
}

// The rows the panel shows: a category of more items scrolls through them.
int ConversionScreen::Count() const { return std::min(kind_.ItemCount(view_), kPanelRows); }

// The selected item, and where there are more items than rows, its place among them.
std::optional<std::string> ConversionScreen::Position() const {
  const int items = kind_.ItemCount(view_);
  if (items <= kPanelRows) return std::string();
  return "(" + std::to_string(state_.selected_item) + "/" + std::to_string(items) + ")";
}

// The item selected, the rows scrolled so that it shows.
void ConversionScreen::SelectItem(int item) {
  ScrollTo(item);
  if (item == state_.selected_item) return;
  state_.selected_item = item;
  if (!kind_.AcceptsInput(view_, state_)) Refuse(kNoInputMark);
}

void ConversionScreen::Refuse(std::string_view mark) {
  PlayErrorTone(console_);
  refusal_ = mark;
}

// The outcome, with the word of the tone that sounded meanwhile where it carries no mark.
Outcome ConversionScreen::WithRefusal(Outcome outcome) {
  if (outcome.mark.empty()) outcome.mark = std::move(refusal_);
  refusal_.clear();
  return outcome;
}

void ConversionScreen::ScrollTo(int item) {
  int& first = state_.first_shown;
  if (item < first) first = item;
  if (item > first + kPanelRows - 1) first = item - kPanelRows + 1;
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
PanelAction ConversionScreen::MouseActionOf(const MouseEvent& mouse) const {
  const PanelAction wheel = mouse.notch == 0  ? PanelAction::kNone
                            : mouse.notch < 0 ? PanelAction::kUp
                                              : PanelAction::kDown;
  if (!mouse.Down(MouseButton::kLeft)) return wheel;
  if (mouse.col < kDividerCol && mouse.row >= kFirstPaneRow) return PanelAction::kLeave;
  if (ClickedItem(mouse, Count())) return PanelAction::kClickItem;
  return wheel;
}

Outcome ConversionScreen::Handle(const ScreenEvent& event) {
  Outcome outcome = WithRefusal(Take(event));
  // While the copy's mark stands, a row's letter copies that row.
  if (outcome.next != Next::kWait) {
    copying_ = outcome.mark == kCopiedMarker || outcome.mark == kSentMarker;
  }
  return outcome;
}

// The item of the shown row a letter names while the copy's mark stands, else 0.
int ConversionScreen::RowToCopy(int16_t code) const {
  return copying_ && code >= 'A' && code < 'A' + Count() ? state_.first_shown + code - 'A' : 0;
}

Outcome ConversionScreen::Take(const ScreenEvent& event) {
  // Keys are taken upper-cased: a letter selects its item either way.
  const std::string key = UpperCase(event.key);
  const int16_t code = KeyCodeOf(key);
  const int row_to_copy = key.empty() ? 0 : RowToCopy(code);
  const PanelAction action = row_to_copy > 0 ? PanelAction::kCopy
                             : key.empty()   ? MouseActionOf(event.mouse)
                                             : ActionOfKey(code);
  if (action == PanelAction::kKeysPage) return Outcome::KeysPage();
  if (key.empty()) {
    switch (action) {
      case PanelAction::kNone:
        // Values that change by themselves are drawn again meanwhile.
        if (kind_.ValuesChangeAt(console_.Now())) ShowValues();
        return Outcome::Wait();
      case PanelAction::kLeave:
        // The "View Tables" cell, when the grid shows its first page: the grid highlights
        // it instead of the open category.
        if (view_.category <= kGridCells && OnViewTablesCell(event.mouse.col, event.mouse.row)) {
          exit_ = ConversionExit::kToViewTablesCell;
        }
        break;
      case PanelAction::kClickItem:
        state_.input_text = "1";
        SelectItem(state_.first_shown + ItemAtRow(event.mouse.row) - 1);
        break;
      default:
        break;
    }
  }

  const int count = kind_.ItemCount(view_);
  if (count > 0) {
    const int s = state_.selected_item;
    if (action == PanelAction::kFirst) SelectItem(1);
    if (action == PanelAction::kLast) SelectItem(count);
    if (action == PanelAction::kUp) SelectItem(StepInList(s, ListStep::kUp, 1, count));
    if (action == PanelAction::kDown) SelectItem(StepInList(s, ListStep::kDown, 1, count));
    // A page up or down, the rows with it, as a table page scrolls; with no more items
    // than rows, the first or the last.
    int& first = state_.first_shown;
    if (action == PanelAction::kPageUp) {
      first = std::max(first - kPanelRows, 1);
      SelectItem(std::max(s - kPanelRows, 1));
    }
    if (action == PanelAction::kPageDown) {
      first = std::max(std::min(first + kPanelRows, count - kPanelRows + 1), 1);
      SelectItem(std::min(s + kPanelRows, count));
    }
  }
  if (action == PanelAction::kNextFormat) settings_.format = NextFormat(settings_.format);
  if (action == PanelAction::kLetter) SelectItem(state_.first_shown + code - 'A');

  shown_ = {state_.input_text, state_.value_entered};
  // Alt+C copies and changes nothing else: the rows keep showing what was copied.
  const std::optional<bool> copied =
      action == PanelAction::kCopy ? CopyValue(row_to_copy > 0 ? row_to_copy : state_.selected_item)
                                   : std::optional<bool>();
  if (action == PanelAction::kReport) return Report();
  if (action != PanelAction::kCopy) state_.value_entered = false;
  state_.inverse_display = action == PanelAction::kInverse;
  if (state_.inverse_display) state_.input_text = "1";
  // The mark stands over the maker's name until the next key.
  if (state_.inverse_display || copied.has_value()) {
    return Outcome::Marked(!copied ? kInverseMarker : *copied ? kCopiedMarker : kSentMarker);
  }

  switch (action) {
    case PanelAction::kInput:
      return StartInputMode(code);
    case PanelAction::kLeave:
    case PanelAction::kFirst:
    case PanelAction::kLast:
    case PanelAction::kPageUp:
    case PanelAction::kPageDown:
    case PanelAction::kUp:
    case PanelAction::kDown:
    case PanelAction::kNavigate:
    case PanelAction::kClickItem:
    case PanelAction::kLetter:
      DrawPanelCells(console_, settings_.colors, kind_.OnNavigation(view_, state_));
      break;
    default:
      break;
  }
  return action == PanelAction::kLeave ? Outcome::Close() : Outcome::Stay();
}

// Puts the row's value, as its cell shows it and without blanks, into the
// clipboard: whether the terminal is known to take it. The error tone where the row
// shows no value (nullopt then).
std::optional<bool> ConversionScreen::CopyValue(int item) {
  std::string shown;
  if (item <= static_cast<int>(values_.size())) {
    shown = values_[item - 1];
    shown.erase(std::remove(shown.begin(), shown.end(), ' '), shown.end());
  }
  if (shown.empty()) {
    Refuse(kNoValueMark);
    return std::nullopt;
  }
  return console_.CopyToClipboard(shown);
}

// Alt+P: a file category's table appended to the report file; the rows stay as they are.
Outcome ConversionScreen::Report() {
  if (!view_.catalog.IsFileCategory(view_.category)) return Outcome::Stay();
  return Outcome::Marked(WriteUnitReport(console_, report_file_, view_.catalog, view_.category));
}

// Input mode on the selected item: the cell editor over the screen.
Outcome ConversionScreen::StartInputMode(int16_t key) {
  if (Count() == 0) return Outcome::Stay();
  if (!kind_.AcceptsInput(view_, state_)) {
    Refuse(kNoInputMark);
    return Outcome::Stay();
  }
  input_key_ = key;
  return Edit(false);
}

// The arithmetic-error trap of input mode: only what the user typed raises an error
// (drawing never does), so a tone sounds, the value that last converted comes back and the
// cell opens again, as long as values are refused. Esc or Ctrl+C in a reopened cell keeps
// that value, so a second Esc leaves the screen.
Outcome ConversionScreen::Resume(InteractiveScreen& closed) {
  const auto* editor = dynamic_cast<const CellEditor*>(&closed);
  if (editor == nullptr) return Outcome::Stay();
  try {
    if (!editor->Finish(state_.input_text)) {
      RestoreShown();
      return Outcome::Stay();
    }
  } catch (const RunError& error) {
    return Reopen(ErrorMark(error.code));
  }
  try {
    DrawPanelCells(console_, settings_.colors, kind_.InputEnd(view_, state_));
    DrawPanelCells(console_, settings_.colors, kind_.AfterInput(view_, state_));
    return Outcome::Stay();
  } catch (const RunError& error) {
    const std::string own = kind_.RefusalMark(state_.selected_item, error.code);
    return Reopen(own.empty() ? ErrorMark(error.code) : own);
  }
}

// A value refused: the tone and its word, and the cell opens again on what was shown.
Outcome ConversionScreen::Reopen(std::string_view mark) {
  Refuse(mark);
  RestoreShown();
  return WithRefusal(Edit(true));
}

Outcome ConversionScreen::Edit(bool reopened) {
  try {
    const ColorScheme& colors = settings_.colors;
    SetColor(console_, colors, ColorRole::kHighlight);
    kind_.BeforeInput(state_);
    CellRequest request = kind_.InputRequest(state_, input_key_);
    request.reopened = reopened;
    return Outcome::Open(EditCell(console_, colors, std::move(request), state_.input_text));
  } catch (const RunError& error) {
    Refuse(ErrorMark(error.code));
    RestoreShown();
    return Edit(true);
  }
}

void ConversionScreen::RestoreShown() {
  state_.input_text = shown_.input_text;
  state_.value_entered = shown_.value_entered;
}

std::unique_ptr<ConversionScreen> RunConversionScreen(
    Console& console, CategoryKind& kind, const UnitCatalog& catalog, Settings& settings,
    const Selection& selection, ConversionState& state, std::string report_file,
    const ScreenOpening& opening) {
  const CategoryView view{catalog, selection.current_category, settings};
  const int chosen = opening.chosen_item;
  state.input_text = "1";
  state.selected_item = chosen > 0 ? chosen : 1;
  // An item past the panel's rows (the unit finder's choice) on the first row shown, or
  // with the last rows.
  const int last_first = std::max(kind.ItemCount(view) - kPanelRows + 1, 1);
  state.first_shown = std::min(state.selected_item, last_first);
  kind.Enter(console.Now(), chosen > 0                 ? chosen
                            : opening.clicked_item > 0 ? opening.clicked_item
                                                       : 1);
  return std::make_unique<ConversionScreen>(console, kind, view, settings, state,
                                            std::move(report_file), opening.clicked_item);
}

}  // namespace varko
