#include "console/cursor_moves.h"

#include <vector>

#include "console/render_style.h"

namespace varko {

namespace {

constexpr const char* kCsi = "\x1B[";
// Reprinting the unchanged cells of a gap beats a cursor move only for a few cells.
constexpr int kMaxReprint = 4;

// The cells of the view's row from its cursor up to col, again, when they are all drawn
// in the style in force; "" when that cannot be done.
std::string Reprint(const Screen& screen, const TerminalView& view, int col,
                    RenderOptions options) {
  if (!view.cells_known || col - view.col > kMaxReprint) return {};
  std::string out;
  for (int c = view.col; c < col; ++c) {
    const Cell& cell = screen.at(view.row, c);
    if (!Fits(cell, view.style, options)) return {};
    AppendGlyph(out, cell, options);
  }
  return out;
}

}  // namespace

std::string Repeat(const char* text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

std::string Relative(int n, char final) {
  return kCsi + (n == 1 ? std::string() : std::to_string(n)) + final;
}

std::string Absolute(int row, int col) {
  if (row == 1 && col == 1) return std::string(kCsi) + "H";
  std::string out = kCsi + std::to_string(row);
  if (col > 1) out += ';' + std::to_string(col);
  return out + 'H';
}

std::string Move(const Screen& screen, const TerminalView& view, int row, int col,
                 RenderOptions options) {
  std::string best = Absolute(row, col);
  if (view.row == 0) return best;

  auto consider = [&best](std::string candidate) {
    if (candidate.size() < best.size()) best = std::move(candidate);
  };
  int down = row - view.row;
  std::string vertical;
  if (down > 0) vertical = Relative(down, 'B');
  if (down < 0) vertical = Relative(-down, 'A');
  if (col == 1 && down >= 0) consider("\r" + Repeat("\n", down));
  if (col > 1 && down > 0) consider("\r" + Repeat("\n", down) + Relative(col - 1, 'C'));
  if (col == 1) consider(vertical + "\r");
  if (col > 1) consider(vertical + "\r" + Relative(col - 1, 'C'));
  consider(vertical + kCsi + std::to_string(col) + 'G');
  if (view.col > 0) {
    // Line feeds keep the column (output goes out as sent), where it is known: a cursor
    // waiting to wrap is not taken down by them alike on every terminal.
    std::vector<std::string> verticals = {vertical};
    if (down > 0) verticals.push_back(Repeat("\n", down));
    int right = col - view.col;
    for (const std::string& v : verticals) {
      if (right == 0) consider(v);
      if (right > 0) consider(v + Relative(right, 'C'));
      if (right < 0) consider(v + Relative(-right, 'D'));
      if (right < 0 && right >= -kMaxReprint) consider(v + Repeat("\b", -right));
      if (col == 1) consider(v + "\r");
      consider(v + kCsi + std::to_string(col) + 'G');
    }
    if (right > 0 && down == 0) {
      std::string again = Reprint(screen, view, col, options);
      if (!again.empty()) consider(std::move(again));
    }
  }
  return best;
}

}  // namespace varko
