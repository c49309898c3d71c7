#include "tables/calendar.h"

#include <gtest/gtest.h>

#include <string>

#include "console/script_console.h"
#include "key_strings.h"
#include "role_attr.h"

namespace varko {
namespace {

using testing::kDown;
using testing::kLeft;
using testing::kPgDn;
using testing::kPgUp;
using testing::kRight;
using testing::kUp;
using testing::RoleAttr;

struct MonthCase {
  int year;
  int month;
  int first_weekday;  // 0 Sunday
  int length;
  // Rows of seven days the month touches, counting the blank days before the 1st: July 1995 has 6
  // + 31 = 37 cells, so six rows, while February 2015 has 0 + 28 and fills exactly four.
  int week_lines;
};

TEST(CalendarArithmeticTest, WeekdaysLengthsAndWeekLines) {
  const MonthCase cases[] = {
      {1995, 1, 0, 31, 5},  // a Sunday
      {1995, 5, 1, 31, 5},  // a Monday
      {1995, 7, 6, 31, 6},  // Saturday and 31 days: six lines
      {1995, 2, 3, 28, 5}, {1900, 2, 4, 28, 5}, {2000, 2, 2, 29, 5},
      {2024, 2, 4, 29, 5}, {2015, 2, 0, 28, 4}, {1, 1, 1, 31, 5},
      {1, 12, 6, 31, 6},   {2100, 2, 1, 28, 5}, {1996, 12, 0, 31, 5},
  };
  for (const MonthCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.year << "-" << c.month);
    EXPECT_EQ(FirstWeekday(c.year, c.month), c.first_weekday);
    EXPECT_EQ(MonthLength(c.year, c.month), c.length);
    std::string days = DaysText(c.year, c.month);
    // Three characters a day, with blank cells standing in for the weekdays before the 1st:
    // January 1995 gives 93, July 1995 gives 111.
    EXPECT_EQ(days.size(), static_cast<size_t>(3 * (c.first_weekday + c.length)));
    EXPECT_EQ(WeekLineCount(days), c.week_lines);
  }
}

// The Gregorian century rule holds for early years as well: 100 is no leap year, though 400 is.
TEST(CalendarArithmeticTest, LeapYears) {
  const std::pair<int, bool> cases[] = {{1995, false}, {1996, true}, {1900, false},
                                        {2000, true},  {2024, true}, {4, true},
                                        {100, false},  {400, true},  {1, false}};
  for (const auto& [year, leap] : cases) EXPECT_EQ(IsLeapYear(year), leap) << year;
}

TEST(CalendarArithmeticTest, DaysTextAndSpacedYear) {
  EXPECT_EQ(DaysText(1995, 1).substr(0, 33), "  1  2  3  4  5  6  7  8  9 10 11");
  EXPECT_EQ(DaysText(1995, 5).substr(0, 9), "     1  2");
  // Offset 84 is cell 28: three blank cells for a Wednesday start and 25 days come before it, so
  // the text resumes at the 26th and ends with the month.
  EXPECT_EQ(DaysText(1995, 2).substr(84), " 26 27 28");

  // Four digit places joined by three blanks that stay even when digits are lacking, so 800 ends
  // in one blank and 1 in three. A fifth digit is dropped.
  const std::pair<int, const char*> years[] = {
      {1995, "1 9 9 5"}, {800, "8 0 0 "}, {1, "1   "}, {12345, "1 2 3 4"}};
  for (const auto& [year, spaced] : years) EXPECT_EQ(SpacedYear(year), spaced) << year;

  const std::pair<int, int> groups[] = {{1, 1}, {4, 1}, {5, 5}, {8, 5}, {9, 9}, {12, 9}};
  for (const auto& [month, first] : groups) EXPECT_EQ(FirstMonthOfGroup(month), first);
}

// Packs a text-mode attribute, foreground in the low four bits and background in the next three.
// The mask keeps the background out of the top bit, which makes text blink; a test that expects
// blinking adds 0x80 itself.
uint8_t Attr(int fg, int bg) { return static_cast<uint8_t>((bg & 7) * 16 + (fg & 15)); }

class CalendarPageTest : public ::testing::Test {
 protected:
  PageExit Run() {
    CalendarPage page(console_, colors_, months_);
    RunScreens(console_, colors_, mouse_, page);
    return page.exit();
  }

