// The conversion screen: the panel takes the keyboard, one item is selected, a value typed
// into its cell is converted into every item, until Esc or Left.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "catalog/unit_catalog.h"
#include "console/console.h"
#include "convert/category_kind.h"
#include "convert/selection.h"
#include "input/key_map.h"
#include "input/screen_stack.h"
#include "shared/settings.h"

namespace varko {

// How the screen was left: back to the grid, or by a click on the grid's "View Tables"
// cell, which the grid then highlights.
enum class ConversionExit { kToGrid, kToViewTablesCell };

// How the grid opens the screen, handed on to it: the unit finder's choice, selected
// first, or the item a click on the preview opened it on, selected as a click selects
// (its tone sounds where the item takes no input). Neither: item 1.
struct ScreenOpening {
  int chosen_item = 0;
  int clicked_item = 0;
};

// The conversion screen's lines of the keys page.
KeySection PanelKeySection();

// What a key or the mouse stands for on the conversion screen; the kind's start keys and
// letters come after its key map.
enum class PanelAction {
  kNone,
  kLeave,  // Esc, Left, a click on the grid
  kFirst,
  kLast,
  kPageUp,
  kPageDown,
  kUp,
  kDown,
  kNavigate,   // Right, the click key: the kind's navigation and nothing else
  kClickItem,  // a click on an item: selected, with the value 1
  kNextFormat,
  kInverse,
  kCopy,
  kReport,
  kKeysPage,
  kLetter,  // a letter that selects its item, where the kind takes letters so
  kInput,   // a start key of the kind: input mode on the selected item
};

// The screen of one category over its kind, its view and the conversion state. A pass
// that brings nothing it takes waits on (the values are not drawn again); a start key
// opens the cell editor over it.
class ConversionScreen : public InteractiveScreen {
 public:
  ConversionScreen(Console& console, CategoryKind& kind, const CategoryView& view,
                   Settings& settings, ConversionState& state, std::string report_file,
                   int clicked_item = 0)
      : console_(console),
        kind_(kind),
        view_(view),
        settings_(settings),
        state_(state),
        report_file_(std::move(report_file)),
        clicked_item_(clicked_item) {}

  // The start of a pass: the values are drawn; in the first, the click that opened the
  // screen selects its item first.
  void BeginPass() override;
  std::string TakePassMark() override { return std::exchange(refusal_, {}); }
  // When the values change by themselves (world time's clock).
  std::optional<ClockTime> WakeAt() override { return kind_.ValuesChangeAt(console_.Now()); }
  // One pass's key or mouse, as the screen's key map and mouse map say.
  Outcome Handle(const ScreenEvent& event) override;
  // The cell editor has closed: its value is taken, or refused (the arithmetic-error trap:
  // a tone, and the cell opens again).
  Outcome Resume(InteractiveScreen& closed) override;
  // Its keys and those of the cell it opens.
  KeySections KeysOfScreen() const override;
  // The selected item among them while there are more items than rows, "(24/40)".
  std::optional<std::string> Position() const override;
  ConversionExit exit() const { return exit_; }

 private:
  // What the screen showed before the key that started input mode: a refused value
  // gives it back.
  struct Shown {
    std::string input_text;
    bool value_entered;
  };

  void ShowValues();
  int Count() const;
  void SelectItem(int item);
  void ScrollTo(int item);
  PanelAction ActionOfKey(int16_t code) const;
  PanelAction MouseActionOf(const MouseEvent& mouse) const;
  Outcome Take(const ScreenEvent& event);
  void Refuse(std::string_view mark);
  Outcome WithRefusal(Outcome outcome);
  int RowToCopy(int16_t code) const;
  std::optional<bool> CopyValue(int item);
  Outcome StartInputMode(int16_t key);
  Outcome Edit(bool reopened);
  Outcome Reopen(std::string_view mark);
  Outcome Report();
  void RestoreShown();

  Console& console_;
  CategoryKind& kind_;
  const CategoryView view_;
  Settings& settings_;
  ConversionState& state_;
  const std::string report_file_;  // Alt+P appends to it
  // What the rows' cells show since the pass began: Alt+C copies from it.
  RowValues values_;
  int clicked_item_;       // until the first pass has selected it
  int16_t input_key_ = 0;  // the key that opened input mode
  std::string refusal_;    // the word of the tone this event sounded
  bool copying_ = false;   // the copy's mark stands: a row's letter copies that row
  Shown shown_{state_.input_text, state_.value_entered};
  ConversionExit exit_ = ConversionExit::kToGrid;
};

// The screen of the selected category, of this kind, opened as `opening` says, to run on
// the stack over the grid; Alt+P appends to report_file.
std::unique_ptr<ConversionScreen> RunConversionScreen(
    Console& console, CategoryKind& kind, const UnitCatalog& catalog, Settings& settings,
    const Selection& selection, ConversionState& state, std::string report_file,
    const ScreenOpening& opening = {});

}  // namespace varko
