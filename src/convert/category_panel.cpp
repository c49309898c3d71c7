/*
 * Paints the preview of a category: the panel is cleared first, then the cells the kind computes
 * are drawn, then the item letters beside them.
 */
#include "convert/category_panel.h"

#include <algorithm>
#include <string>

#include "shared/color_scheme.h"
#include "shared/screen_layout.h"

namespace varko {

namespace {

// The item letters "A", "B", ... in column 37.
void DrawItemLetters(Console& console, const ColorScheme& colors, int count) {
  SetColor(console, colors, ColorRole::kItemLetter);
  for (int i = 1; i <= count; ++i) {
    console.SetCursor(ItemRow(i), kPanelCol);
    // Item 1 gives 'A' + 0, item 3 gives 'A' + 2, which is "C".
    console.WriteText(std::string(1, static_cast<char>('A' + i - 1)));
  }
}

}  // namespace

void DrawPanelCells(Console& console, const ColorScheme& colors, const PanelCells& cells) {
  // Order matters: FileKind::ShownValues puts the selected row's highlighted cell last, so that it
  // overwrites the plain one at the same place.
  for (const PanelCell& cell : cells) {
    SetColor(console, colors, cell.role);
    console.SetCursor(cell.row, cell.col);
    console.WriteText(cell.text);
  }
}

void DrawCategoryPanel(Console& console, CategoryKind* kind, const CategoryView& view) {
  console.ScrollWindow(kFirstPaneRow, kPanelCol, kRows, kCols, 0, true);
  // The last category's note on the title line goes with its preview; the colour stays
  // the caller's.
  const Color caller_color = CurrentColor(console);
  SetColor(console, view.settings.colors, ColorRole::kTitle);
  console.SetCursor(kTitleRow, kTitleNoteCol);
  console.WriteText(std::string(kTitleNoteWidth, ' '));
  SetColor(console, caller_color);
  // Returning only after the clearing leaves no earlier preview standing for a category without a
  // kind.
  if (kind == nullptr) return;
  DrawPanelCells(console, view.settings.colors, kind->Preview(view, console.Now()));
  // Capped as FileKind::Preview caps its rows, so no letter lands below the panel.
  DrawItemLetters(console, view.settings.colors, std::min(kind->ItemCount(view), kPanelRows));
}

}  // namespace varko
