#include "convert/file_kind.h"

#include <cmath>
#include <string>

#include "console/run_error.h"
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

}  // namespace

double ConvertedValue(double t, double from_factor, double to_factor, bool inverse) {
  // A unit whose factor is 0 has no ratio to any other: its cell stays blank rather than
  // showing a number that means nothing.
  if (from_factor == 0 || to_factor == 0) return std::nan("");
  return inverse ? from_factor / (t * to_factor) : t * to_factor / from_factor;
}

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
    ShowValue(console, i + 2, kValueCol, 15, kValuePattern,
              ConvertedValue(1, factors[1], factors[i], false), state.format_mode);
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
  // The text was read when it was typed (AfterInput), so this reading cannot fail.
  const double t = ReadNumber(state.input_text);
  console.SetColor(state.colors.normal_text, 0);
  for (int i = 1; i <= count; ++i) {
    ShowValue(console, i + 2, kValueCol, 15, kValuePattern,
              ConvertedValue(t, factors[s], factors[i], state.inverse_display), state.format_mode);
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
  // A typed value (or an operation's result) that a single cannot hold is refused here;
  // what it converts to is only drawn, and a cell that cannot show that stays blank.
  if (!FitsSingle(ReadNumber(state.input_text))) throw RunError(kOverflow);
}

}  // namespace varko
