#include "console/renderer.h"

#include <vector>

#include "console/cp437.h"

namespace varko {

namespace {

constexpr const char* kCsi = "\x1B[";
constexpr const char* kClear = "\x1B[m\x1B[2J";
constexpr const char* kHideCursor = "\x1B[?25l";
constexpr const char* kShowCursor = "\x1B[?25h";
constexpr const char* kBlockCursor = "\x1B[2 q";      // steady block: insert mode
constexpr const char* kUnderlineCursor = "\x1B[4 q";  // steady underline: overwrite mode
// Reprinting the unchanged cells of a gap beats a cursor move only for a few cells.
constexpr int kMaxReprint = 4;

// Monochrome style bits.
constexpr int kBold = 1;
constexpr int kBlink = 2;
constexpr int kReverse = 4;

int Foreground(uint8_t attr) { return attr & 15; }
int Background(uint8_t attr) { return (attr >> 4) & 7; }
bool Blinks(uint8_t attr) { return (attr & 128) != 0; }

// DOS colour 1 is blue where ANSI colour 1 is red: bits 0 and 2 trade places.
int Ansi(int dos) { return (dos & 2) | ((dos & 1) << 2) | ((dos & 4) >> 2); }

// The style a cell is drawn in: the attribute itself in colour; in monochrome the
// terminal attributes it comes down to.
int StyleOf(uint8_t attr, RenderOptions options) {
  if (options.color) return attr;
  int style = 0;
  if (Foreground(attr) >= 8) style |= kBold;
  if (Blinks(attr)) style |= kBlink;
  if (Background(attr) != 0) style |= kReverse;
  return style;
}

std::string ForegroundParam(int style) {
  int fg = Foreground(static_cast<uint8_t>(style));
  return std::to_string((fg >= 8 ? 90 : 30) + Ansi(fg & 7));
}

std::string BackgroundParam(int style) {
  return std::to_string(40 + Ansi(Background(static_cast<uint8_t>(style))));
}

std::string Join(const std::vector<std::string>& params) {
  std::string text;
  for (const std::string& p : params) {
    if (!text.empty()) text += ';';
    text += p;
  }
  return text;
}

// SGR parameters from style `from` (-1: not known) to `to`: the changes alone or a reset
// with everything, whichever is shorter.
std::string Sgr(int from, int to, RenderOptions options) {
  std::vector<std::string> full = {"0"};
  std::vector<std::string> delta;
  if (options.color) {
    bool blink = Blinks(static_cast<uint8_t>(to));
    if (blink) full.push_back("5");
    full.push_back(ForegroundParam(to));
    full.push_back(BackgroundParam(to));
    if (from >= 0) {
      if (blink != Blinks(static_cast<uint8_t>(from))) delta.push_back(blink ? "5" : "25");
      if (Foreground(static_cast<uint8_t>(from)) != Foreground(static_cast<uint8_t>(to))) {
        delta.push_back(ForegroundParam(to));
      }
      if (Background(static_cast<uint8_t>(from)) != Background(static_cast<uint8_t>(to))) {
        delta.push_back(BackgroundParam(to));
      }
    }
  } else {
    const struct {
      int bit;
      const char* on;
      const char* off;
    } kFlags[] = {{kBold, "1", "22"}, {kBlink, "5", "25"}, {kReverse, "7", "27"}};
    for (const auto& flag : kFlags) {
      if (to & flag.bit) full.push_back(flag.on);
      if (from >= 0 && (from & flag.bit) != (to & flag.bit)) {
        delta.push_back((to & flag.bit) ? flag.on : flag.off);
      }
    }
    if (full.size() == 1) full.clear();  // ESC [ m resets
  }
  std::string params = Join(full);
  if (from >= 0) {
    std::string changes = Join(delta);
    if (changes.size() < params.size()) params = changes;
  }
  return kCsi + params + "m";
}

void AppendGlyph(std::string& out, const Cell& cell, RenderOptions options) {
  uint8_t ch = cell.ch;
  // A monochrome display shows nothing where the text is in the background's colour.
  if (!options.color && Foreground(cell.attr) == Background(cell.attr)) ch = ' ';
  if (options.utf8) {
    AppendUtf8(out, Cp437ToUnicode(ch));
  } else {
    out += Cp437ToAscii(ch);
  }
}

std::string Repeat(const char* text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

std::string Relative(int n, char final) {
  return kCsi + (n == 1 ? std::string() : std::to_string(n)) + final;
}

// The cells of the view's row from its cursor up to col, again, when they are all drawn
// in the style in force; "" when that cannot be done.
std::string Reprint(const Screen& screen, const TerminalView& view, int col,
                    RenderOptions options) {
  if (!view.cells_known || col - view.col > kMaxReprint) return {};
  std::string out;
  for (int c = view.col; c < col; ++c) {
    const Cell& cell = screen.at(view.row, c);
    if (StyleOf(cell.attr, options) != view.style) return {};
    AppendGlyph(out, cell, options);
  }
  return out;
}

// The shortest bytes that take the terminal's cursor to (row, col).
std::string Move(const Screen& screen, const TerminalView& view, int row, int col,
                 RenderOptions options) {
  std::string best = kCsi + std::to_string(row);
  if (col > 1) best += ';' + std::to_string(col);
  best += 'H';
  if (row == 1 && col == 1) best = std::string(kCsi) + "H";
  if (view.row == 0) return best;

  std::vector<std::string> candidates;
  int down = row - view.row;
  std::string vertical;
  if (down > 0) vertical = Relative(down, 'B');
  if (down < 0) vertical = Relative(-down, 'A');
  if (col == 1 && down >= 0) candidates.push_back("\r" + Repeat("\n", down));
  if (col == 1) candidates.push_back(vertical + "\r");
  if (col > 1) candidates.push_back(vertical + "\r" + Relative(col - 1, 'C'));
  candidates.push_back(vertical + kCsi + std::to_string(col) + 'G');
  if (view.col > 0) {
    int right = col - view.col;
    if (right == 0) candidates.push_back(vertical);
    if (right > 0) candidates.push_back(vertical + Relative(right, 'C'));
    if (right < 0) candidates.push_back(vertical + Relative(-right, 'D'));
    if (right < 0 && right >= -kMaxReprint) candidates.push_back(vertical + Repeat("\b", -right));
    if (right > 0 && down == 0) {
      std::string again = Reprint(screen, view, col, options);
      if (!again.empty()) candidates.push_back(again);
    }
  }
  for (const std::string& candidate : candidates) {
    if (candidate.size() < best.size()) best = candidate;
  }
  return best;
}

}  // namespace

std::string RenderChanges(const Screen& screen, RenderOptions options, TerminalView& view) {
  std::string out;
  // Hide first, so the cursor does not travel visibly while the cells are drawn.
  if (!screen.cursor_visible() && view.cursor != 0) {
    out += kHideCursor;
    view.cursor = 0;
  }
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kCols; ++c) {
      const Cell& cell = screen.at(r, c);
      Cell& shown = view.cells[(r - 1) * kCols + (c - 1)];
      if (view.cells_known && shown == cell) continue;
      if (view.row != r || view.col != c) out += Move(screen, view, r, c, options);
      int style = StyleOf(cell.attr, options);
      if (style != view.style) {
        out += Sgr(view.style, style, options);
        view.style = style;
      }
      AppendGlyph(out, cell, options);
      shown = cell;
      view.row = r;
      // After column 80 the cursor waits to wrap on an 80-column terminal and stands in
      // column 81 on a wider one: which, is not known.
      view.col = c == kCols ? 0 : c + 1;
    }
  }
  view.cells_known = true;
  if (screen.cursor_visible()) {
    if (view.row != screen.row() || view.col != screen.col()) {
      out += Move(screen, view, screen.row(), screen.col(), options);
      view.row = screen.row();
      view.col = screen.col();
    }
    int shape = static_cast<int>(screen.cursor_shape());
    if (view.shape != shape) {
      out += screen.cursor_shape() == CursorShape::kHalfBlock ? kBlockCursor : kUnderlineCursor;
      view.shape = shape;
    }
    if (view.cursor != 1) {
      out += kShowCursor;
      view.cursor = 1;
    }
  }
  return out;
}

std::string RenderFull(const Screen& screen, RenderOptions options, TerminalView& view) {
  view = TerminalView{};
  // The reset leaves plain text in force, which is a monochrome style; in colour every
  // cell names its colours, as the terminal's own defaults may be anything.
  view.style = options.color ? -1 : 0;
  return kClear + RenderChanges(screen, options, view);
}

}  // namespace varko
