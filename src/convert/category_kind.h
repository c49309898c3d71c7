// What a category row holds on the conversion screen: the frame (selection, mouse, input
// mode, leaving) is common; a kind gives the preview and the values as cells of text in
// colour roles, which one panel renderer draws, names its start keys and the cell
// editor's parameters, and takes the text typed. A kind keeps the values of its own (the
// temperatures, the texts of the number bases, the time typed); it draws nothing itself.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/unit_catalog.h"
#include "console/console.h"
#include "input/cell_editor.h"
#include "shared/color_scheme.h"
#include "shared/screen_layout.h"
#include "shared/settings.h"

namespace varko {

// What the conversion screen keeps while a category is open: the selected item and the
// value text typed into it, whether the last pass took a value, and whether the values
// show as reciprocals (Alt+I).
struct ConversionState {
  int selected_item = 1;
  // The item on the panel's first row: past 1 while a category of more items than the
  // panel's rows is scrolled.
  int first_shown = 1;
  std::string input_text = "1";
  bool value_entered = false;
  bool inverse_display = false;
};

// The panel's row of an item the state shows.
constexpr int ShownRow(const ConversionState& state, int item) {
  return ItemRow(item - state.first_shown + 1);
}

// Where the rows of the panel show their values: the cell's first column and its width.
struct ValueColumns {
  int col;
  int width;
};

// What the rows' value cells show, every column of each (item i at [i - 1]); an empty text
// where a row shows no value now (the number base before a value is taken, the temperature
// formulas). The screen draws these texts, Alt+C copies the selected one and the command
// line prints them: every value comes from this one place.
using RowValues = std::vector<std::string>;

// A text a kind shows at a place of the screen (a row of the panel, the title line's
// note), in a colour role; a kind's cells are drawn in their order.
struct PanelCell {
  int row;
  int col;
  std::string text;
  ColorRole role;
};
using PanelCells = std::vector<PanelCell>;

// The category a kind draws: its row of the catalog, and the settings to draw it with.
struct CategoryView {
  const UnitCatalog& catalog;
  int category;
  const Settings& settings;
};

class CategoryKind {
 public:
  virtual ~CategoryKind() = default;

  // How many items the category has: the rows of the panel, lettered A, B, ...
  virtual int ItemCount(const CategoryView& view) const = 0;
  // The items of the preview at the clock's time now (the frame blanks the panel first and
  // adds the letters).
  virtual PanelCells Preview(const CategoryView& view, ClockTime now) const = 0;
  // On entering the screen, after the frame has reset the selection; first_item is the
  // item the first pass selects (1, or the one under the click that opened the screen).
  virtual void Enter(ClockTime /*now*/, int /*first_item*/) {}
  // The rows' values for the state, at the clock's time now.
  virtual RowValues Values(const CategoryView& view, const ConversionState& state,
                           ClockTime now) const = 0;
  // One row's text of Values (item from 1), for a caller that asks for one row: a kind with
  // many rows gives it without working out the others.
  virtual std::string RowValue(const CategoryView& view, const ConversionState& state,
                               ClockTime now, int item) const {
    return Values(view, state, now)[item - 1];
  }
  // At the start of every pass, before the values are shown: what the state becomes when
  // nothing was typed (a text the cell starts from, a clock followed).
  virtual void StartPass(ConversionState& /*state*/, ClockTime /*now*/) {}
  // The value column at the start of every pass: the rows' Values at ValueCells, the
  // selected one highlighted.
  virtual PanelCells ShownValues(const CategoryView& view, const ConversionState& state,
                                 ClockTime now) const = 0;
  virtual bool IsStartKey(int16_t code) const = 0;
  // The cell editor's parameters for input mode on the selected row.
  virtual CellRequest InputRequest(const ConversionState& state, int16_t key) const = 0;
  // Before the cell editor opens on the state's input text (the highlight colours are
  // already set).
  virtual void BeforeInput(ConversionState&) {}
  // What the panel shows as the cell editor has closed on the state's input text, before
  // the value is taken (a name a long text ran over).
  virtual PanelCells InputEnd(const CategoryView&, const ConversionState&) const { return {}; }
  // Takes the value typed (the state's input text), or raises a RunError; what the panel
  // shows then.
  virtual PanelCells AfterInput(const CategoryView& view, ConversionState& state) = 0;
  // A navigation key, or an item chosen by letter or mouse: what the panel shows then.
  virtual PanelCells OnNavigation(const CategoryView&, const ConversionState&) const { return {}; }
  // False when the selected item cannot take a value (a unit whose factor is 0).
  virtual bool AcceptsInput(const CategoryView&, const ConversionState&) const { return true; }
  // Letters select items, except where a kind takes them as digits.
  virtual bool LettersSelect(const ConversionState&) const { return true; }

