// The conversion screen: the panel takes the keyboard, one item is selected, a value typed
// into its cell is converted into every item, until Esc or Left.
#pragma once

#include <optional>
#include <string>

#include "catalog/unit_catalog.h"
#include "console/console.h"
#include "convert/category_kind.h"
#include "convert/selection.h"
#include "input/wait_for_key.h"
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

// What a key or the mouse stands for on the conversion screen; the kind's start keys and
// letters come after its key map.
enum class PanelAction {
  kNone,
  kLeave,  // Esc, Left, a click on the grid
  kFirst,
  kLast,
  kUp,
  kDown,
  kNavigate,   // Right, the click key: the kind's navigation and nothing else
  kClickItem,  // a click on an item: selected, with the value 1
  kNextFormat,
  kInverse,
  kCopy,
  kLetter,  // a letter that selects its item, where the kind takes letters so
  kInput,   // a start key of the kind: input mode on the selected item
};

// How a pass ends: the screen stays (drawing its values again), was left, or the pass
// brought nothing it takes and the screen waits on.
enum class PanelStep { kStay, kLeave, kWait };

// The screen of one category over its kind, its view and the conversion state: Handle
// takes one pass's input, Run passes until the screen is left.
class ConversionScreen {
 public:
  ConversionScreen(Console& console, CategoryKind& kind, const CategoryView& view,
                   Settings& settings, MouseState& mouse, ConversionState& state,
                   int clicked_item = 0)
      : console_(console),
        kind_(kind),
        view_(view),
        settings_(settings),
        mouse_(mouse),
        state_(state),
        clicked_item_(clicked_item) {}

  ConversionExit Run();
  // The start of a pass: the values are drawn; in the first, the click that opened the
  // screen selects its item first.
  void BeginPass();
  // One pass's key or mouse, as the screen's key map and mouse map say; input mode runs
  // to its end.
  PanelStep Handle(const ScreenEvent& event);
  ConversionExit exit() const { return exit_; }

 private:
  // What the screen showed before the key that started input mode: a refused value
  // gives it back.
  struct Shown {
    std::string input_text;
    bool value_entered;
  };

  int Count() const;
  void SelectItem(int item);
  PanelAction ActionOfKey(int16_t code) const;
  PanelAction MouseActionOf(const MouseState& mouse) const;
  std::optional<bool> CopySelectedValue();
  void RunInputMode(int16_t key);
  bool Edit(int16_t key, bool reopened);
  void RestoreShown();

  Console& console_;
  CategoryKind& kind_;
  const CategoryView view_;
  Settings& settings_;
  MouseState& mouse_;
  ConversionState& state_;
  // What the rows' cells show since the pass began: Alt+C copies from it.
  RowValues values_;
  int clicked_item_;  // until the first pass has selected it
  Shown shown_{state_.input_text, state_.value_entered};
  ConversionExit exit_ = ConversionExit::kToGrid;
};

// Runs the screen of the selected category, of this kind, until it is left, opened as
// `opening` says. A value typed that cannot be taken sounds the error tone and opens the
// cell again (the arithmetic-error trap).
ConversionExit RunConversionScreen(Console& console, CategoryKind& kind, const UnitCatalog& catalog,
                                   Settings& settings, const Selection& selection,
                                   MouseState& mouse, ConversionState& state,
                                   const ScreenOpening& opening = {});

}  // namespace varko
