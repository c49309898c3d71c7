#include "console/row_shift.h"

#include <array>

namespace varko {

namespace {

// Texts that grew or shrank by more than this are drawn anew anyway.
constexpr int kMaxShift = 8;

}  // namespace

RowShift FindRowShift(const CellLooks& wanted, const CellLooks& shown, int row, int cost) {
  const int* want = &wanted[(row - 1) * kCols];
  const int* have = &shown[(row - 1) * kCols];
  auto right = [want](int col, int look) { return look != kUnknownLook && look == want[col]; };
  // What each cell gains when it shows the cell `by` columns to its left (by > 0) or
  // right (by < 0) of what it shows now: 1, 0 or -1; and the cells right now.
  std::array<int, kCols> right_now{};
  for (int c = 0; c < kCols; ++c) right_now[c] = right(c, have[c]);
  RowShift best;
  int best_gain = cost;
  for (int by = -kMaxShift; by <= kMaxShift; ++by) {
    if (by == 0) continue;
    const int k = by > 0 ? by : -by;
    // Inserting k at p: cells p+k.. show the cells k to their left, p..p+k-1 come in.
    // Deleting k at p: cells p..79-k show the cells k to their right, 80-k.. come in.
    // Summed from the right, so each p is one step.
    int moved = 0;  // the gain of the moved cells, for the current p
    int lost = 0;   // the cells right now among those that come in
    if (by < 0) {
      for (int c = kCols - k; c < kCols; ++c) lost += right_now[c];
    }
    for (int p = kCols - k - 1; p >= 0; --p) {
      int gain;
      if (by > 0) {
        moved += right(p + k, have[p]) - right_now[p + k];
        int in = 0;
        for (int c = p; c < p + k; ++c) in += right_now[c];
        gain = moved - in;
      } else {
        moved += right(p, have[p + k]) - right_now[p];
        gain = moved - lost;
      }
      if (gain > best_gain) {
        best_gain = gain;
        best.col = p + 1;
        best.count = by;
      }
    }
  }
  return best;
}

}  // namespace varko