  // Where ShownValues puts the rows' values (a test holds the screen to Values there).
  virtual ValueColumns ValueCells() const = 0;

  // For the command line: the item's whole name, without blanks around (the panel may show
  // less of it), and the words that name it besides its abbreviation (its name up to
  // " ("): the scales' letters, the bases' short names, the zones' numbers.
  virtual std::string ItemName(const CategoryView& view, int item) const = 0;
  virtual std::vector<std::string> ItemWords(int /*item*/) const { return {}; }
  // The names it is called by in any case, where its name gives no long name in brackets:
  // the bases' names, the zones' places.
  virtual std::vector<std::string> ItemNames(int /*item*/) const { return {}; }
  // What a list of the items shows after the item's name: a zone's place; empty for most.
  virtual std::string ItemDetail(int /*item*/) const { return {}; }
  // The item's value in full double precision after a value was taken, where the kind
  // reckons in numbers (its row shows it rounded to 7 digits); none where it shows digits
  // or times, and none where the row is blank (a value a single cannot hold).
  virtual std::optional<double> ExactValue(const CategoryView&, const ConversionState&,
                                           int /*item*/) const {
    return std::nullopt;
  }
  // When the preview, or the values the open screen shows, next change by themselves (a
  // clock they follow): the screen draws them again then, without a key. None: only keys
  // change them.
  virtual std::optional<ClockTime> PreviewChangesAt(ClockTime /*now*/) const {
    return std::nullopt;
  }
  virtual std::optional<ClockTime> ValuesChangeAt(ClockTime /*now*/) const { return std::nullopt; }
  // What the values shown lack, in words, for the command line to say on standard error
  // (world time's rows without zone data); empty when nothing.
  virtual std::string ValuesCaveat(ClockTime /*now*/) const { return {}; }
  // Why the command line refuses a value for the item, in the words after the quoted value
  // ("is below absolute zero"): code is the RunError the kind raised, or 0 where the cell
  // would not read the text. Empty: the words every kind shares for that code.
  virtual std::string RefusalText(int /*item*/, int /*code*/) const { return {}; }
  // The screen's word for the same refusal over the title line's right end, at most 11
  // columns ("<BELOW 0 K>"). Empty: the word every kind shares for that code.
  virtual std::string RefusalMark(int /*item*/, int /*code*/) const { return {}; }
  // Whether a word on the command line names this category before any category's name is
  // matched, given the value typed with it (world time answers to "time" with a time of
  // day).
  // Whether a command-line word that names one of its items and a unit of another category
  // as closely names its item (the temperature's °C and C, not the difference's or the
  // coulomb): a difference has words of its own (delta °C).
  virtual bool NamesItsWordsFirst() const { return false; }
  virtual bool AnswersTo(std::string_view /*word*/, std::string_view /*value*/) const {
    return false;
  }
};

// A kind with a row of its own in the grid, after "View Tables": it names its row.
class BuiltInKind : public CategoryKind {
 public:
  // As the grid's cell shows it, kCategoryNameWidth columns.
  virtual std::string_view CategoryName() const = 0;
};

// The kind of each category row, made by the kind registry: the built-in rows' by row (rows
// 0 and 1, which opens the table viewer, have none), the file's for every row after them.
struct CategoryKinds {
  CategoryKind* file = nullptr;
  std::vector<CategoryKind*> built_in;

  CategoryKind* Of(int category) const {
    return category < static_cast<int>(built_in.size()) ? built_in[category] : file;
  }
};

}  // namespace varko
