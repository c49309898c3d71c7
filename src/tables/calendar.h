// The calendar page: four months of a year in two rows of two, under the spaced year.
#pragma once

#include <memory>
#include <string>

#include "console/console.h"
#include "input/key_map.h"
#include "shared/color_scheme.h"
#include "tables/viewer_page.h"
#include "tables/viewer_state.h"

namespace varko {

// --- Calendar arithmetic -------------------------------------------------
bool IsLeapYear(int year);
int MonthLength(int year, int month);
// 0 for Sunday .. 6 for Saturday: the weekday of the month's first day, from its
// day number counted from 1 January of year 1 (day 1, a Monday).
int FirstWeekday(int year, int month);
// The month's days, three characters each, behind three blanks per weekday before
// the first; a week line is 21 characters of it.
std::string DaysText(int year, int month);
int WeekLineCount(const std::string& days_text);
// The first four characters of the year's digits, a blank between each two ("1 9 9 5").
std::string SpacedYear(int year);
// The first of the group of four months (1, 5 or 9) that holds a month.
int FirstMonthOfGroup(int month);

// --- Drawing -------------------------------------------------------------
void DrawMonth(Console& console, const ColorScheme& colors, int top_row, int left_col, int year,
               int month);
void DrawCalendar(Console& console, const ColorScheme& colors, int year, int first_month);
// Sets the months to today's group of four and draws them.
void DrawCalendarToday(Console& console, const ColorScheme& colors, CalendarMonths& months);

// The calendar's lines of the keys page.
KeySection CalendarKeySection();

// The opened calendar: pages by the cursor keys and the mouse until Esc or Left.
class CalendarPage : public ViewerPage {
 public:
  CalendarPage(Console& console, const ColorScheme& colors, CalendarMonths& months)
      : console_(console), colors_(colors), months_(months) {}

  // Today's date over the maker's field while the calendar is open.
  void Start() override;
  Outcome Handle(const ScreenEvent& event) override;
  KeySections KeysOfScreen() const override { return {CalendarKeySection()}; }

 private:
  Console& console_;
  const ColorScheme& colors_;
  CalendarMonths& months_;
};

// The calendar, to run on the stack over the viewer's menu.
std::unique_ptr<CalendarPage> RunCalendar(Console& console, const ColorScheme& colors,
                                          CalendarMonths& months);

}  // namespace varko
