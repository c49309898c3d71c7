// What the viewer and its pages share: the menu left of the divider, the page right of it,
// and how a page opened over the menu ends.
#pragma once

#include "console/console.h"
#include "input/screen_stack.h"

namespace varko {

constexpr int kMenuDividerCol = 24;
// The page: rows 3..25, columns 26..80.
constexpr int kPageTopRow = 3;
constexpr int kPageBottomRow = 25;
constexpr int kPageLeftCol = 26;
constexpr int kPageRightCol = 80;

// The row of menu entry 1..23.
constexpr int EntryRow(int entry) { return kPageTopRow + entry - 1; }

// Blanks the page.
inline void ClearPage(Console& console) {
  console.ScrollWindow(kPageTopRow, kPageLeftCol, kPageBottomRow, kPageRightCol, 0, true);
}

// How a page was left: back to the menu, or out of the viewer altogether.
enum class PageExit { kToMenu, kLeaveViewer };

// A page the viewer opens over its menu; it says how it was left.
class ViewerPage : public InteractiveScreen {
 public:
  PageExit exit() const { return exit_; }

 protected:
  PageExit exit_ = PageExit::kToMenu;
};

}  // namespace varko
