#include "convert/category_panel.h"

#include <string>

#include "shared/color_scheme.h"
#include "shared/screen_layout.h"

namespace varko {

namespace {

// The item letters "A", "B", ... in column 37.
void DrawItemLetters(Console& console, int count) {
  SetFixedColor(console, kItemLetterColor);
  for (int i = 1; i <= count; ++i) {
    console.SetCursor(ItemRow(i), kPanelCol);
    console.WriteText(std::string(1, static_cast<char>('A' + i - 1)));
  }
}

}  // namespace

void DrawCategoryPanel(Console& console, CategoryKind* kind, const CategoryView& view) {
  console.ScrollWindow(kFirstPaneRow, kPanelCol, kRows, kCols, 0, true);
  if (kind == nullptr) return;
  kind->DrawPreview(console, view);
  DrawItemLetters(console, kind->ItemCount(view));
}

}  // namespace varko
