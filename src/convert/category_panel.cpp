#include "convert/category_panel.h"

#include <string>

#include "convert/category_kind.h"
#include "convert/unit_report.h"
#include "input/keys.h"

namespace varko {

void DrawItemLetters(Console& console, const AppState& state) {
  console.SetColor(0, 7);
  const int count = state.catalog.ItemCount(state.current_category);
  for (int i = 1; i <= count; ++i) {
    console.SetCursor(i + 2, 37);
    console.WriteText(std::string(1, static_cast<char>(64 + i)));
  }
}

void DrawCategoryPanel(Console& console, AppState& state) {
  console.ScrollWindow(3, 37, 25, 80, 0, true);
  CategoryKind* kind = KindOf(state.current_category);
  if (kind == nullptr) return;
  kind->DrawPreview(console, state);
  if (state.key_code == kKeyAltP && state.current_category >= kFirstFileCategory)
    WriteUnitReport(console, state);
  DrawItemLetters(console, state);
}

}  // namespace varko
