/*
 * Works out the length and first weekday of months, lays a month's days out as one string of
 * fixed-width cells, and draws four months at a time as a page turned by key or mouse. Handle
 * reduces an event to a CalendarAction, changes the caller's CalendarMonths and redraws from it;
 * DrawCalendar places the four blocks and DrawMonth cuts the string from DaysText into week lines.
 * The arithmetic and the month table rely on a year of at least 1 and a first_month of 1, 5 or 9,
 * which Handle keeps as it steps.
 */
#include "tables/calendar.h"

#include <cstdint>
#include <optional>
#include <string>

#include "input/key_codes.h"
#include "input/key_map.h"
#include "input/number_text.h"
#include "input/screen_stack.h"
#include "shared/color_scheme.h"
#include "shared/frame.h"
#include "shared/screen_layout.h"
#include "shared/tones.h"
#include "tables/table_catalog.h"

namespace varko {

namespace {

struct MonthInfo {
  const char* name;
  int days;
};
// Indexed by month - 1. February stands at 28; MonthLength adds the leap day.
constexpr MonthInfo kMonths[12] = {
    {"  1 (January)   ", 31}, {"  2 (February)  ", 28}, {"  3 (March)     ", 31},
    {"  4 (April)     ", 30}, {"  5 (May)       ", 31}, {"  6 (Jun)       ", 30},
    {"  7 (July)      ", 31}, {"  8 (August)    ", 31}, {"  9 (September) ", 30},
    {"  10 (October)  ", 31}, {"  11 (November) ", 30}, {"  12 (December) ", 31},
};

constexpr char kBeforeYearOneMark[] = "<NO YEAR 0>";  // the calendar starts at year 1
// The three heading pieces make one week line, 3 + 17 + 1 = 21 characters. The two blanks that end
// kWeekdays belong to Saturday's cell, so the letters stand over the last digit of the days.
constexpr char kSunday[] = "  S";
constexpr char kWeekdays[] = "  M  T  W  T  F  ";
constexpr char kSaturday[] = "S";
constexpr int kWeekLineWidth = 21;
constexpr int kDayWidth = 3;
constexpr int kYearRow = 4;
constexpr int kYearColumn = 50;
constexpr double kMouseRepeatPause = 0.15;
constexpr double kLeavePause = 0.2;

// Piece of a text that may start or run past its end.
std::string Piece(const std::string& text, size_t start, size_t length) {
  // substr throws when the start lies past the end, which happens on a last week line that stops
  // before Saturday.
  return start >= text.size() ? std::string() : text.substr(start, length);
}

void WriteAt(Console& console, int row, int col, const std::string& text) {
  console.SetCursor(row, col);
  console.WriteText(text);
}

void Redraw(Console& console, const ColorScheme& colors, const CalendarMonths& months) {
  // Drawing writes no blanks after a month's last day, so without the clearing a sixth week line
  // of the old page would stay on the screen.
  ClearPage(console);
  DrawCalendar(console, colors, months.year, months.first_month);
}

// What a key or a button held down stands for in the calendar.
enum class CalendarAction {
  kNone,
  kLeave,
  kLeaveViewer,
  kEarlier,
  kLater,
  kYearBack,
  kYearOn,
  kKeysPage,
};

// The words of the first key of a pair cover its partner too, so a key changed here needs its
// words changed with it.
constexpr KeyBinding<CalendarAction> kCalendarKeys[] = {
    {kKeyUp, CalendarAction::kEarlier, "Up, Down", "four months back/on"},
    {kKeyDown, CalendarAction::kLater},
    {kKeyPgUp, CalendarAction::kYearBack, "PgUp, PgDn", "a year back, on"},
    {kKeyPgDn, CalendarAction::kYearOn},
    {kKeyEsc, CalendarAction::kLeave, "Esc, Left", "back to the menu"},
    {kKeyLeft, CalendarAction::kLeave},
    {kKeyF1, CalendarAction::kKeysPage},
};

// A button held on the menu leaves (on its first entry the viewer, after a pause); on the
// page the left one goes back four months and the right one on, a repeat's pause apart.
CalendarAction MouseActionOf(const MouseEvent& mouse) {
  if (!mouse.AnyDown() || mouse.row < kPageTopRow) return CalendarAction::kNone;
  if (mouse.col < kMenuDividerCol) {
    return mouse.row != EntryRow(kBackEntry) ? CalendarAction::kLeave
                                             : CalendarAction::kLeaveViewer;
  }
  if (mouse.col < kPageLeftCol) return CalendarAction::kNone;
  if (mouse.Down(MouseButton::kLeft)) return CalendarAction::kEarlier;
  if (mouse.Down(MouseButton::kRight)) return CalendarAction::kLater;
  return CalendarAction::kNone;
}

}  // namespace

KeySection CalendarKeySection() { return {"Calendar", NotesOf(kCalendarKeys)}; }

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int MonthLength(int year, int month) {
  return month == 2 && IsLeapYear(year) ? 29 : kMonths[month - 1].days;
}

// Example: for March 2024, y is 2023 and day starts at 738395 + 505 - 20 + 5 + 1 = 738886; January
// and February add 31 + 29, and 738946 % 7 is 5, a Friday. A year below 1 can make the remainder
// negative, which DaysText would turn into a huge length.
int FirstWeekday(int year, int month) {
  int64_t y = year - 1;
  int64_t day = y * 365 + y / 4 - y / 100 + y / 400 + 1;
  for (int m = 1; m < month; ++m) day += MonthLength(year, m);
  // The day number is kept as a single: exact for years up to about 45,900.
  float single_day = static_cast<float>(day);
  return static_cast<int>(static_cast<int64_t>(single_day) % 7);
}

std::string DaysText(int year, int month) {
  std::string text(static_cast<size_t>(FirstWeekday(year, month)) * kDayWidth, ' ');
  for (int day = 1; day <= MonthLength(year, month); ++day) {
    std::string number = "  " + FormatShort(static_cast<int16_t>(day));
    // Keeping the last three characters right-aligns the day: "  5", " 12".
    text += number.substr(number.size() - kDayWidth);
  }
  return text;
}

int WeekLineCount(const std::string& days_text) {
  // Rounds up to whole lines. March 2024 has 15 + 93 = 108 characters, giving 107 / 21 + 1 = 6; a
  // 28-day February that starts on Sunday has 84, and the - 1 keeps it at 4 lines.
  return (static_cast<int>(days_text.size()) - 1) / kWeekLineWidth + 1;
}

std::string SpacedYear(int year) {
  std::string digits = ShortDigits(static_cast<float>(year));
  std::string spaced;
  for (size_t i = 0; i < 4; ++i) {
    if (i > 0) spaced += ' ';
    // A year of fewer than four digits yields empty pieces here, not an error.
    spaced += Piece(digits, i, 1);
  }
  return spaced;
}

// Integer division drops the place within the group: month 7 gives 6 / 4 * 4 + 1 = 5, month 12
// gives 9.
int FirstMonthOfGroup(int month) { return (month - 1) / 4 * 4 + 1; }

void DrawMonth(Console& console, const ColorScheme& colors, int top_row, int left_col, int year,
               int month) {
  SetColor(console, colors, ColorRole::kItemName);
  WriteAt(console, top_row, left_col, kMonths[month - 1].name);
  SetColor(console, colors, ColorRole::kMarkedDay);
  WriteAt(console, top_row + 2, left_col, kSunday);
  SetColor(console, colors, ColorRole::kLabel);
  console.WriteText(kWeekdays);
  SetColor(console, colors, ColorRole::kNormalText);
  console.WriteText(kSaturday);

  std::string days = DaysText(year, month);
  int lines = WeekLineCount(days);
  // Each line is cut 3 + 15 + 3, Sunday, Monday to Friday, Saturday, so that each part gets its
  // own colour; the texts follow one another from the cursor.
  for (int z = 0; z < lines; ++z) {
    size_t start = static_cast<size_t>(z) * kWeekLineWidth;
    console.SetCursor(top_row + 3 + z, left_col);
    SetColor(console, colors, ColorRole::kMarkedDay);
    console.WriteText(Piece(days, start, 3));
    SetColor(console, colors, ColorRole::kGround);
    console.WriteText(Piece(days, start + 3, 15));
    SetColor(console, colors, ColorRole::kNormalText);
    console.WriteText(Piece(days, start + 18, 3));
  }
}

// first_month + 3 must not pass 12. At most 6 blank cells and 31 days make six week lines, so a
// block that starts at row 7 ends by row 15, clear of the one at row 17.
void DrawCalendar(Console& console, const ColorScheme& colors, int year, int first_month) {
  SetColor(console, colors, ColorRole::kSectionTitle);
  WriteAt(console, kYearRow, kYearColumn, SpacedYear(year));
  SetColor(console, colors, ColorRole::kLabel);
  WriteAt(console, kYearRow + 1, kYearColumn, std::string(7, '\xDF'));
  DrawMonth(console, colors, 7, 29, year, first_month);
  DrawMonth(console, colors, 7, 55, year, first_month + 1);
  DrawMonth(console, colors, 17, 29, year, first_month + 2);
  DrawMonth(console, colors, 17, 55, year, first_month + 3);
}

void DrawCalendarToday(Console& console, const ColorScheme& colors, CalendarMonths& months) {
  std::string date = console.DateText();  // mm-dd-yyyy
  // Relies on the year being the last four characters of the date and the month the first two.
  months.year = RoundToInt(ReadNumber(date.substr(date.size() - 4)));
  months.first_month = FirstMonthOfGroup(RoundToInt(ReadNumber(date.substr(0, 2))));
  DrawCalendar(console, colors, months.year, months.first_month);
}

void CalendarPage::Start() {
  SetColor(console_, colors_, ColorRole::kTitleMark);
  WriteAt(console_, kTitleRow, kMakerFieldCol, " " + console_.DateText());
}

Outcome CalendarPage::Handle(const ScreenEvent& event) {
  const bool by_key = !event.key.empty();
  const CalendarAction action =
      by_key ? ActionOfKey(kCalendarKeys, KeyCodeOf(event.key), CalendarAction::kNone)
             : MouseActionOf(event.mouse);
  // A key without a binding does not stop here: it goes on to the flush and ends in Stay with
  // nothing redrawn.
  if (!by_key && action == CalendarAction::kNone) return Outcome::Wait();
  if (action == CalendarAction::kKeysPage) return Outcome::KeysPage();
  if (action == CalendarAction::kLeaveViewer) {
    // Both ways out return Close; exit_ is what tells leaving the viewer from going back to the
    // menu.
    exit_ = PageExit::kLeaveViewer;
    return Outcome::Close(kLeavePause);
  }
  // Keys typed ahead of a key go; those typed while a held button repeats are read.
  if (by_key || action == CalendarAction::kLeave) console_.FlushKeyboard();
  if (action == CalendarAction::kLeave) {
    // Puts back the field that Start covered with the date.
    DrawMakerField(console_, colors_, kMakerFieldCol);
    return Outcome::Close();
  }

  bool moved = true;
  switch (action) {
    case CalendarAction::kEarlier:
      if (months_.first_month == 1) {
        months_.first_month = 9;
        --months_.year;
      } else {
        months_.first_month -= 4;
      }
      break;
    case CalendarAction::kLater:
      if (months_.first_month == 9) {
        months_.first_month = 1;
        ++months_.year;
      } else {
        months_.first_month += 4;
      }
      break;
    case CalendarAction::kYearBack:
      --months_.year;
      break;
    case CalendarAction::kYearOn:
      ++months_.year;
      break;
    default:
      moved = false;
      break;
  }
  // An action changes the year by one at most, so from a year of 1 or more it cannot skip past 0,
  // and this test is enough to hold the lower bound.
  const bool refused = months_.year == 0;
  if (refused) {
    PlayRefusedKeyTone(console_);
    months_.year = 1;
  }
  if (moved) Redraw(console_, colors_, months_);
  Outcome outcome = Outcome::Stay(by_key ? 0 : kMouseRepeatPause);
  if (refused) outcome.mark = kBeforeYearOneMark;
  return outcome;
}

std::unique_ptr<CalendarPage> RunCalendar(Console& console, const ColorScheme& colors,
                                          CalendarMonths& months) {
  return std::make_unique<CalendarPage>(console, colors, months);
}

}  // namespace varko
