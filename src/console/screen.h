// The 80 x 25 text screen as a plain value: code page 437 characters with DOS
// attribute bytes, the write position, the visible cursor and the text viewport.
// Every screen of the program draws into this model only; the back ends show it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace varko {

constexpr int kRows = 25;
constexpr int kCols = 80;
// Added to a foreground colour, makes it blink.
constexpr int kBlink = 16;

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 7;
  bool operator==(const Cell& o) const { return ch == o.ch && attr == o.attr; }
  bool operator!=(const Cell& o) const { return !(*this == o); }
};

enum class CursorShape { kUnderline, kHalfBlock };

class Screen {
 public:
  Screen();

  // Colour: foreground 0..31 (16..31 blinking), background of which only the low 3 bits count.
  void SetColor(int fg, int bg);
  uint8_t attr() const { return attr_; }
  void set_attr(uint8_t attr) { attr_ = attr; }

  // The write position (1-based). Moving it does not show the cursor.
  void Locate(int row, int col);
  int row() const { return row_; }
  int col() const { return col_; }

  void ShowCursor(CursorShape shape);
  void HideCursor() { cursor_visible_ = false; }
  bool cursor_visible() const { return cursor_visible_; }
  CursorShape cursor_shape() const { return cursor_shape_; }

  // Writes at the write position in the current colour; text past column 80 goes on in
  // the next row, and past the viewport's last row the viewport scrolls up.
  void WriteText(std::string_view text);
  // WriteText, then column 1 of the next row (scrolling the viewport from its last row).
  void WriteLine(std::string_view text);

  void Clear();  // all rows in the current colour; write position 1,1
  void SetViewport(int top, int bottom);
  void ClearViewport();  // the viewport's rows in the current colour

  // The video service's window scroll: lines = 0 blanks the rectangle; new rows
  // take attribute 0.
  void ScrollWindow(int top, int left, int bottom, int right, int lines, bool up);

  const Cell& at(int row, int col) const { return cells_[Index(row, col)]; }
  Cell& at(int row, int col) { return cells_[Index(row, col)]; }
  // The 80 characters of a row (code page 437).
  std::string RowText(int row) const;

  bool operator==(const Screen& o) const { return cells_ == o.cells_; }

 private:
  static int Index(int row, int col) { return (row - 1) * kCols + (col - 1); }
  void PutChar(uint8_t ch);
  void NewLine();

  std::array<Cell, kRows * kCols> cells_;
  int row_ = 1;
  int col_ = 1;
  bool pending_wrap_ = false;  // the last write filled column 80
  bool cursor_visible_ = false;
  CursorShape cursor_shape_ = CursorShape::kUnderline;
  int view_top_ = 1;
  int view_bottom_ = kRows;
  uint8_t attr_ = 7;
};

}  // namespace varko
