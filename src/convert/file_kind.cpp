#include "convert/file_kind.h"

#include <cmath>
#include <string>

#include "convert/show_value.h"
#include "input/blanks.h"
#include "input/number_text.h"

namespace varko {

const char kValuePattern[] = "##.######^^^^  ";
const char kSelectedValuePattern[] = "##.######^^^^ ";

namespace {

constexpr int kValueCol = 39;
constexpr int kNameCol = 54;
constexpr int kNameWidth = 27;

// A unit whose factor is 0 (or unreadable) has no ratio to any other: its cell stays
// blank rather than showing a number that means nothing.
void ShowBlankValue(Console& console, int row, int width) {
  console.SetCursor(row, kValueCol);
  console.WriteText(std::string(width, ' '));
}

}  // namespace

std::string PanelItemName(const std::string& name) {
  std::string text = TrimLeftBlanks(name);
  text.resize(kNameWidth, ' ');
  return text;
}

void FileKind::DrawPreview(Console& console, AppState& state) {
  const int category = state.current_category;
  const int count = state.catalog.ItemCount(category);
  const auto& factors = state.catalog.factors[category];
  for (int i = 1; i <= count; ++i) {
    console.SetColor(state.colors.normal_text, 0);
    if (factors[1] == 0 || factors[i] == 0) {
      ShowBlankValue(console, i + 2, 15);
    } else {
      ShowValue(console, i + 2, kValueCol, 15, kValuePattern, factors[i] / factors[1],
                state.format_mode);
    }
    console.SetColor(state.colors.unit_text, 0);
    console.SetCursor(i + 2, kNameCol);
    console.WriteText(PanelItemName(state.catalog.names[category][i]));
  }
}

void FileKind::RedrawValues(Console& console, AppState& state) {
  const int category = state.current_category;
  const int count = state.catalog.ItemCount(category);
  if (count == 0) return;
  const auto& factors = state.catalog.factors[category];
  const int s = state.selected_item;
  const double t = ReadNumber(state.input_text);
  const bool can_convert = factors[s] != 0;
  const float b = can_convert ? ToSingle(t / factors[s]) : 0;
  for (int i = 1; i <= count; ++i) {
    console.SetColor(state.colors.normal_text, 0);
    if (!can_convert || factors[i] == 0) {
      ShowBlankValue(console, i + 2, 15);
      continue;
    }
    double product = static_cast<double>(b) * factors[i];
    float v = state.inverse_display ? ToSingle(1 / product) : ToSingle(product);
    ShowValue(console, i + 2, kValueCol, 15, kValuePattern, v, state.format_mode);
  }
  console.SetColor(state.colors.highlight_text,
                   state.inverse_display ? 7 : state.colors.highlight_background);
  ShowValue(console, s + 2, kValueCol, 14, kSelectedValuePattern, t, state.format_mode);
}

bool FileKind::IsStartKey(const AppState&, int16_t code) const {
  return code == 13 || code == 32 || (code >= 42 && code <= 57) || code == 94;
}

CellRequest FileKind::InputRequest(Console&, const AppState& state, int16_t key) const {
  return CellRequest{state.selected_item + 2, kValueCol, 14, kValueCol + 1, key,
                     state.current_category,  {}};
}

bool FileKind::AcceptsInput(const AppState& state) const {
  const int category = state.current_category;
  return state.catalog.ItemCount(category) > 0 &&
         state.catalog.factors[category][state.selected_item] != 0;
}

void FileKind::AfterInput(Console& console, AppState& state) {
  // A long text may have run over the selected item's name.
  if (state.input_text.size() > 14) {
    console.SetColor(state.colors.unit_text, 0);
    console.SetCursor(state.selected_item + 2, kNameCol);
    console.WriteText(
        PanelItemName(state.catalog.names[state.current_category][state.selected_item]));
  }
}

}  // namespace varko
