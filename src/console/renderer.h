// The bytes that bring a terminal from what it shows now to a new Screen: the terminal's
// own scroll where content moved up or down, then changed cells only, the cheapest cursor
// moves, runs of blanks erased where that is shorter than printing them, attributes only
// when they change, and the visible cursor last. Pure: the terminal is only described,
// never touched.
//
// The terminal is taken to be in raw output mode at least 80 columns wide (as many as
// RenderOptions::cols) and as high as the rows drawn, the screen at its top left, with
// autowrap off from the first full draw on (the console puts it back when it gives the
// terminal back). Every code is drawn through the glyph table, so no
// byte of the model ever reaches the terminal as a control character.
#pragma once

#include <array>
#include <bitset>
#include <string>

#include "console/screen.h"

namespace varko {

struct RenderOptions {
  bool color = true;  // false: plain, bold, blink and reverse video only
  bool utf8 = true;   // false: ASCII stand-ins for the glyphs
  // The terminal has left and right margins (mode 69, enabled): a scroll may then move
  // a rectangle of columns. Without them only whole rows scroll.
  bool margins = false;
  // The screen's rows drawn, from the top: 25, or the terminal's own height when it has
  // fewer (a fitted screen, console/screen_fit.h). Nothing is drawn or scrolled below.
  int rows = kRows;
  // The terminal erases with the background in force (terminfo's bce): a run of blanks of
  // any colour may then be erased. Elsewhere only blanks that an erase to the default
  // rendition shows right are (in monochrome, those without reverse video; in colour
  // none, as every cell names its background).
  bool erases_with_background = false;
  // The terminal's width: on one wider than the screen an erase to the line's end would
  // reach past column 80, so a count of cells is erased instead.
  int cols = kCols;
};

// What the terminal shows now, as far as the bytes sent so far tell.
struct TerminalView {
  std::array<Cell, kRows * kCols> cells{};
  bool cells_known = false;  // false: every cell is drawn again
  // Cells a scroll brought in: what the terminal filled them with is not relied on.
  std::bitset<kRows * kCols> stale;
  int row = 0;  // the terminal's cursor, 1-based; 0: not known
  int col = 0;
  int style = -1;   // the attributes in force (a style key of the renderer); -1: not known
  int cursor = -1;  // 0 hidden, 1 shown, -1 not known
  int shape = -1;   // a CursorShape, -1 not known
};

// The bytes for the cells of screen that differ from view, then the cursor; view is
// brought up to date.
std::string RenderChanges(const Screen& screen, RenderOptions options, TerminalView& view);

// Clears the terminal and draws everything, for a start or after a resize.
std::string RenderFull(const Screen& screen, RenderOptions options, TerminalView& view);

}  // namespace varko
