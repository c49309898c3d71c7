#include "console/renderer.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "console/cursor_moves.h"
#include "console/render_style.h"
#include "console/row_shift.h"
#include "console/scroll_finder.h"

namespace varko {

namespace {

constexpr const char* kCsi = "\x1B[";
// Autowrap off as well: a glyph in the last column leaves the cursor there, so where it
// stands is always known.
constexpr const char* kClear = "\x1B[m\x1B[2J\x1B[?7l";
constexpr const char* kHideCursor = "\x1B[?25l";
constexpr const char* kShowCursor = "\x1B[?25h";
constexpr const char* kBlockCursor = "\x1B[2 q";      // steady block: insert mode
constexpr const char* kUnderlineCursor = "\x1B[4 q";  // steady underline: overwrite mode
constexpr const char* kReverseIndex = "\x1BM";
constexpr const char* kResetMargins = "\x1B[s";  // with mode 69 on: full width again
constexpr const char* kResetRegion = "\x1B[r";   // the whole screen again, cursor home
constexpr const char* kEraseToEnd = "\x1B[K";    // EL; ECH is CSI n X. Neither moves the cursor.
int Index(int row, int col) { return (row - 1) * kCols + (col - 1); }

// True when the terminal is known to show `wanted` at (row, col).
bool Shows(const TerminalView& view, int row, int col, const Cell& wanted, RenderOptions options) {
  int i = Index(row, col);
  return view.cells_known && !view.stale[i] && LooksSame(view.cells[i], wanted, options);
}

// Draws (r, c) as the screen has it: the cursor moved there, the attributes set, the glyph.
void DrawCell(std::string& out, const Screen& screen, int r, int c, RenderOptions options,
              TerminalView& view) {
  const Cell& cell = screen.at(r, c);
  if (view.row != r || view.col != c) out += Move(screen, view, r, c, options);
  if (!Fits(cell, view.style, options)) {
    int style = StyleOf(cell.attr, options);
    out += Sgr(view.style, style, options);
    view.style = style;
  }
  AppendGlyph(out, cell, options);
  view.cells[Index(r, c)] = cell;
  view.stale[Index(r, c)] = false;
  view.row = r;
  // Autowrap is off: after the last column the cursor stays there.
  view.col = std::min(c + 1, options.cols);
}

// Blanks (r, c) to (r, last), all of one look, by erasing: the cursor moved there, the
// attributes set where those in force do not erase to that look, then EL where the row's
// blanks reach column 80 of an 80-column terminal (end: the run's last blank), else ECH.
// The cursor stays at (r, c); the cells are left to the caller. Returns the last column
// erased; 0, and nothing done, where the look cannot be erased to.
int EraseCells(std::string& out, const Screen& screen, int r, int c, int last, int end,
               RenderOptions options, TerminalView& view) {
  const Cell& cell = screen.at(r, c);
  const int look = BackgroundLook(StyleOf(cell.attr, options), options);
  if (!ErasesTo(look, options)) return 0;
  // Of the style only the background counts: the rest stays as it is.
  const int style =
      view.style >= 0 ? WithBackground(view.style, look, options) : StyleOf(cell.attr, options);
  if (view.row != r || view.col != c) out += Move(screen, view, r, c, options);
  if (style != view.style) {
    out += Sgr(view.style, style, options);
    view.style = style;
  }
  if (end == kCols && options.cols == kCols) {
    out += kEraseToEnd;
    last = end;
  } else {
    out += Relative(last - c + 1, 'X');
  }
  view.row = r;
  view.col = c;
  return last;
}

// The cells of row r that pending(r, c) names, from the left. A run of blanks of one
// look is printed or erased, whichever costs less with the move to the row's next cell to
// draw.
template <typename Pending>
void DrawRow(std::string& out, const Screen& screen, RenderOptions options, TerminalView& view,
             int r, const Pending& pending) {
  for (int c = 1; c <= kCols; ++c) {
    const Cell& cell = screen.at(r, c);
    if (!pending(r, c)) continue;
    if (!IsBlank(cell, options)) {
      DrawCell(out, screen, r, c, options, view);
      continue;
    }
    // The run: its last blank and the last one still to draw.
    int end = c, last = c;
    while (end < kCols && LooksSame(screen.at(r, end + 1), cell, options)) {
      ++end;
      if (pending(r, end)) last = end;
    }
    int next = end + 1;
    while (next <= kCols && !pending(r, next)) ++next;
    // Each way starts from the cursor and the attributes now and is costed with the move
    // onward; the cells it draws, all in the erase's reach, end up shown either way.
    const int row = view.row, col = view.col, style = view.style;
    std::string printed;
    for (int p = c; p <= last; ++p) {
      if (pending(r, p)) DrawCell(printed, screen, r, p, options, view);
    }
    const int printed_col = view.col, printed_style = view.style;
    size_t printed_cost = printed.size();
    if (next <= kCols) printed_cost += Move(screen, view, r, next, options).size();
    view.row = row, view.col = col, view.style = style;
    std::string erased;
    const int erased_last = EraseCells(erased, screen, r, c, last, end, options, view);
    size_t erased_cost = erased.size();
    if (erased_last && next <= kCols) erased_cost += Move(screen, view, r, next, options).size();
    if (erased_last && erased_cost < printed_cost) {
      out += erased;
      for (int i = c; i <= erased_last; ++i) {
        view.cells[Index(r, i)] = screen.at(r, i);
        view.stale[Index(r, i)] = false;
      }
    } else {
      out += printed;
      view.row = r, view.col = printed_col, view.style = printed_style;
    }
    c = end;
  }
}

// The orders the cells are drawn in: the rows from the top or from the bottom; or style
// by style (StylePasses), which sets each style once where the rows take turns with a few.
enum class Order { kDown, kUp, kByStyle };

// The style each cell still to draw is drawn in when drawing style by style (its own; a
// blank's, the first of the same background look another cell needs, so the blank goes
// with it), -1 for the others; and those styles in the order they first come.
struct StylePasses {
  std::array<int, kRows * kCols> style;
  std::vector<int> order;
};

StylePasses PassesOf(const Screen& screen, RenderOptions options, const TerminalView& view) {
  StylePasses passes;
  passes.style.fill(-1);
  auto add = [&passes](int style) {
    if (std::find(passes.order.begin(), passes.order.end(), style) == passes.order.end()) {
      passes.order.push_back(style);
    }
  };
  std::vector<int> blanks;
  for (int r = 1; r <= options.rows; ++r) {
    for (int c = 1; c <= kCols; ++c) {
      const Cell& cell = screen.at(r, c);
      if (Shows(view, r, c, cell, options)) continue;
      if (IsBlank(cell, options)) {
        blanks.push_back(Index(r, c));
      } else {
        passes.style[Index(r, c)] = StyleOf(cell.attr, options);
        add(StyleOf(cell.attr, options));
      }
    }
  }
  const size_t styled = passes.order.size();
  for (int i : blanks) {
    const int own = StyleOf(screen.at(i / kCols + 1, i % kCols + 1).attr, options);
    const int look = BackgroundLook(own, options);
    auto with = std::find_if(passes.order.begin(), passes.order.begin() + styled,
                             [&](int style) { return BackgroundLook(style, options) == look; });
    passes.style[i] = with != passes.order.begin() + styled ? *with : own;
    add(passes.style[i]);
  }
  return passes;
}

// The cells of one style still to draw, its runs of cells column by column (from the
// left, each column's from the top), or else its rows from the top, whichever is shorter:
// the first goes straight down where runs stand under one another.
std::string DrawStyle(const Screen& screen, RenderOptions options, TerminalView& view,
                      const StylePasses& passes, int style) {
  auto pending_in = [&](const TerminalView& v) {
    return [&passes, &screen, &v, options, style](int r, int c) {
      return passes.style[Index(r, c)] == style && !Shows(v, r, c, screen.at(r, c), options);
    };
  };
  struct Run {
    int row, first, last;
  };
  std::vector<Run> runs;
  const auto pending = pending_in(view);
  for (int r = 1; r <= options.rows; ++r) {
    for (int c = 1; c <= kCols; ++c) {
      if (!pending(r, c)) continue;
      runs.push_back({r, c, c});
      while (c < kCols && pending(r, c + 1)) runs.back().last = ++c;
    }
  }
  std::stable_sort(runs.begin(), runs.end(),
                   [](const Run& a, const Run& b) { return a.first < b.first; });
  TerminalView by_columns = view;
  std::string columns;
  const auto column_pending = pending_in(by_columns);
  for (const Run& run : runs) {
    DrawRow(columns, screen, options, by_columns, run.row,
            [&](int r, int c) { return c >= run.first && c <= run.last && column_pending(r, c); });
  }
  std::string rows;
  TerminalView by_rows = view;
  const auto row_pending = pending_in(by_rows);
  for (int r = 1; r <= options.rows; ++r) DrawRow(rows, screen, options, by_rows, r, row_pending);
  view = columns.size() < rows.size() ? by_columns : by_rows;
  return columns.size() < rows.size() ? columns : rows;
}

// Every cell the terminal does not show yet, in the order given.
std::string DrawCells(const Screen& screen, RenderOptions options, TerminalView& view,
                      Order order) {
  std::string out;
  if (order == Order::kByStyle) {
    const StylePasses passes = PassesOf(screen, options, view);
    for (int style : passes.order) out += DrawStyle(screen, options, view, passes, style);
  } else {
    auto pending = [&](int r, int c) { return !Shows(view, r, c, screen.at(r, c), options); };
    for (int i = 0; i < options.rows; ++i) {
      DrawRow(out, screen, options, view, order == Order::kUp ? options.rows - i : 1 + i, pending);
    }
  }
  view.cells_known = true;
  return out;
}

// Below this the cells alone are cheaper than any scroll could make them.
constexpr size_t kScrollWorthBytes = 2 * kCols;

// A cell as the terminal shows it, as one number: cells look alike when their numbers
// are equal. Of a blank only the background counts.
int Look(const Cell& cell, RenderOptions options) {
  int style = StyleOf(cell.attr, options);
  if (IsBlank(cell, options)) return 0x10000 | BackgroundLook(style, options);
  return cell.ch << 8 | style;
}

// Scrolls that could bring what the terminal shows closer to the screen.
std::vector<Scroll> ScrollsToTry(const Screen& screen, const TerminalView& view,
                                 RenderOptions options) {
  if (!view.cells_known) return {};
  CellLooks wanted, shown;
  for (int i = 0; i < kRows * kCols; ++i) {
    wanted[i] = Look(screen.at(i / kCols + 1, i % kCols + 1), options);
    shown[i] = view.stale[i] ? kUnknownLook : Look(view.cells[i], options);
  }
  return FindScrolls(wanted, shown, options.margins, options.rows);
}

// The terminal's own scroll: a scroll region, then line feeds at its bottom or reverse
// index at its top (what every terminal since the VT100 knows), or, with left and right
// margins (a newer terminal), the margins and a scroll up or down; then the whole screen
// given back. The view moves alike; the cells brought in are stale, as terminals fill
// them differently.
std::string ScrollBytes(const Scroll& scroll, RenderOptions options, TerminalView& view) {
  bool up = scroll.lines > 0;
  bool rectangle = options.margins && (scroll.left > 1 || scroll.right < kCols);
  // A region left open at the bottom ends at the terminal's last row: on a taller one a
  // scroll up of a rectangle then brings in a row from below the rows drawn, which is
  // stale anyway. Line feeds need the bottom row named, and so does a scroll down, which
  // would push rows out below them.
  std::string out = kCsi + std::to_string(scroll.top);
  if (!rectangle || !up || scroll.bottom < options.rows) {
    out += ';' + std::to_string(scroll.bottom);
  }
  out += 'r';
  if (rectangle) {
    out += kCsi + std::to_string(scroll.left) + ';' + std::to_string(scroll.right) + 's';
    out += Relative(std::abs(scroll.lines), up ? 'S' : 'T');
    out += kResetMargins;
  } else {
    out += Absolute(up ? scroll.bottom : scroll.top, 1);
    out += Repeat(up ? "\n" : kReverseIndex, std::abs(scroll.lines));
  }
  out += kResetRegion;

  int height = scroll.bottom - scroll.top + 1;
  for (int i = 0; i < height; ++i) {
    int r = up ? scroll.top + i : scroll.bottom - i;
    int from = r + scroll.lines;
    for (int c = scroll.left; c <= scroll.right; ++c) {
      int to = Index(r, c);
      if (from >= scroll.top && from <= scroll.bottom) {
        view.cells[to] = view.cells[Index(from, c)];
        view.stale[to] = view.stale[Index(from, c)];
      } else {
        view.stale[to] = true;
      }
    }
  }
  view.row = 1;  // the region's reset puts the cursor home
  view.col = 1;
  return out;
}

// What a row's shift is taken to cost, in cells: the move there and the ICH or DCH.
constexpr int kShiftCost = 8;

// Characters inserted or deleted in each row where that brings more cells into place than
// it costs; only on an 80-column terminal, as on a wider one the cells would move past
// column 80 and stay there. The view moves alike; the cells brought in are stale.
std::string ShiftRows(const Screen& screen, RenderOptions options, TerminalView& view) {
  std::string out;
  if (!view.cells_known || options.cols != kCols) return out;
  CellLooks wanted, shown;
  for (int i = 0; i < kRows * kCols; ++i) {
    wanted[i] = Look(screen.at(i / kCols + 1, i % kCols + 1), options);
    shown[i] = view.stale[i] ? kUnknownLook : Look(view.cells[i], options);
  }
  for (int r = 1; r <= options.rows; ++r) {
    const RowShift shift = FindRowShift(wanted, shown, r, kShiftCost);
    if (shift.count == 0) continue;
    if (view.row != r || view.col != shift.col) out += Move(screen, view, r, shift.col, options);
    const int k = std::abs(shift.count);
    out += Relative(k, shift.count > 0 ? '@' : 'P');
    const int first = Index(r, shift.col), last = Index(r, kCols);
    if (shift.count > 0) {
      for (int i = last; i >= first + k; --i) {
        view.cells[i] = view.cells[i - k];
        view.stale[i] = view.stale[i - k];
      }
      for (int i = first; i < first + k; ++i) view.stale[i] = true;
    } else {
      for (int i = first; i <= last - k; ++i) {
        view.cells[i] = view.cells[i + k];
        view.stale[i] = view.stale[i + k];
      }
      for (int i = last - k + 1; i <= last; ++i) view.stale[i] = true;
    }
    view.row = r;  // neither moves the cursor
    view.col = shift.col;
  }
  return out;
}

}  // namespace

std::string RenderChanges(const Screen& screen, RenderOptions options, TerminalView& view) {
  std::string out;
  // A cursor below the rows drawn cannot show.
  const bool cursor_shown = screen.cursor_visible() && screen.row() <= options.rows;
  // Hide first, so the cursor does not travel visibly while the cells are drawn.
  if (!cursor_shown && view.cursor != 0) {
    out += kHideCursor;
    view.cursor = 0;
  }
  TerminalView drawn = view;
  std::string cells = DrawCells(screen, options, drawn, Order::kDown);
  if (cells.size() > kScrollWorthBytes) {
    // The terminal's own scroll where it makes the update cheaper, then rows shifted
    // sideways and the cells drawn in another order where that needs fewer bytes.
    auto try_update = [&](const Scroll& scroll, Order order, bool shift_rows) {
      TerminalView tried = view;
      std::string bytes = scroll.lines ? ScrollBytes(scroll, options, tried) : "";
      if (shift_rows) bytes += ShiftRows(screen, options, tried);
      bytes += DrawCells(screen, options, tried, order);
      if (bytes.size() >= cells.size()) return false;
      cells = std::move(bytes);
      drawn = tried;
      return true;
    };
    Scroll best;
    for (const Scroll& scroll : ScrollsToTry(screen, view, options)) {
      if (try_update(scroll, Order::kDown, false)) best = scroll;
    }
    for (bool shift_rows : {false, true}) {
      for (Order order : {Order::kDown, Order::kUp, Order::kByStyle}) {
        try_update(best, order, shift_rows);
      }
    }
  }
  view = drawn;
  out += cells;
  if (cursor_shown) {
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
