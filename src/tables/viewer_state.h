// What the viewer keeps between its visits.
#pragma once

namespace varko {

// The four months the calendar shows: their year and the first of them (1, 5 or 9).
struct CalendarMonths {
  int year = 1;
  int first_month = 1;
};

struct ViewerState {
  int selected_entry = 1;  // the menu's highlighted entry
  int top_row = 1;         // the table row at the top of the page
  CalendarMonths calendar;
};

}  // namespace varko
