/*
 * Keeps the text screen in memory: text is stored one cell at a time, and a line's end either
 * steps down or scrolls the viewport. The write position is clamped to the grid, so writing needs
 * no bounds check. Clear also resets the viewport to all rows.
 */
#include "console/screen.h"

#include <algorithm>

namespace varko {

namespace {
int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }
}  // namespace

Screen::Screen() { cells_.fill(Cell{' ', 7}); }

void Screen::SetColor(int fg, int bg) {
  int blink = (fg & kBlink) ? 128 : 0;
  // SetColor(30, 1) gives 16 + 14 + 128 = 158: background, foreground, blink bit.
  attr_ = static_cast<uint8_t>(((bg & 7) << 4) | (fg & 15) | blink);
}

void Screen::Locate(int row, int col) {
  row_ = Clamp(row, 1, kRows);
  col_ = Clamp(col, 1, kCols);
  pending_wrap_ = false;
}

void Screen::ShowCursor(CursorShape shape) {
  cursor_visible_ = true;
  cursor_shape_ = shape;
}

void Screen::NewLine() {
  pending_wrap_ = false;
  col_ = 1;
  // Below the viewport nothing scrolls: the position steps down to row 25 and stays there.
  if (row_ == view_bottom_) {
    ScrollWindow(view_top_, 1, view_bottom_, kCols, 1, true);
    // A scroll of the text viewport blanks its new row in the current colour.
    for (int c = 1; c <= kCols; ++c) at(view_bottom_, c) = Cell{' ', attr_};
  } else if (row_ < kRows) {
    ++row_;
  }
}

void Screen::PutChar(uint8_t ch) {
  if (pending_wrap_) NewLine();
  at(row_, col_) = Cell{ch, attr_};
  if (col_ == kCols) {
    // The wrap waits for the next character, so filling row 25 doesn't scroll by itself, and
    // WriteLine of exactly 80 characters advances one row, not two.
    pending_wrap_ = true;
  } else {
    ++col_;
  }
}

void Screen::WriteText(std::string_view text) {
  for (char ch : text) PutChar(static_cast<uint8_t>(ch));
}

void Screen::WriteLine(std::string_view text) {
  WriteText(text);
  NewLine();
}

void Screen::Clear() {
  cells_.fill(Cell{' ', attr_});
  view_top_ = 1;
  view_bottom_ = kRows;
  Locate(1, 1);
}

void Screen::SetViewport(int top, int bottom) {
  view_top_ = Clamp(top, 1, kRows);
  // Clamping against the new top keeps at least one row: 10, 5 becomes 10..10.
  view_bottom_ = Clamp(bottom, view_top_, kRows);
  Locate(view_top_, 1);
}

void Screen::ClearViewport() {
  for (int r = view_top_; r <= view_bottom_; ++r)
    for (int c = 1; c <= kCols; ++c) at(r, c) = Cell{' ', attr_};
  Locate(view_top_, 1);
}

void Screen::ScrollWindow(int top, int left, int bottom, int right, int lines, bool up) {
  top = Clamp(top, 1, kRows);
  bottom = Clamp(bottom, top, kRows);
  left = Clamp(left, 1, kCols);
  right = Clamp(right, left, kCols);
  int height = bottom - top + 1;
  if (lines <= 0 || lines >= height) lines = height;  // 0 blanks the window
  const Cell blank{' ', 0};
  if (up) {
    // Top first, so each source row is read before it is overwritten; rows 1..5 up by 2 blank 4
    // and 5.
    for (int r = top; r <= bottom; ++r)
      for (int c = left; c <= right; ++c)
        at(r, c) = (r + lines <= bottom) ? at(r + lines, c) : blank;
  } else {
    // Moving down needs the reverse order for the same reason.
    for (int r = bottom; r >= top; --r)
      for (int c = left; c <= right; ++c) at(r, c) = (r - lines >= top) ? at(r - lines, c) : blank;
  }
}

std::string Screen::RowText(int row) const {
  std::string text(kCols, ' ');
  for (int c = 1; c <= kCols; ++c) text[c - 1] = static_cast<char>(at(row, c).ch);
  return text;
}

}  // namespace varko
