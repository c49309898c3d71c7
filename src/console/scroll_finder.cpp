#include "console/scroll_finder.h"

#include <algorithm>
#include <cstdlib>

namespace varko {

namespace {

// Moves of more lines than this are page changes, drawn anew anyway.
constexpr int kMaxScrollLines = 8;

// The run of gains[0..count) that gains most; false when nothing gains.
bool BestRun(const int* gains, int count, int& first, int& last) {
  int best = 0;
  int sum = 0;
  int start = 0;
  for (int i = 0; i < count; ++i) {
    if (sum <= 0) {
      sum = 0;
      start = i;
    }
    sum += gains[i];
    if (sum > best) {
      best = sum;
      first = start;
      last = i;
    }
  }
  return best > 0;
}

using Gains = std::array<std::array<int, kCols>, kRows>;

// The rows (of the first `height`) where the shift gains most over columns left..right
// (0-based).
bool BestRows(const Gains& gain, int height, int left, int right, int& first, int& last) {
  std::array<int, kRows> rows{};
  for (int r = 0; r < height; ++r)
    for (int c = left; c <= right; ++c) rows[r] += gain[r][c];
  return BestRun(rows.data(), height, first, last);
}

// The columns where the shift gains most over rows first..last; each column also costs
// the cells the scroll brings in.
bool BestColumns(const Gains& gain, int first, int last, int lines, int& left, int& right) {
  std::array<int, kCols> columns{};
  for (int c = 0; c < kCols; ++c) {
    columns[c] = -std::abs(lines);
    for (int r = first; r <= last; ++r) columns[c] += gain[r][c];
  }
  return BestRun(columns.data(), kCols, left, right);
}

// The shift (in lines, up when positive) that puts the most wrongly shown cells right,
// and what it gains or spoils at each cell of the first `height` rows; 0 when no shift puts
// even a quarter right.
int BestShift(const CellLooks& wanted, const CellLooks& shown, int height, Gains& gain) {
  int wrong = 0;
  for (int i = 0; i < height * kCols; ++i) wrong += wanted[i] != shown[i];
  int lines = 0;
  int most = 0;
  for (int shift = -kMaxScrollLines; shift <= kMaxScrollLines; ++shift) {
    if (shift == 0) continue;
    int fixed = 0;
    int from = std::max(0, -shift) * kCols;
    int to = std::min(height, height - shift) * kCols;
    for (int i = from; i < to; ++i) {
      fixed += wanted[i] != shown[i] && wanted[i] == shown[i + shift * kCols];
    }
    if (fixed > most) most = fixed, lines = shift;
  }
  gain = {};
  if (4 * most < wrong) return 0;
  // +1 where the shift puts a cell right, -1 where it spoils one that was right.
  for (int r = std::max(0, -lines); r < std::min(height, height - lines); ++r) {
    for (int c = 0; c < kCols; ++c) {
      int i = r * kCols + c;
      bool moved = wanted[i] == shown[i + lines * kCols];
      bool right = wanted[i] == shown[i];
      gain[r][c] = moved == right ? 0 : moved ? 1 : -1;
    }
  }
  return lines;
}

// Rows first..last (0-based) take moved content; the rows the move empties join the band
// on the side it moves away from.
void AddScroll(int first, int last, int left, int right, int lines, int height,
               std::vector<Scroll>& out) {
  Scroll scroll = {first + 1, last + 1, left + 1, right + 1, lines};
  if (lines > 0) scroll.bottom = std::min(height, scroll.bottom + lines);
  if (lines < 0) scroll.top = std::max(1, scroll.top + lines);
  if (scroll.bottom - scroll.top + 1 > std::abs(lines)) out.push_back(scroll);
}

}  // namespace

std::vector<Scroll> FindScrolls(const CellLooks& wanted, const CellLooks& shown, bool margins,
                                int rows) {
  std::vector<Scroll> scrolls;
  Gains gain;
  int lines = BestShift(wanted, shown, rows, gain);
  if (lines == 0) return scrolls;
  int first, last, left, right;
  if (BestRows(gain, rows, 0, kCols - 1, first, last)) {
    AddScroll(first, last, 0, kCols - 1, lines, rows, scrolls);
    if (margins && BestColumns(gain, first, last, lines, left, right) &&
        BestRows(gain, rows, left, right, first, last)) {
      AddScroll(first, last, left, right, lines, rows, scrolls);
    }
  }
  if (margins && BestColumns(gain, 0, rows - 1, lines, left, right) &&
      BestRows(gain, rows, left, right, first, last) &&
      BestColumns(gain, first, last, lines, left, right)) {
    AddScroll(first, last, left, right, lines, rows, scrolls);
  }
  return scrolls;
}

}  // namespace varko