  const ColorScheme colors_ = MakeColorScheme(true);
  CalendarMonths months_;
  MouseState mouse_;
  ScriptConsole console_;
};

TEST_F(CalendarPageTest, TodayIsJanuaryToAprilOf1995) {
  console_.set_date("01-01-1995");
  DrawCalendarToday(console_, colors_, months_);
  EXPECT_EQ(months_.year, 1995);
  EXPECT_EQ(months_.first_month, 1);
  EXPECT_EQ(console_.Text(4, 50, 56), "1 9 9 5");
  EXPECT_EQ(console_.AttrAt(4, 50), RoleAttr(colors_, ColorRole::kSectionTitle));
  EXPECT_EQ(console_.Text(5, 50, 56), std::string(7, '\xDF'));
  EXPECT_EQ(console_.Text(7, 29, 44), "  1 (January)   ");
  EXPECT_EQ(console_.AttrAt(7, 29), RoleAttr(colors_, ColorRole::kItemName));
  EXPECT_EQ(console_.Text(7, 55, 70), "  2 (February)  ");
  EXPECT_EQ(console_.Text(17, 29, 44), "  3 (March)     ");
  EXPECT_EQ(console_.Text(17, 55, 70), "  4 (April)     ");
  EXPECT_EQ(console_.Text(9, 29, 49), "  S  M  T  W  T  F  S");
  EXPECT_EQ(console_.AttrAt(9, 31), RoleAttr(colors_, ColorRole::kMarkedDay));
  EXPECT_EQ(console_.AttrAt(9, 32), Attr(15, 0));
  EXPECT_EQ(console_.AttrAt(9, 49), RoleAttr(colors_, ColorRole::kNormalText));
  // The Sunday column opens with the 1st; row 8 is left alone.
  EXPECT_EQ(console_.Text(10, 29, 49), "  1  2  3  4  5  6  7");
  EXPECT_EQ(console_.AttrAt(10, 31), RoleAttr(colors_, ColorRole::kMarkedDay));
  EXPECT_EQ(console_.AttrAt(10, 34), Attr(7, 0));
  EXPECT_EQ(console_.AttrAt(10, 49), RoleAttr(colors_, ColorRole::kNormalText));
  EXPECT_EQ(console_.Text(14, 29, 49), " 29 30 31            ");
  EXPECT_EQ(console_.AttrAt(14, 47), 7);  // past the 31st nothing is written
  // February 1995 starts on a Wednesday.
  EXPECT_EQ(console_.Text(10, 55, 75), "           1  2  3  4");
}

// The lower months start their weeks on row 20, so the six rows of July end on 25, the last row of
// the page. One more heading row would push the 31st off it.
TEST_F(CalendarPageTest, MayGroupWithSixWeeksOfJulyReachingRow25) {
  console_.set_date("06-15-1995");
  DrawCalendarToday(console_, colors_, months_);
  // June lies inside the group of May to August, so the group's first month is kept rather than
  // the current one.
  EXPECT_EQ(months_.first_month, 5);
  EXPECT_EQ(console_.Text(7, 29, 44), "  5 (May)       ");
  EXPECT_EQ(console_.Text(10, 29, 49), "     1  2  3  4  5  6");
  EXPECT_EQ(console_.Text(17, 29, 44), "  7 (July)      ");
  EXPECT_EQ(console_.Text(20, 29, 49), "                    1");
  EXPECT_EQ(console_.Text(25, 29, 49), " 30 31               ");
}

TEST_F(CalendarPageTest, FebruaryLengths) {
  const std::pair<int, const char*> cases[] = {
      {1900, " 25 26 27 28         "},  // 28 days, starting Thursday
      {2000, " 27 28 29            "},
      {2024, " 25 26 27 28 29      "},
  };
  for (const auto& [year, last_line] : cases) {
    // A fresh screen, so that the days compared cannot be left from the year drawn before.
    console_ = ScriptConsole();
    DrawCalendar(console_, colors_, year, 1);
    // The fifth week row of the upper right month. In 1900 the 1st is a Thursday, so the first row
    // holds three days, the next three rows 21, and this one starts at 25.
    EXPECT_EQ(console_.Text(14, 55, 75), last_line) << year;
  }
}

struct KeyCase {
  int year;
  int first_month;
  std::string key;
  int year_after;
  int first_after;
  bool beep;
};

// Up and Down step by four months and carry into the neighbouring year, while PgUp and PgDn change
// the year and keep the group. Keys without a meaning here leave both as they were.
TEST_F(CalendarPageTest, KeysPageThroughThirdsAndYears) {
  const std::string up = kUp, down = kDown;
  const std::string pg_up = kPgUp, pg_dn = kPgDn;
  const KeyCase cases[] = {
      {1995, 5, up, 1995, 1, false},
      {1995, 1, up, 1994, 9, false},
      {1995, 5, down, 1995, 9, false},
      {1995, 9, down, 1996, 1, false},
      {1995, 5, pg_up, 1994, 5, false},
      {1995, 5, pg_dn, 1996, 5, false},
      {1995, 5, "x", 1995, 5, false},
      {1995, 5, kRight, 1995, 5, false},
      // Year 0 does not exist: a beep, and year 1 stays.
      {1, 1, up, 1, 9, true},
      {1, 5, pg_up, 1, 5, true},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.year << "/" << c.first_month << " key " << static_cast<int>(c.key.back()));
    console_ = ScriptConsole();
    months_.year = c.year;
    months_.first_month = c.first_month;
    console_.Key(c.key);
    // Closes the page after the key under test; without it the loop would exhaust the script and
    // throw.
    console_.Key("\x1b");
    EXPECT_EQ(Run(), PageExit::kToMenu);
    EXPECT_EQ(months_.year, c.year_after);
    EXPECT_EQ(months_.first_month, c.first_after);
    // Asserted rather than expected, because the first tone is read below and must exist.
    ASSERT_EQ(console_.tones().size(), c.beep ? 1u : 0u);
    if (c.beep) {
      EXPECT_EQ(console_.tones()[0].hertz, 200);
      EXPECT_EQ(console_.tones()[0].ticks, 1);
    }
    EXPECT_EQ(console_.flushes(), 2);  // every key leaves the type-ahead buffer empty
  }
}

