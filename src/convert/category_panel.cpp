#include "convert/category_panel.h"

#include <string>

namespace varko {

namespace {

// The item letters "A", "B", ... in column 37.
void DrawItemLetters(Console& console, int count) {
  console.SetColor(0, 7);
  for (int i = 1; i <= count; ++i) {
    console.SetCursor(i + 2, 37);
    console.WriteText(std::string(1, static_cast<char>('A' + i - 1)));
  }
}

}  // namespace

void DrawCategoryPanel(Console& console, CategoryKind* kind, const CategoryView& view) {
  console.ScrollWindow(3, 37, 25, 80, 0, true);
  if (kind == nullptr) return;
  kind->DrawPreview(console, view);
  DrawItemLetters(console, kind->ItemCount(view));
}

}  // namespace varko
