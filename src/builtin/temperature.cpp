#include "builtin/temperature.h"

#include <algorithm>

#include "console/run_error.h"
#include "convert/show_value.h"
#include "input/blanks.h"
#include "input/key_codes.h"
#include "input/number_text.h"
#include "shared/screen_layout.h"

namespace varko {

namespace {

constexpr char kName[] = "Temperature      ";
constexpr int kValueCol = 40;
constexpr int kFieldWidth = 20;
constexpr int kLabelCol = 63;
constexpr int kTypingCol = 45;
constexpr char kFieldGap[] = "   ";
constexpr char kValueCharacters[] = ".0123456789E+-*/^,";
// The scales' letters on the command line (varko temp 100 C): the labels give "\xF8" "C".
constexpr char kScaleWords[][2] = {"K", "C", "R", "F"};
// An empty field after Enter or Space is a temperature of 0.
constexpr char kEmptyValue[] = "0";

// Each scale as its row shows it: the formulas that give it from K, °C, °R and °F (20
// columns each, ° is code 0xF8), and its label.
struct ScaleRow {
  const char* formulas[kTemperatureScales];
  const char* label;
};

constexpr ScaleRow kScaleRows[kTemperatureScales] = {
    {{"         K          ",
      "    \xF8"
      "C+273.15       ",
      "     (5/9)*\xF8R       ",
      "(5/9)*(\xF8"
      "F-32)+273.15"},
     " K (Kelvin)"},
    {{"      K-273.15      ",
      "        \xF8"
      "C          ",
      " (5/9)*(\xF8R-491.67)  ",
      "   (5/9)*(\xF8"
      "F-32)    "},
     "\xF8"
     "C (Celsius)"},
    {{"      (9/5)*K       ",
      "  (9/5)*\xF8"
      "C+491.67   ",
      "        \xF8R          ",
      "     \xF8"
      "F+459.67      "},
     "\xF8R (Rankine)"},
    {{"(9/5)*(K-273.15)+32 ",
      "    (9/5)*\xF8"
      "C+32     ",
      "     \xF8R-459.67      ",
      "        \xF8"
      "F          "},
     "\xF8"
     "F (Fahrenheit)"},
};

// The formula that gives scale `item` from scale `from`.
std::string Formula(int item, int from) { return kScaleRows[item - 1].formulas[from - 1]; }

// Each scale's readings at absolute zero and at the ice point, both exact decimals, and
// the size of its degree (1.8 for °R and °F: a kelvin is 1.8 of their degrees).
struct Scale {
  double absolute_zero;
  double ice_point;
  bool small_degree;
};
constexpr Scale kScales[kTemperatureScales] = {
    {0, 273.15, false}, {-273.15, 0, false}, {0, 491.67, true}, {-459.67, 32, true}};
constexpr double kFiveNinths = 5.0 / 9.0;
constexpr double kNineFifths = 1.8;

// Every row shows how its scale is computed from the selected one.
PanelCells Formulas(int selected) {
  PanelCells cells;
  for (int i = 1; i <= kTemperatureScales; ++i) {
    cells.push_back(
        {ItemRow(i), kValueCol, Formula(i, selected) + kFieldGap, ColorRole::kNormalText});
  }
  return cells;
}

}  // namespace

std::array<double, kTemperatureScales> TemperaturesFrom(int scale, double t) {
  // Each reading straight from the typed one, through a point whose readings are exact on
  // both scales: absolute zero for K and °R, the ice point for °C, so that a temperature
  // at the target's zero comes out exactly 0. °F has no such zero on K or °C; it goes
  // through the ice point there (at 32 °F), and through absolute zero from °R.
  const Scale& from = kScales[scale - 1];
  std::array<double, kTemperatureScales> temperatures;
  for (int to = 1; to <= kTemperatureScales; ++to) {
    const Scale& target = kScales[to - 1];
    if (to == scale) {
      temperatures[to - 1] = t;
      continue;
    }
    // Absolute zero reads exactly as each scale's own (the ice point's path would give
    // -459.66999999999996 °F for 0 K).
    if (t == from.absolute_zero) {
      temperatures[to - 1] = target.absolute_zero;
      continue;
    }
    const bool through_ice = to == 2 || (to == 4 && scale != 3);
    const double from_point = through_ice ? from.ice_point : from.absolute_zero;
    const double to_point = through_ice ? target.ice_point : target.absolute_zero;
    double difference = t - from_point;
    if (from.small_degree && !target.small_degree) difference *= kFiveNinths;
    if (!from.small_degree && target.small_degree) difference *= kNineFifths;
    // Just above absolute zero the rounding of the path may step below the target's.
    temperatures[to - 1] = std::max(difference + to_point, target.absolute_zero);
  }
  return temperatures;
}

bool IsBelowAbsoluteZero(int scale, double t) { return t < kScales[scale - 1].absolute_zero; }

std::string_view TemperatureKind::CategoryName() const { return kName; }

PanelCells TemperatureKind::Preview(const CategoryView&, ClockTime) const {
  PanelCells cells;
  for (int i = 1; i <= kTemperatureScales; ++i) {
    cells.push_back({ItemRow(i), kValueCol, Formula(i, 1) + kFieldGap, ColorRole::kNormalText});
    cells.push_back({ItemRow(i), kLabelCol, kScaleRows[i - 1].label, ColorRole::kItemName});
  }
  return cells;
}

// Until a value is taken the rows show the formulas, no values.
RowValues TemperatureKind::Values(const CategoryView& view, const ConversionState& state,
                                  ClockTime) const {
  RowValues values(kTemperatureScales);
  if (!state.value_entered) return values;
  for (int i = 1; i <= kTemperatureScales; ++i)
    values[i - 1] = ValueText(kTemperatureCell, temperatures_[i - 1], view.settings.format);
  return values;
}

void TemperatureKind::StartPass(ConversionState& state, ClockTime) {
  if (!state.value_entered) state.input_text = "0";
}

PanelCells TemperatureKind::ShownValues(const CategoryView& view, const ConversionState& state,
                                        ClockTime now) const {
  const int s = state.selected_item;
  if (!state.value_entered) {
    PanelCells cells = Formulas(s);
    cells.push_back({ItemRow(s), kValueCol, Formula(s, s), ColorRole::kHighlight});
    return cells;
  }
  const RowValues values = Values(view, state, now);
  PanelCells cells;
  for (int i = 1; i <= kTemperatureScales; ++i) {
    cells.push_back({ItemRow(i), kValueCol, values[i - 1], ColorRole::kNormalText});
  }
  cells.push_back({ItemRow(s), kValueCol, values[s - 1], ColorRole::kHighlight});
  return cells;
}

bool TemperatureKind::IsStartKey(int16_t code) const {
  return code == kKeyEnter || code == kKeySpace || code == '-' || code == '.' ||
         (code >= '0' && code <= '9');
}

CellRequest TemperatureKind::InputRequest(const ConversionState& state, int16_t key) const {
  return CellRequest{ItemRow(state.selected_item),
                     kValueCol,
                     kFieldWidth,
                     kTypingCol,
                     key,
                     kValueCharacters,
                     [](ClockTime) { return std::string(kEmptyValue); }};
}

PanelCells TemperatureKind::AfterInput(const CategoryView&, ConversionState& state) {
  // A typed temperature that a single cannot hold, or that no temperature has (below
  // absolute zero), is refused; one that converts beyond the single on another scale is a
  // blank cell there.
  const double typed = ReadNumber(state.input_text);
  if (!FitsSingle(typed)) throw RunError(kOverflow);
  if (IsBelowAbsoluteZero(state.selected_item, typed)) throw RunError(kIllegalFunctionCall);
  temperatures_ = TemperaturesFrom(state.selected_item, typed);
  return {};
}

PanelCells TemperatureKind::OnNavigation(const CategoryView&, const ConversionState& state) const {
  return Formulas(state.selected_item);
}

ValueColumns TemperatureKind::ValueCells() const { return {kValueCol, kFieldWidth}; }

std::string TemperatureKind::ItemName(const CategoryView&, int item) const {
  return TrimBlanks(kScaleRows[item - 1].label);
}

std::vector<std::string> TemperatureKind::ItemWords(int item) const {
  return {kScaleWords[item - 1]};
}

std::optional<double> TemperatureKind::ExactValue(const CategoryView&, const ConversionState&,
                                                  int item) const {
  if (!FitsSingle(temperatures_[item - 1])) return std::nullopt;
  return temperatures_[item - 1];
}

// AfterInput refuses a temperature below absolute zero as an illegal function call.
std::string TemperatureKind::RefusalText(int, int code) const {
  return code == kIllegalFunctionCall ? "is below absolute zero" : std::string();
}

std::string TemperatureKind::RefusalMark(int, int code) const {
  return code == kIllegalFunctionCall ? "<BELOW 0 K>" : std::string();
}

}  // namespace varko