// The step back from January of year 1 lands on the last group of year 0; only the year is put
// back to 1, so the group stays at September. The screen must agree with the stored months.
TEST_F(CalendarPageTest, YearZeroShowsSeptemberOfYearOne) {
  months_.year = 1;
  months_.first_month = 1;
  console_.Key(kUp);
  console_.Key("\x1b");
  Run();
  EXPECT_EQ(console_.Text(4, 50, 56), "1      ");
  EXPECT_EQ(console_.Text(7, 29, 44), "  9 (September) ");
  EXPECT_EQ(console_.Text(17, 55, 70), "  12 (December) ");
}

TEST_F(CalendarPageTest, DateOnTheTitleWhileOpen) {
  console_.set_date("05-17-1995");
  months_.year = 1995;
  months_.first_month = 5;
  EXPECT_THROW(Run(), ScriptEnd);
  EXPECT_EQ(console_.Text(1, 70, 80), " 05-17-1995");
  EXPECT_EQ(console_.AttrAt(1, 70), RoleAttr(colors_, ColorRole::kTitleMark));

  console_.Key(kLeft);  // Left closes like Esc
  EXPECT_EQ(Run(), PageExit::kToMenu);
  EXPECT_EQ(console_.Text(1, 70, 80), "- KELDRAN  ");
  EXPECT_EQ(console_.AttrAt(1, 70), RoleAttr(colors_, ColorRole::kTitle));
}

// A move before year 1 says so over the date until the next key, which gives the date
// back.
TEST_F(CalendarPageTest, YearZeroIsNamedOverTheDate) {
  console_.set_date("05-17-1995");
  months_.year = 1;
  months_.first_month = 5;
  console_.Key(kPgUp);
  EXPECT_THROW(Run(), ScriptEnd);
  EXPECT_EQ(console_.Text(1, 70, 80), "<NO YEAR 0>");
  console_ = ScriptConsole();
  console_.set_date("05-17-1995");
  console_.Key(kPgUp);
  console_.Key(kPgDn);
  EXPECT_THROW(Run(), ScriptEnd);
  EXPECT_EQ(console_.Text(1, 70, 80), " 05-17-1995");
  EXPECT_EQ(months_.year, 2);
}

struct MouseCase {
  int buttons;
  int col;
  int row;
  int first_after;
  double pause;
  PageExit exit;
  // Tells which event closed the page: 1 means the click did and the Esc behind it is still
  // queued, 0 that the page stayed open until it took the Esc.
  size_t left_over;  // queued events not taken
};

// On the page, button 1 goes back a group and button 2 forward, each followed by a pause; both
// together do nothing, nor do clicks on columns 24 and 25 or above row 3. Over the menu a click
// closes the page, and on row 3, the first entry, it leaves the viewer.
TEST_F(CalendarPageTest, MouseButtonsPageAndTheMenuCloses) {
  const MouseCase cases[] = {
      {1, 40, 10, 1, 0.15, PageExit::kToMenu, 0}, {2, 40, 10, 9, 0.15, PageExit::kToMenu, 0},
      {3, 40, 10, 5, 0, PageExit::kToMenu, 0},    {1, 25, 10, 5, 0, PageExit::kToMenu, 0},
      {1, 24, 10, 5, 0, PageExit::kToMenu, 0},    {1, 40, 2, 5, 0, PageExit::kToMenu, 0},
      {2, 10, 12, 5, 0, PageExit::kToMenu, 1},    {2, 10, 3, 5, 0.2, PageExit::kLeaveViewer, 1},
  };
  for (const MouseCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "buttons " << c.buttons << " at " << c.col << "," << c.row);
    // The pause and the count of queued events are read from the console, so each case needs one
    // that starts at zero.
    console_ = ScriptConsole();
    months_.year = 1995;
    months_.first_month = 5;
    console_.Mouse(c.buttons, c.col, c.row);
    console_.Key("\x1b");
    EXPECT_EQ(Run(), c.exit);
    EXPECT_EQ(months_.first_month, c.first_after);
    EXPECT_DOUBLE_EQ(console_.delayed_seconds(), c.pause);
    EXPECT_EQ(console_.pending_events(), c.left_over);
  }
}

}  // namespace
}  // namespace varko
