#include "console/screen_fit.h"

#include <algorithm>

namespace varko {

namespace {

constexpr int kTitleRow = 1;
constexpr int kSeparatorRow = 2;

// The terminal row a screen row shows on; 0 when it is left out.
int TerminalRow(int fitted_rows, int screen_row) {
  const int left_out = kRows - fitted_rows;
  if (left_out == 0) return screen_row;
  if (left_out == 1) return screen_row == kSeparatorRow ? 0 : screen_row - (screen_row > 1);
  return screen_row <= kSeparatorRow ? 0 : screen_row - left_out;
}

// The title row's cells from the field's first non-blank cell that differs from the plain
// field to its last one, the mark a screen put there (none when it reads as plain), over
// the same columns of the terminal's row `row`.
void LayMark(const Screen& screen, const TitleField& field, int row, Screen& shown) {
  int first = 0;
  int last = 0;
  const int end = std::min<int>(kCols, field.col + static_cast<int>(field.plain.size()) - 1);
  for (int col = std::max(field.col, 1); col <= end; ++col) {
    const uint8_t ch = screen.at(kTitleRow, col).ch;
    const bool blank = ch == ' ' || ch == 0;
    if (blank || static_cast<uint8_t>(field.plain[col - field.col]) == ch) continue;
    if (first == 0) first = col;
    last = col;
  }
  for (int col = first; first != 0 && col <= last; ++col) {
    shown.at(row, col) = screen.at(kTitleRow, col);
  }
}

}  // namespace

int FittedRows(int cols, int rows) {
  if (cols < kCols || rows < kFewestRows) return 0;
  return std::min(rows, kRows);
}

int ScreenRow(int fitted_rows, int terminal_row) {
  const int left_out = kRows - fitted_rows;
  if (left_out == 1 && terminal_row == 1) return kTitleRow;
  return terminal_row + left_out;
}

Screen FitScreen(const Screen& screen, int fitted_rows, const std::vector<TitleField>& fields) {
  if (fitted_rows >= kRows) return screen;
  Screen shown;
  for (int row = 1; row <= kRows; ++row) {
    const int to = TerminalRow(fitted_rows, row);
    for (int col = 1; to != 0 && col <= kCols; ++col) shown.at(to, col) = screen.at(row, col);
  }
  for (const TitleField& field : fields) {
    if (TerminalRow(fitted_rows, kTitleRow) != 0) break;
    LayMark(screen, field, field.over_bottom ? fitted_rows : 1, shown);
  }
  const int cursor_row = TerminalRow(fitted_rows, screen.row());
  if (screen.cursor_visible() && cursor_row != 0) {
    shown.Locate(cursor_row, screen.col());
    shown.ShowCursor(screen.cursor_shape());
  }
  return shown;
}

std::vector<std::string> SizeNotice(int cols, int rows) {
  const std::string text = "Terminal is " + std::to_string(cols) + " x " + std::to_string(rows) +
                           "; Varkoconverter needs " + std::to_string(kCols) + " x " +
                           std::to_string(kFewestRows) + " or more. Esc quits.";
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  while (at < text.size() && cols > 0 && static_cast<int>(lines.size()) < rows) {
    const size_t end = std::min(text.find(' ', at), text.size());
    const std::string word = text.substr(at, end - at);
    at = end + 1;
    const std::string joined = line.empty() ? word : line + ' ' + word;
    if (static_cast<int>(joined.size()) <= cols) {
      line = joined;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    // A word wider than the terminal is cut into pieces of its width.
    line = word;
    while (static_cast<int>(line.size()) > cols && static_cast<int>(lines.size()) < rows) {
      lines.push_back(line.substr(0, cols));
      line.erase(0, cols);
    }
  }
  if (!line.empty() && static_cast<int>(lines.size()) < rows) lines.push_back(line);
  return lines;
}

}  // namespace varko
