// The unit finder, opened from the grid: a line to type a part of a unit's name into,
// and below it every unit whose name holds it, with its category. The chosen one opens
// its category with that unit selected.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/unit_catalog.h"
#include "catalog/unit_search.h"
#include "console/console.h"
#include "input/key_map.h"
#include "input/screen_stack.h"
#include "shared/color_scheme.h"

namespace varko {

// What the finder shows: the text typed, the units it finds, the one highlighted and the
// first one on the page.
struct FinderView {
  std::string typed;
  std::vector<UnitEntry> found;
  int selected = 0;
  int top = 0;
};

// The finder's lines of the keys page.
KeySection FinderKeySection();

// How many units one page lists.
constexpr int kFinderPageRows = 21;

// The view after a key string: typing (a character, Backspace, Ctrl+Y) finds again from
// the first unit, Up and Down (wrapping round), PgUp, PgDn, Home and End move the
// highlight, keeping it on the page. Keys it does not take change nothing.
FinderView FinderKey(FinderView view, const std::vector<UnitEntry>& units, std::string_view key);

// The finder over `units`, open until a unit is chosen (Enter, or a click on it) or Esc.
class UnitFinder : public InteractiveScreen {
 public:
  UnitFinder(Console& console, const ColorScheme& colors, const UnitCatalog& catalog,
             std::vector<UnitEntry> units);

  void Start() override;
  void BeginPass() override;
  Outcome Handle(const ScreenEvent& event) override;
  KeySections KeysOfScreen() const override { return {FinderKeySection()}; }
  // The unit chosen, once the finder has closed on one.
  const std::optional<UnitEntry>& chosen() const { return chosen_; }

 private:
  void DrawField();
  void DrawList();
  std::optional<int> ClickedUnit(const MouseEvent& mouse) const;
  Outcome Choose(int index);

  Console& console_;
  const ColorScheme& colors_;
  const UnitCatalog& catalog_;
  const std::vector<UnitEntry> units_;
  FinderView view_;
  std::optional<UnitEntry> chosen_;
};

}  // namespace varko
