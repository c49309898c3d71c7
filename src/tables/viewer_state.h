// What the viewer keeps between its visits.
#pragma once

#include <optional>

namespace varko {

// The four months the calendar shows: their year and the first of them (1, 5 or 9).
struct CalendarMonths {
  int year = 1;
  int first_month = 1;
};

// A row of a file table: its menu entry and the row, from 1.
struct TableRowPlace {
  int entry = 0;
  int row = 0;
};

struct ViewerState {
  int selected_entry = 1;  // the menu's highlighted entry
  int top_row = 1;         // the table row at the top of the page
  CalendarMonths calendar;
  // A row found elsewhere: the next visit opens its table's page at it, then clears it.
  std::optional<TableRowPlace> open_at;
};

}  // namespace varko
