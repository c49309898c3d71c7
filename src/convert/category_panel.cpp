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
  // The last category's note on the title line goes with its preview; the colour stays
  // the caller's.
  const uint8_t attr = console.screen().attr();
  console.SetColor(view.settings.colors.highlight_text, view.settings.colors.title_background);
  console.SetCursor(kTitleRow, kTitleNoteCol);
  console.WriteText(std::string(kTitleNoteWidth, ' '));
  console.SetColor((attr & 0x0F) | ((attr & 0x80) != 0 ? kBlink : 0), (attr >> 4) & 7);
  if (kind == nullptr) return;
  kind->DrawPreview(console, view);
  DrawItemLetters(console, kind->ItemCount(view));
}

}  // namespace varko
