#include "convert/file_kind.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "console/run_error.h"
#include "convert/show_value.h"
#include "input/blanks.h"
#include "input/key_codes.h"
#include "input/number_text.h"
#include "shared/screen_layout.h"

namespace varko {

namespace {

constexpr int kValueCol = 39;
constexpr int kCellWidth = 14;
constexpr int kUnitCellWidth = 15;  // a row that is not selected shows its value in 15
constexpr int kNameCol = 54;
constexpr int kNameWidth = 27;
constexpr char kValueCharacters[] = ".0123456789E+-*/^,";
// An empty field after Enter or Space is one of the unit.
constexpr char kEmptyValue[] = "1";

// Factors are decimals, each only the double nearest to it (1 fortnight is 1/1209600 of a
// second, held as 8.267195767195768E-7), so their quotient misses a whole ratio by an ulp
// or two: 1 GB came out 999.9999999999999 MB, 11 st 153.99999999999997 lb. A quotient
// within a few ulps of a fraction of small whole numbers is taken as that fraction.
constexpr long double kRatioTolerance = 0x1p-51L;  // 4 ulps of a double
constexpr uint64_t kLargestDenominator = 1u << 20;
constexpr long double kLargestNumerator = 0x1p63L;

struct Fraction {
  long double numerator;
  long double denominator;
};

// The first convergent of the ratio's continued fraction within the tolerance, if one
// comes before the denominator grows too large.
std::optional<Fraction> SimpleFraction(long double ratio) {
  long double p0 = 1, q0 = 0, p1 = std::floor(ratio), q1 = 1;
  long double rest = ratio - p1;
  while (p1 < kLargestNumerator && q1 <= kLargestDenominator) {
    if (std::fabs(p1 / q1 - ratio) <= ratio * kRatioTolerance) return Fraction{p1, q1};
    if (rest == 0) return std::nullopt;
    const long double next = 1 / rest;
    const long double a = std::floor(next);
    rest = next - a;
    const long double p2 = a * p1 + p0, q2 = a * q1 + q0;
    p0 = p1, q0 = q1, p1 = p2, q1 = q2;
  }
  return std::nullopt;
}

// t × to / from, where the ratio is a simple fraction t × its numerator / its denominator,
// in the wider type, so that a whole result comes out whole.
double Scaled(double t, double to, double from) {
  const long double ratio = static_cast<long double>(to) / from;
  const std::optional<Fraction> fraction = SimpleFraction(std::fabs(ratio));
  if (!fraction || !std::isfinite(t)) return t * to / from;
  const long double sign = ratio < 0 ? -1 : 1;
  return static_cast<double>(sign * t * fraction->numerator / fraction->denominator);
}

}  // namespace

double ConvertedValue(double t, const Unit& from, const Unit& to, bool inverse) {
  // A unit whose factor is 0 has no ratio to any other: its cell stays blank rather than
  // showing a number that means nothing.
  if (from.factor == 0 || to.factor == 0) return std::nan("");
  if (!from.reciprocal && !to.reciprocal) {
    return inverse ? from.factor / (t * to.factor) : Scaled(t, to.factor, from.factor);
  }
  // The inverse view is one of `to` in `from`, the value shown 1 (Alt+I makes t 1).
  if (inverse) return ConvertedValue(1 / t, to, from, false);
  if (from.reciprocal && to.reciprocal) return Scaled(t, to.factor, from.factor);
  // One reciprocal side: the product of the two factors over t, where the reference
  // amount is factor / t or t / factor.
  return from.factor * to.factor / t;
}

std::string PanelItemName(const std::string& name) {
  std::string text = TrimLeftBlanks(name);
  text.resize(kNameWidth, ' ');
  return text;
}

int FileKind::ItemCount(const CategoryView& view) const {
  return view.catalog.UnitCount(view.category);
}

PanelCells FileKind::Preview(const CategoryView& view, ClockTime) const {
  const Category& category = view.catalog.categories[view.category];
  // The panel's rows: a category of more units shows its first.
  const int count = std::min(ItemCount(view), kPanelRows);
  PanelCells cells;
  for (int i = 1; i <= count; ++i) {
    cells.push_back(
        {ItemRow(i), kValueCol,
         ValueText(kUnitCell, ConvertedValue(1, category.units[0], category.units[i - 1], false),
                   view.settings.format),
         ColorRole::kNormalText});
    cells.push_back(
        {ItemRow(i), kNameCol, PanelItemName(category.units[i - 1].name), ColorRole::kItemName});
  }
  return cells;
}

namespace {

// Row i's cell for the value typed, t of the selected unit: the selected row shows t itself
// in a cell of its own, over all but the last column.
std::string RowText(const CategoryView& view, const ConversionState& state, double t, int i) {
  const int s = state.selected_item;
  std::string text =
      ValueText(kUnitCell,
                ConvertedValue(t, view.catalog.UnitOf(view.category, s),
                               view.catalog.UnitOf(view.category, i), state.inverse_display),
                view.settings.format);
  if (i == s) {
    const std::string typed = ValueText(kSelectedUnitCell, t, view.settings.format);
    text.replace(0, typed.size(), typed);
  }
  return text;
}

}  // namespace

RowValues FileKind::Values(const CategoryView& view, const ConversionState& state,
                           ClockTime) const {
  RowValues values;
  // The text was read when it was typed (AfterInput), so this reading cannot fail.
  const double t = ReadNumber(state.input_text);
  for (int i = 1; i <= ItemCount(view); ++i) values.push_back(RowText(view, state, t, i));
  return values;
}

std::string FileKind::RowValue(const CategoryView& view, const ConversionState& state, ClockTime,
                               int item) const {
  return RowText(view, state, ReadNumber(state.input_text), item);
}

PanelCells FileKind::ShownValues(const CategoryView& view, const ConversionState& state,
                                 ClockTime now) const {
  const RowValues values = Values(view, state, now);
  PanelCells cells;
  if (values.empty()) return cells;
  const int count = static_cast<int>(values.size());
  const int last_shown = std::min(count, state.first_shown + kPanelRows - 1);
  for (int i = state.first_shown; i <= last_shown; ++i) {
    cells.push_back({ShownRow(state, i), kValueCol, values[i - 1], ColorRole::kNormalText});
    // The rows of a panel that scrolls show other units as it does.
    if (count > kPanelRows) {
      cells.push_back({ShownRow(state, i), kNameCol,
                       PanelItemName(view.catalog.UnitOf(view.category, i).name),
                       ColorRole::kItemName});
    }
  }
  const int s = state.selected_item;
  cells.push_back(
      {ShownRow(state, s), kValueCol, values[s - 1].substr(0, kSelectedUnitCell.width),
       state.inverse_display ? ColorRole::kReciprocalHighlight : ColorRole::kHighlight});
  return cells;
}

bool FileKind::IsStartKey(int16_t code) const {
  // Enter, Space, a digit, ".", "," or an operator.
  return code == kKeyEnter || code == kKeySpace || (code >= '*' && code <= '9') || code == '^';
}

CellRequest FileKind::InputRequest(const ConversionState& state, int16_t key) const {
  return CellRequest{ShownRow(state, state.selected_item),
                     kValueCol,
                     kCellWidth,
                     kValueCol + 1,
                     key,
                     kValueCharacters,
                     [](ClockTime) { return std::string(kEmptyValue); },
                     /*operations=*/true};
}

bool FileKind::AcceptsInput(const CategoryView& view, const ConversionState& state) const {
  return ItemCount(view) > 0 && view.catalog.UnitOf(view.category, state.selected_item).factor != 0;
}

PanelCells FileKind::InputEnd(const CategoryView& view, const ConversionState& state) const {
  // A long text may have run over the selected item's name.
  if (state.input_text.size() <= static_cast<size_t>(kCellWidth)) return {};
  const int s = state.selected_item;
  return {{ShownRow(state, s), kNameCol, PanelItemName(view.catalog.UnitOf(view.category, s).name),
           ColorRole::kItemName}};
}

PanelCells FileKind::AfterInput(const CategoryView&, ConversionState& state) {
  // A typed value (or an operation's result) that a single cannot hold is refused here;
  // what it converts to is only drawn, and a cell that cannot show that stays blank.
  if (!FitsSingle(ReadNumber(state.input_text))) throw RunError(kOverflow);
  return {};
}

ValueColumns FileKind::ValueCells() const { return {kValueCol, kUnitCellWidth}; }

std::string FileKind::ItemName(const CategoryView& view, int item) const {
  return TrimBlanks(view.catalog.UnitOf(view.category, item).name);
}

std::optional<double> FileKind::ExactValue(const CategoryView& view, const ConversionState& state,
                                           int item) const {
  // As the rows show it: the selected one the typed value itself, the others converted;
  // none where the row is blank.
  const double t = ReadNumber(state.input_text);
  const double value =
      item == state.selected_item
          ? t
          : ConvertedValue(t, view.catalog.UnitOf(view.category, state.selected_item),
                           view.catalog.UnitOf(view.category, item), false);
  if (!FitsSingle(value)) return std::nullopt;
  return value;
}

}  // namespace varko
