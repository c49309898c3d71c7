// The unit finder, opened from the grid: a line to type a part of a unit's name into,
// and below it every unit whose name holds it, with its category, then every row of the
// viewer's tables with a word that begins with it. The chosen unit opens its category with
// that unit selected; a chosen row, its table's page at that row.
#pragma once

#include <functional>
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

// A row of one of the viewer's tables, as the finder lists it.
struct TableRowEntry {
  int table;          // the viewer's menu entry
  int row;            // 1..the table's row count
  std::string label;  // the table's label, without blanks after it
  std::string text;   // the row, without blanks around
};

// The table rows the finder lists besides the units, and the one it closed on. The rows
// are read the first time a finder asks for them, so the table file is read for a user who
// looks something up, not at every start.
struct FinderTableRows {
  std::function<std::vector<TableRowEntry>()> read;
  std::optional<std::vector<TableRowEntry>> read_rows;
  std::optional<TableRowEntry> chosen;

  const std::vector<TableRowEntry>& rows();
};

// The rows with a word (after a character that is no letter or digit) that begins with
// the word, without regard to case (blanks around the word do not count), in the order
// given; none for a word of blanks.
std::vector<TableRowEntry> FindTableRows(const std::vector<TableRowEntry>& rows,
                                         std::string_view word);

// What the finder shows: the text typed, the units and then the table rows it finds, the
// line highlighted and the first one on the page (units and rows counted as one list).
struct FinderView {
  std::string typed;
  std::vector<UnitEntry> found;
  std::vector<TableRowEntry> rows_found;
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
FinderView FinderKey(FinderView view, const std::vector<UnitEntry>& units,
                     const std::vector<TableRowEntry>& rows, std::string_view key);

// The finder over `units` and the table rows, open until a unit or a row is chosen
// (Enter, or a click on it) or Esc; a row chosen is kept in `table_rows.chosen`.
class UnitFinder : public InteractiveScreen {
 public:
  UnitFinder(Console& console, const ColorScheme& colors, const UnitCatalog& catalog,
             std::vector<UnitEntry> units, FinderTableRows& table_rows);

  void Start() override;
  void BeginPass() override;
  Outcome Handle(const ScreenEvent& event) override;
  KeySections KeysOfScreen() const override { return {FinderKeySection()}; }
  // The unit chosen, once the finder has closed on one.
  const std::optional<UnitEntry>& chosen() const { return chosen_; }
  // Whether it closed on a table row.
  bool chose_row() const { return table_rows_.chosen.has_value(); }

 private:
  void DrawField();
  void DrawList();
  std::optional<int> ClickedUnit(const MouseEvent& mouse) const;
  Outcome Choose(int index);

  Console& console_;
  const ColorScheme& colors_;
  const UnitCatalog& catalog_;
  const std::vector<UnitEntry> units_;
  FinderTableRows& table_rows_;
  FinderView view_;
  std::optional<UnitEntry> chosen_;
};

}  // namespace varko
