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

constexpr double kCelsiusZero = 273.15;
constexpr double kFiveNinths = 5.0 / 9.0;
constexpr double kFahrenheitZero = 32;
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
  switch (scale) {
    case 2:
      t = t + kCelsiusZero;
      break;
    case 3:
      t = t * kFiveNinths;
      break;
    case 4:
      t = (t - kFahrenheitZero) * kFiveNinths + kCelsiusZero;
      break;
    default:
      break;
  }
  return {t, t - kCelsiusZero, t * kNineFifths, (t - kCelsiusZero) * kNineFifths + kFahrenheitZero};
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
