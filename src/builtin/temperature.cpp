#include "builtin/temperature.h"

#include <algorithm>

#include "console/run_error.h"
#include "convert/show_value.h"
#include "input/keys.h"
#include "input/number_text.h"

namespace varko {

namespace {

constexpr int kCategory = 3;
constexpr int kItems = 4;
constexpr int kValueCol = 40;
constexpr int kFieldWidth = 20;
constexpr int kLabelCol = 63;
constexpr size_t kLabelStart = kItems * kFieldWidth;  // the label follows the four fields
constexpr int kTypingCol = 45;
constexpr char kFieldGap[] = "   ";

// Each scale's readings at absolute zero and at the ice point, both exact decimals, and
// the size of its degree (1.8 for °R and °F: a kelvin is 1.8 of their degrees).
struct Scale {
  double absolute_zero;
  double ice_point;
  bool small_degree;
};
constexpr Scale kScales[kItems] = {
    {0, 273.15, false}, {-273.15, 0, false}, {0, 491.67, true}, {-459.67, 32, true}};
constexpr double kFiveNinths = 5.0 / 9.0;
constexpr double kNineFifths = 1.8;

// Every row shows how its scale is computed from the selected one.
void DrawFormulas(Console& console, const AppState& state) {
  console.SetColor(state.colors.normal_text, 0);
  for (int i = 1; i <= kItems; ++i) {
    console.SetCursor(i + 2, kValueCol);
    console.WriteText(FormulaField(state.catalog.names[kCategory][i], state.selected_item) +
                      kFieldGap);
  }
}

}  // namespace

std::array<double, 4> TemperaturesFrom(int scale, double t) {
  // Each reading straight from the typed one, through a point whose readings are exact on
  // both scales: absolute zero for K and °R, the ice point for °C, so that a temperature
  // at the target's zero comes out exactly 0. °F has no such zero on K or °C; it goes
  // through the ice point there (at 32 °F), and through absolute zero from °R.
  const Scale& from = kScales[scale - 1];
  std::array<double, 4> temperatures;
  for (int to = 1; to <= kItems; ++to) {
    const Scale& target = kScales[to - 1];
    if (to == scale) {
      temperatures[to - 1] = t;
      continue;
    }
    const bool through_ice = to == 2 || (to == 4 && scale != 3);
    const double from_point = through_ice ? from.ice_point : from.absolute_zero;
    const double to_point = through_ice ? target.ice_point : target.absolute_zero;
    double difference = t - from_point;
    if (from.small_degree && !target.small_degree) difference *= kFiveNinths;
    if (!from.small_degree && target.small_degree) difference *= kNineFifths;
    temperatures[to - 1] = difference + to_point;
  }
  return temperatures;
}

std::string FormulaField(const std::string& item_text, int field) {
  std::string text = item_text.substr(0, kLabelStart);
  text.resize(kLabelStart, ' ');
  return text.substr((field - 1) * kFieldWidth, kFieldWidth);
}

void TemperatureKind::DrawPreview(Console& console, AppState& state) {
  for (int i = 1; i <= kItems; ++i) {
    const std::string& text = state.catalog.names[kCategory][i];
    console.SetColor(state.colors.normal_text, 0);
    console.SetCursor(i + 2, kValueCol);
    console.WriteText(FormulaField(text, 1) + kFieldGap);
    console.SetColor(state.colors.unit_text, 0);
    console.SetCursor(i + 2, kLabelCol);
    console.WriteText(text.substr(std::min(text.size(), kLabelStart)));
  }
}

void TemperatureKind::RedrawValues(Console& console, AppState& state) {
  const int s = state.selected_item;
  const auto& temperatures = state.catalog.factors[kCategory];
  if (state.value_entered) {
    console.SetColor(state.colors.normal_text, 0);
    for (int i = 1; i <= kItems; ++i) {
      ShowValue(console, i + 2, kValueCol, 3, kTemperaturePattern, temperatures[i],
                state.format_mode);
    }
    console.SetColor(state.colors.highlight_text, state.colors.highlight_background);
    ShowValue(console, s + 2, kValueCol, 3, kTemperaturePattern, temperatures[s],
              state.format_mode);
    return;
  }
  state.input_text = "0";
  DrawFormulas(console, state);
  console.SetColor(state.colors.highlight_text, state.colors.highlight_background);
  console.SetCursor(s + 2, kValueCol);
  console.WriteText(FormulaField(state.catalog.names[kCategory][s], s));
}

bool TemperatureKind::IsStartKey(const AppState&, int16_t code) const {
  return code == kKeyEnter || code == kKeySpace || code == '-' || code == '.' ||
         (code >= '0' && code <= '9');
}

CellRequest TemperatureKind::InputRequest(Console&, const AppState& state, int16_t key) const {
  return CellRequest{
      state.selected_item + 2, kValueCol, kFieldWidth, kTypingCol, key, kCategory, {}};
}

void TemperatureKind::AfterInput(Console&, AppState& state) {
  // A typed temperature that a single cannot hold is refused; one that converts beyond
  // it on another scale is a blank cell there.
  const double typed = ReadNumber(state.input_text);
  if (!FitsSingle(typed)) throw RunError(kOverflow);
  const std::array<double, 4> temperatures = TemperaturesFrom(state.selected_item, typed);
  for (int i = 1; i <= kItems; ++i) state.catalog.factors[kCategory][i] = temperatures[i - 1];
}

void TemperatureKind::OnNavigation(Console& console, AppState& state) {
  DrawFormulas(console, state);
}

}  // namespace varko
