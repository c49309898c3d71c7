#include "convert/conversion_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "builtin_screen.h"
#include "case_name.h"
#include "convert/file_kind.h"
#include "input/number_text.h"
#include "key_strings.h"
#include "mouse_events.h"
#include "shared/screen_layout.h"
#include "shipped_data.h"
#include "test_support.h"

namespace varko {
namespace {

using testing::kAltC;
using testing::kAltF;
using testing::kAltI;
using testing::kAltP;
using testing::kDown;
using testing::kEnd;
using testing::kHome;
using testing::kLeft;
using testing::kPgDn;
using testing::kPgUp;
using testing::kRight;
using testing::kUp;

using testing::AppFixture;
using testing::FirstFileRow;
using testing::PointerAt;
using testing::Press;
using testing::WheelAt;

constexpr char kUnits[] =
    "*  Length\n"
    "1 m (metre)\n"
    "100 cm (centimetre)\n"
    "1000 mm (millimetre)\n"
    "0.001 km (kilometre)\n"
    "*  Thirds\n"
    "3 a\n"
    "1E7 b\n"
    "*  Odd\n"
    "1 a (one)\n"
    "0 b (zero)\n"
    "2 c (two)\n"
    "*  Empty\n"
    "*  Huge\n"
    "1 small\n"
    "1E30 big\n"
    "*  Time\n"
    "1 s (second)\n"
    "0.016666666666666666 min (minute)\n"
    "1.854858439986148E43 tP (Planck time)\n"
    "*  Rods\n"
    "1 m (metre)\n"
    "0.19883878151594686 rd (rod, 16.5 ft)\n"
    "0.000207123730745778 lea (league, 3 mi)\n"
    "*\n";

// The value cell of an item row: columns 39..53.
std::string Value(const ScriptConsole& c, int item) { return c.Text(item + 2, 39, 53); }
std::string Cell(const std::string& text) { return text + std::string(15 - text.size(), ' '); }

class Conversion : public ::testing::Test {
 protected:
  // Opens the category that the word names, then the keys; the script runs out at the end.
  void Open(const std::string& word, const std::string& keys = "") {
    app.WriteUnits(kUnits);
    app.console.set_command_tail(word);
    app.console.Key("\r");
    for (const std::string& key : pending) app.console.Key(key);
    app.console.Type(keys);
    EXPECT_EQ(app.Run(), -1);
  }
  AppFixture app;
  std::vector<std::string> pending;
  const ScriptConsole& c = app.console;
};

TEST_F(Conversion, PreviewShowsOneOfTheFirstUnitInEvery) {
  app.WriteUnits(kUnits);
  app.console.set_command_tail("LEN");
  EXPECT_EQ(app.Run(), -1);
  EXPECT_EQ(c.Text(3, 37, 80), "A  1             m (metre)                  ");
  EXPECT_EQ(Value(c, 2), Cell(" 100"));
  EXPECT_EQ(Value(c, 4), Cell(" .001"));
  EXPECT_EQ(c.AttrAt(3, 37), 0x70);  // the letter: 0 on 7
  EXPECT_EQ(c.AttrAt(3, 40), 11);    // the value: 11 on 0
  EXPECT_EQ(c.AttrAt(3, 54), 10);    // the name: 10 on 0
  EXPECT_EQ(c.Text(7, 37, 80), std::string(44, ' '));
}

TEST_F(Conversion, EnteringSelectsTheFirstUnitWithOne) {
  Open("LEN");
  EXPECT_EQ(c.Text(3, 39, 52), " 1            ");
  EXPECT_EQ(c.AttrAt(3, 39), 0x4E);  // 14 on 4
  EXPECT_EQ(c.AttrAt(3, 53), 11);    // the 15th column keeps the value colour
  EXPECT_EQ(Value(c, 4), Cell(" .001"));
}

TEST_F(Conversion, MovingTheSelectionKeepsTheTypedText) {
  pending = {kDown};
  Open("LEN");
  EXPECT_EQ(c.Text(4, 39, 52), " 1            ");
  EXPECT_EQ(Value(c, 1), Cell(" .01"));
  EXPECT_EQ(Value(c, 3), Cell(" 10"));
  EXPECT_EQ(Value(c, 4), Cell(" .00001"));
}

TEST_F(Conversion, SelectionKeysAndLetters) {
  struct Case {
    std::vector<std::string> keys;
    int selected;
  } cases[] = {
      {{kUp}, 4},          {{kUp, kDown}, 1}, {{kEnd}, 4}, {{kPgDn, kHome}, 1},
      {{kPgDn, kPgUp}, 1}, {{"c"}, 3},        {{"X"}, 1},  {{kRight}, 1},
  };
  for (const Case& k : cases) {
    AppFixture fixture;
    fixture.WriteUnits(kUnits);
    fixture.console.set_command_tail("LEN");
    fixture.console.Key("\r");
    for (const std::string& key : k.keys) fixture.console.Key(key);
    EXPECT_EQ(fixture.Run(), -1);
    EXPECT_EQ(fixture.parts.conversion.selected_item, k.selected);
    EXPECT_EQ(fixture.console.AttrAt(k.selected + 2, 39), 0x4E);
  }
}

// The keys `first`, then `key` `times` over.
std::vector<std::string> Keys(std::vector<std::string> first, const std::string& key, int times) {
  first.insert(first.end(), times, key);
  return first;
}

// A unit file of one category, Many, of the units u1 to u40, factors 1 to 40.
std::string FortyUnits() {
  std::string units = "*  Many\n";
  for (int i = 1; i <= 40; ++i) units += std::to_string(i) + " u" + std::to_string(i) + "\n";
  return units + "*\n";
}

// A category of more units than the panel has rows scrolls through them as a table page
// does: the keys, letters, clicks and the wheel select among all, the rows follow the
// selection, and the title line holds its place.
TEST(ManyUnits, ThePanelScrolls) {
  const std::string units = FortyUnits();
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    int selected;
    int first_shown;
  } cases[] = {
      {"the preview", {}, 0, 1},
      {"opened", {"\r"}, 1, 1},
      {"Down past the last row", Keys({"\r"}, kDown, 23), 24, 2},
      {"Up past the first row", Keys({"\r", kEnd}, kUp, 23), 17, 17},
      {"End", {"\r", kEnd}, 40, 18},
      {"Up from the first", {"\r", kUp}, 40, 18},
      {"Down from the last", {"\r", kEnd, kDown}, 1, 1},
      {"Home", {"\r", kEnd, kHome}, 1, 1},
      {"PgDn", {"\r", kPgDn}, 24, 18},
      {"PgDn twice", {"\r", kPgDn, kPgDn}, 40, 18},
      {"PgUp", {"\r", kEnd, kPgUp}, 17, 1},
      {"the first letter on the rows shown", {"\r", kEnd, "a"}, 18, 18},
      {"the last letter on the rows shown", {"\r", kEnd, "w"}, 40, 18},
  };
  for (const Case& k : cases) {
    AppFixture app;
    app.WriteUnits(units);
    app.console.set_command_tail("MANY");
    for (const std::string& key : k.keys) app.console.Key(key);
    EXPECT_EQ(app.Run(), -1) << k.what;
    const ScriptConsole& c = app.console;
    const std::string first = "u" + std::to_string(k.first_shown) + " ";
    const std::string last = "u" + std::to_string(k.first_shown + 22) + " ";
    EXPECT_EQ(c.Text(3, 54, 53 + static_cast<int>(first.size())), first) << k.what;
    EXPECT_EQ(c.Text(25, 54, 53 + static_cast<int>(last.size())), last) << k.what;
    EXPECT_EQ(c.Text(25, 37, 37), "W") << k.what;
    if (k.selected == 0) {
      EXPECT_EQ(c.Text(1, 72, 80), "KELDRAN  ") << k.what;
      continue;
    }
    EXPECT_EQ(app.parts.conversion.selected_item, k.selected) << k.what;
    EXPECT_EQ(c.AttrAt(k.selected - k.first_shown + 3, 39), 0x4E) << k.what;
    const std::string position = "(" + std::to_string(k.selected) + "/40)";
    EXPECT_EQ(c.Text(1, 72, 71 + static_cast<int>(position.size())), position) << k.what;
  }
}

// The place of the last of a category's most units takes the whole of the maker's field;
// a shorter place gives back the columns it left.
TEST(ManyUnits, TheLongestPlaceFitsTheTitleLine) {
  std::string units = "*  Many\n";
  for (int i = 1; i <= kMaxItems; ++i) units += std::to_string(i) + " u" + std::to_string(i) + "\n";
  AppFixture app;
  app.WriteUnits(units + "*\n");
  app.console.set_command_tail("MANY");
  app.console.Key("\r");
  app.console.Key(kUp);
  EXPECT_EQ(app.Run(), -1);
  EXPECT_EQ(app.console.Text(1, 70, 80), "(1000/1000)");
  AppFixture back;
  back.WriteUnits(units + "*\n");
  back.console.set_command_tail("MANY");
  back.console.Key("\r");
  back.console.Key(kUp);
  back.console.Key(kDown);
  EXPECT_EQ(back.Run(), -1);
  EXPECT_EQ(back.console.Text(1, 70, 80), "- (1/1000) ");
}

// A value typed on a row scrolled to converts every unit, those out of sight too; a click
// and the wheel select among the rows shown.
TEST(ManyUnits, ScrolledRowsTakeValuesClicksAndTheWheel) {
  const std::string units = FortyUnits();
  AppFixture app;
  app.WriteUnits(units);
  app.console.set_command_tail("MANY");
  app.console.Key("\r");
  app.console.Key(kEnd);
  app.console.Type("2\r");
  EXPECT_EQ(app.Run(), -1);
  EXPECT_EQ(app.console.Text(25, 39, 52), " 2            ");
  EXPECT_EQ(Value(app.console, 1), Cell(" .9"));  // u18: 2 × 18 / 40
  EXPECT_EQ(app.parts.conversion.input_text, "2");

  AppFixture mouse;
  mouse.WriteUnits(units);
  mouse.console.set_command_tail("MANY");
  mouse.console.Key("\r");
  mouse.console.Key(kEnd);
  mouse.console.Mouse(1, 50, 5);  // the third row shown: u20
  mouse.console.Mouse(0, 50, 5);
  for (int i = 0; i < 4; ++i) mouse.console.Wheel(1, 60, 20);
  EXPECT_EQ(mouse.Run(), -1);
  EXPECT_EQ(mouse.parts.conversion.selected_item, 24);
  EXPECT_EQ(mouse.parts.conversion.first_shown, 18);
}

TEST_F(Conversion, TypicalUseTypesAValueThenAnOperation) {
  pending = {kDown, kDown};
  Open("LEN", "12\r*3\r");
  EXPECT_EQ(app.parts.conversion.input_text, "36");
  EXPECT_EQ(c.Text(5, 39, 52), " 36           ");
  EXPECT_EQ(Value(c, 1), Cell(" .036"));
  EXPECT_EQ(Value(c, 2), Cell(" 3.6"));
  EXPECT_EQ(Value(c, 4), Cell(" .000036"));
  EXPECT_EQ(c.Text(1, 70, 80), "- KELDRAN  ");
}

TEST_F(Conversion, ValuesAreRoundedOnce) {
  // 1E7 / 3 = 3333333.33 is rounded to a single once, where it is drawn.
  Open("THI");
  EXPECT_EQ(Value(c, 2), Cell(" 3333333"));
  struct Case {
    const char* word;
    const char* keys;
    int item;
    const char* shown;
  } cases[] = {
      {"RODS", "c", 2, " 960"},  // 1 league is 960 rods, not 960.0001
      {"RODS", "b", 1, " 5.0292"},
  };
  for (const Case& k : cases) {
    AppFixture fixture;
    fixture.WriteUnits(kUnits);
    fixture.console.set_command_tail(k.word);
    fixture.console.Key("\r");
    fixture.console.Type(k.keys);
    EXPECT_EQ(fixture.Run(), -1);
    EXPECT_EQ(Value(fixture.console, k.item), Cell(k.shown)) << k.word << " " << k.keys;
  }
}

// 1234 km: the metres and the selected km in the short form, with commas, always as the
// scientific pattern, then the short form again.
TEST_F(Conversion, AltFCyclesTheFormats) {
  pending = {kEnd};  // km
  Open("LEN", "1234\r");
  EXPECT_EQ(Value(c, 1), Cell(" 1234000"));
  struct Case {
    int presses;
    const char* metres;
    const char* kilometres;  // the selected cell, 14 columns
  } cases[] = {
      {1, " 1,234,000", " 1,234        "},
      {2, " 1.234000E+06", " 1.234000E+03 "},
      {3, " 1234000", " 1234         "},
  };
  for (const Case& k : cases) {
    AppFixture run;
    run.WriteUnits(kUnits);
    run.console.set_command_tail("LEN");
    run.console.Key("\r");
    run.console.Key(kEnd);
    run.console.Type("1234\r");
    for (int i = 0; i < k.presses; ++i) run.console.Key(kAltF);
    EXPECT_EQ(run.Run(), -1);
    EXPECT_EQ(Value(run.console, 1), Cell(k.metres)) << k.presses;
    EXPECT_EQ(run.console.Text(6, 39, 52), k.kilometres) << k.presses;
  }
}

TEST_F(Conversion, AltIShowsTheReciprocalsWithItsMarker) {
  pending = {kEnd, kAltI};  // km, then Alt+I
  Open("LEN");
  EXPECT_EQ(c.Text(1, 72, 80), "<INVERSE>");
  EXPECT_EQ(c.AttrAt(1, 72), 0x80 | 0x70 | 14);  // blinking 14 on 7
  EXPECT_EQ(Value(c, 1), Cell(" .001"));         // one metre is .001 of the selected km
  EXPECT_EQ(Value(c, 2), Cell(" .00001"));
  EXPECT_EQ(c.AttrAt(6, 39), 0x7E);  // the selected row on 7
}

TEST_F(Conversion, AnyKeyAfterAltIRestoresTheTitle) {
  pending = {kAltI, kDown};
  Open("LEN");
  EXPECT_EQ(c.Text(1, 72, 80), "KELDRAN  ");
  EXPECT_EQ(c.AttrAt(1, 72), 0x1E);
  EXPECT_EQ(Value(c, 1), Cell(" .01"));
}

// Alt+C puts the selected row's value, as the cell shows it and without blanks, into the
// clipboard; "<COPIED> " stands where "<INVERSE>" does until the next key, and the rows
// keep what they show. Where the row shows no value, nothing is copied, the tone sounds and
// its word stands there instead.
TEST(CopyValue, AltCCopiesTheSelectedValueAsShown) {
  struct Case {
    const char* name;
    std::string grid_key;  // the category the grid opens
    std::vector<std::string> keys;
    std::vector<std::string> copied;
    int row;                // a row that shows the same after Alt+C as before
    std::string row_shows;  // its columns 37..62
  };
  const Case cases[] = {
      {"typed", "l", {"12\r", kAltC}, {"12"}, 3, "A  12            m (metre"},
      {"read in the unit selected, with commas",
       "l",
       {kAltF, "1234567\r", kDown, kAltC},
       {"1,234,567"},
       3,
       "A  1,234.567     m (metre"},
      {"scientific", "l", {kAltF, kAltF, kAltC}, {"1.000000E+00"}, 3, "A  1.000000E+00  m (metre"},
      {"number base digits", "n", {"DFF\r", kAltC}, {"FF"}, 6, "D                      FF"},
      {"number base before a value", "n", {kAltC}, {}, 3, "A                        "},
      {"temperature", "t", {"B-40\r", kAltC}, {"-40"}, 3, "A       233.15           "},
      {"temperature formulas", "t", {kAltC}, {}, 3, "A           K            "},
      {"world time", "w", {"S", kAltC}, {"23:15"}, 21, "S   23:15   New Zealand  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::BuiltinScreen screen(c.grid_key, c.keys);
    screen.console.set_clock("2026-01-01 14:15:00");  // 23:15 in zone 1
    screen.RunToEnd();
    EXPECT_EQ(screen.console.copied(), c.copied);
    EXPECT_EQ(screen.ErrorTones(), c.copied.empty() ? 1 : 0);
    EXPECT_EQ(screen.console.Text(1, 70, 80), c.copied.empty() ? "<NO VALUE> " : "- <COPIED> ");
    if (!c.copied.empty()) {
      EXPECT_EQ(screen.console.AttrAt(1, 72), 0x80 | 0x70 | 14);  // blinking 14 on 7
    }
    EXPECT_EQ(screen.console.Text(c.row, 37, 61), c.row_shows);
  }
}

// While the copy's mark stands, a row's letter copies that row's value as shown instead of
// selecting it, and the mark stands again; the typed value and the selection stay. Any
// other key ends it, and a letter selects again.
TEST(CopyValue, ARowsLetterCopiesThatRowWhileTheMarkStands) {
  struct Case {
    const char* name;
    std::string grid_key;
    std::vector<std::string> keys;
    std::vector<std::string> copied;
    int selected;
    std::string title_end;  // columns 72..80
  };
  const Case cases[] = {
      {"another row", "l", {"12\r", kAltC, "b"}, {"12", "12000"}, 1, "<COPIED> "},
      {"row after row", "l", {"12\r", kAltC, "B", "A"}, {"12", "12000", "12"}, 1, "<COPIED> "},
      {"a letter past the rows", "l", {"12\r", kAltC, "C"}, {"12"}, 1, "KELDRAN  "},
      {"after another key", "l", {"12\r", kAltC, kDown, "A"}, {"12"}, 1, "KELDRAN  "},
      {"the hexadecimal row's letters",
       "n",
       {"DFF\r", kAltC, "A"},
       {"FF", "11111111"},
       4,
       "<COPIED> "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::BuiltinScreen screen(c.grid_key, c.keys);
    screen.RunToEnd();
    EXPECT_EQ(screen.console.copied(), c.copied);
    EXPECT_EQ(screen.parts.conversion.selected_item, c.selected);
    EXPECT_EQ(screen.console.Text(1, 72, 80), c.title_end);
  }
}

// On a panel scrolled down, a row's letter copies the unit shown on that row.
TEST(CopyValue, ARowsLetterOnAScrolledPanel) {
  std::string units = "*  Length\r\n";
  for (int i = 1; i <= 30; ++i) units += std::to_string(i) + " u" + std::to_string(i) + "\r\n";
  testing::BuiltinScreen screen("l", {kEnd, "5\r", kAltC, "A"});
  screen.WriteUnits(units + "*\r\n");
  screen.RunToEnd();
  EXPECT_EQ(screen.parts.conversion.first_shown, 8);
  EXPECT_EQ(screen.console.copied(), (std::vector<std::string>{"5", "1.333333"}));
  EXPECT_EQ(screen.parts.conversion.selected_item, 30);
}

// Where the terminal is not known to take the clipboard, the mark says only that the
// copy was sent.
TEST(CopyValue, SentWhereTheTerminalIsNotKnownToTakeIt) {
  testing::BuiltinScreen screen("l", {"12\r", kAltC});
  screen.console.set_clipboard_known(false);
  screen.RunToEnd();
  EXPECT_EQ(screen.console.copied(), std::vector<std::string>{"12"});
  EXPECT_EQ(screen.console.Text(1, 72, 80), "<SENT>   ");
}

TEST(CopyValue, TheNextKeyRestoresTheTitle) {
  testing::BuiltinScreen screen("l", {"12\r", kAltC, kDown});
  screen.RunToEnd();
  EXPECT_EQ(screen.console.copied(), std::vector<std::string>{"12"});
  EXPECT_EQ(screen.console.Text(1, 72, 80), "KELDRAN  ");
  EXPECT_EQ(screen.console.AttrAt(1, 72), 0x1E);
}

TEST_F(Conversion, TypedValueBeyondASingleBeepsAndReopensInput) {
  Open("HUGE", "1E39\r");
  ASSERT_FALSE(c.tones().empty());
  EXPECT_EQ(c.tones().back().hertz, 200);
  EXPECT_EQ(c.tones().back().ticks, 5);
  // Input mode again on the same row, with the start key "1" in the field.
  EXPECT_TRUE(c.screen().cursor_visible());
  EXPECT_EQ(c.Text(3, 40, 40), "1");
}

// Queues the keys and clicks of a walk through the screens.
using Script = std::function<void(ScriptConsole&)>;

// Runs the walk on the program started with `word` and returns it stopped where the script
// ends, as the user sees it. The same walk with Esc pressed `escapes` times more must end
// the program from the grid, with its closing line: nothing traps the user on the way.
std::unique_ptr<AppFixture> Walk(const std::string& word, const Script& script, int escapes) {
  auto start = [&](int esc) {
    auto app = std::make_unique<AppFixture>();
    app->WriteUnits(kUnits);
    app->console.set_command_tail(word);
    script(app->console);
    for (int i = 0; i < esc; ++i) app->console.Key("\x1b");
    return app;
  };
  {
    std::unique_ptr<AppFixture> left = start(escapes);
    EXPECT_EQ(left->Run(), 0) << "Esc did not lead out through the grid";
    EXPECT_NE(left->console.RowText(3).find("Terminate !!"), std::string::npos);
  }
  std::unique_ptr<AppFixture> stopped = start(0);
  EXPECT_EQ(stopped->Run(), -1);
  return stopped;
}

int ErrorTones(const ScriptConsole& console) {
  int count = 0;
  for (const Tone& tone : console.tones()) count += tone.hertz == 200 && tone.ticks == 5;
  return count;
}

bool ShowsCharacterOne(const ScriptConsole& console) {
  for (int row = 1; row <= 25; ++row)
    if (console.RowText(row).find('\x01') != std::string::npos) return true;
  return false;
}

// A text the screen shows at (row, first column .. last column).
struct Shown {
  int row, first, last;
  std::string text;
};

// A walk past a value or a ratio that a single cannot hold, and what the user sees at its
// end: the texts, the error tones, whether a cell is open, what was typed, the report's
// lines. Walk checks that Esc still leads out of each.
struct TrapCase {
  std::string name;
  std::string word;
  Script script;
  int escapes;  // from the end of the walk to the grid's closing line
  std::vector<Shown> shown;
  int error_tones = 0;
  bool cell_open = false;
  std::string typed = "";                      // the input text kept, where the walk typed one
  std::vector<std::string> report_lines = {};  // lines VARKO.OUT must hold
  int category = 0;                            // the current category, where it matters
  int selected_item = 0;                       // the selected unit, where it matters
  int cursor_col = 0;                          // the open cell's cursor, where it matters
};

Shown ValueOf(int item, const std::string& text) { return {item + 2, 39, 53, Cell(text)}; }

const Script kNoKeys = [](ScriptConsole&) {};
// The fixture's Time category, its sixth.
int TimeRow() { return FirstFileRow() + 5; }

// The Time fixture: 1 s is 1.85E43 Planck times, beyond a single; the HUGE one has a unit
// of 1E-30 of another.
std::vector<TrapCase> TrapCases() {
  const std::vector<Shown> time_preview = {
      {3, 37, 80, "A  1             s (second)                 "},
      {4, 37, 53, "B  1.666667E-02  "},
      {5, 37, 80, "C                tP (Planck time)           "}};
  return {
      // However the grid's highlight comes onto Time, the preview draws, tP blank.
      {"PreviewByWord", "TIME", kNoKeys, 1, time_preview, 0, false, "", {}, TimeRow()},
      {"PreviewByArrows",
       "",
       [](ScriptConsole& c) {
         for (int i = 1; i < TimeRow(); ++i) c.Key(kDown);
       },
       1,
       time_preview,
       0,
       false,
       "",
       {},
       TimeRow()},
      // From Length, the file's first: Thirds, then Time.
      {"PreviewBySpeedSearch",
       "LEN",
       [](ScriptConsole& c) { c.Type("tt"); },
       1,
       time_preview,
       0,
       false,
       "",
       {},
       TimeRow()},
      {"PreviewByClick",
       "",
       [](ScriptConsole& c) { c.Mouse(1, 5, TimeRow() + 2); },
       1,
       time_preview,
       0,
       false,
       "",
       {},
       TimeRow()},
      // Opened, then tP selected and s clicked again (key code 1).
      {"ConversionScreenOfARatio",
       "TIME",
       [](ScriptConsole& c) {
         c.Key("\r");
         c.Type("c");
         c.Mouse(0, 60, 3);  // the poll of the pass that takes "c"
         c.Mouse(1, 60, 3);
       },
       2,
       {ValueOf(2, " 1.666667E-02"), ValueOf(3, "")},
       0,
       false,
       "",
       {},
       0,
       1},
      // A value that converts, then a letter selects the unit in which it no longer does for
      // another: that cell is blank.
      {"LetterAfterAValueThatConverts",
       "HUGE",
       [](ScriptConsole& c) {
         c.Key("\r");
         c.Type("b1E10\ra");  // 1E10 big is 1E-20 small; then 1E10 small
       },
       2,
       {{3, 39, 52, " 1E+10        "}, ValueOf(2, "")}},
      {"OperationWhoseConversionIsBeyond",
       "HUGE",
       [](ScriptConsole& c) { c.Type("\r1E5\r*1E9\r"); },
       2,
       {{3, 39, 52, " 1E+14        "}, ValueOf(2, "")}},
      // An operation whose result is itself beyond a single: the tone and its word over
      // "<CALCULATE>" until the next key, the cell reopens with the operator; Esc there gives back
      // the value that last converted, and a
      // second Esc leaves the screen.
      {"OperationResultBeyond",
       "HUGE",
       [](ScriptConsole& c) { c.Type("\r1E5\r*1E40\r"); },
       3,
       {{3, 40, 41, std::string("*\0", 2)}, {1, 70, 80, "<OVERFLOW> "}},
       1,
       true,
       "",
       {},
       0,
       0,
       41},
      {"OperationResultBeyondThenEsc",
       "HUGE",
       [](ScriptConsole& c) {
         c.Type("\r1E5\r*1E40\r");
         c.Key("\x1b");
       },
       2,
       {{3, 39, 52, " 100000       "}, ValueOf(2, " 1E+35"), {1, 70, 80, "- KELDRAN  "}},
       1,
       false,
       "1E5"},
      // A reopened cell takes a value that converts.
      {"ReopenedCellTakesAGoodValue",
       "HUGE",
       [](ScriptConsole& c) { c.Type("\r1E39\rE2\r"); },
       2,
       {ValueOf(2, " 1E+32")},
       1,
       false,
       "1E2"},
      // How many of a row's unit make one of the column's: no single holds 5.39E-44 s per
      // tP or 1.85E43 tP per s with its 7 digits.
      {"ReportOfARatio",
       "TIME",
       [](ScriptConsole& c) { c.Key(kAltP); },
       1,
       {},
       0,
       false,
       "",
       {"s (second)                   |   1              60" + std::string(10 + 2 + 13, ' ') +
            "\r\n",
        "tP (Planck time)             |                                 1  "}},
  };
}

class NothingTraps : public ::testing::TestWithParam<TrapCase> {};

TEST_P(NothingTraps, TheUserSeesTheWalkEndAndCanLeave) {
  const TrapCase& t = GetParam();
  std::unique_ptr<AppFixture> app = Walk(t.word, t.script, t.escapes);
  const ScriptConsole& c = app->console;
  for (const Shown& shown : t.shown) {
    EXPECT_EQ(c.Text(shown.row, shown.first, shown.last), shown.text) << "row " << shown.row;
  }
  EXPECT_EQ(ErrorTones(c), t.error_tones);
  EXPECT_EQ(c.screen().cursor_visible(), t.cell_open);
  if (!t.cell_open) {
    EXPECT_FALSE(ShowsCharacterOne(c));
  }
  if (!t.typed.empty()) {
    EXPECT_EQ(app->parts.conversion.input_text, t.typed);
  }
  if (t.category != 0) {
    EXPECT_EQ(app->parts.selection.current_category, t.category);
  }
  if (t.selected_item != 0) {
    EXPECT_EQ(app->parts.conversion.selected_item, t.selected_item);
  }
  if (t.cursor_col != 0) {
    EXPECT_EQ(c.screen().col(), t.cursor_col);
  }
  if (!t.report_lines.empty()) {
    const std::string report = app->dir.Read("VARKO.OUT");
    for (const std::string& line : t.report_lines)
      EXPECT_NE(report.find(line), std::string::npos) << report;
  }
}

INSTANTIATE_TEST_SUITE_P(Walks, NothingTraps, ::testing::ValuesIn(TrapCases()),
                         testing::CaseName());

TEST_F(Conversion, UnitWithFactorZeroShowsBlankAndRefusesInput) {
  pending = {kDown, "\r"};
  Open("ODD");
  EXPECT_EQ(c.Text(4, 39, 52), " 1            ");  // the typed text stays
  EXPECT_EQ(Value(c, 1), Cell(""));                // nothing converts from a zero factor
  EXPECT_EQ(Value(c, 3), Cell(""));
  EXPECT_EQ(c.tones().size(), 2u);  // selecting it, and Enter on it
  EXPECT_FALSE(c.screen().cursor_visible());
}

TEST_F(Conversion, PreviewOfAZeroFactorIsBlank) {
  app.WriteUnits(kUnits);
  app.console.set_command_tail("ODD");
  EXPECT_EQ(app.Run(), -1);
  EXPECT_EQ(Value(c, 2), Cell(""));
  EXPECT_EQ(Value(c, 3), Cell(" 2"));
}

TEST_F(Conversion, EmptyCategoryOpensAndLeaves) {
  app.WriteUnits(kUnits);
  app.console.set_command_tail("EMP");
  app.console.Type("\r5\r");
  app.console.Key(kLeft);  // Left leaves
  app.console.Key("\x1b");
  EXPECT_EQ(app.Run(), 0);
}

TEST_F(Conversion, MouseOnAnItemOpensWithItSelected) {
  app.WriteUnits(kUnits);
  app.console.set_command_tail("LEN");
  app.console.Mouse(1, 60, 5);  // the third item of the preview
  EXPECT_EQ(app.Run(), -1);
  EXPECT_EQ(app.parts.conversion.selected_item, 3);
  EXPECT_EQ(c.AttrAt(5, 39), 0x4E);
}

TEST_F(Conversion, ClickOnTheGridLeavesAndOnViewTablesMakesItCurrent) {
  app.WriteUnits(kUnits);
  app.console.set_command_tail("LEN");
  app.console.Key("\r");
  app.console.Mouse(1, 5, 3);
  EXPECT_EQ(app.Run(), -1);
  EXPECT_EQ(app.parts.selection.current_category, 1);
  EXPECT_EQ(c.AttrAt(3, 1), 0x4E);                // View Tables highlighted
  EXPECT_EQ(c.AttrAt(FirstFileRow() + 2, 1), 3);  // Length no longer
}

// Every pair of units of the shipped data at value 1, as the conversion screen draws it:
// the conversion in double, rounded once to 7 digits (not 1 / f(s) rounded first, which
// showed 1 league as 960.0001 rods, nor through a single, which showed 1 km as 49.70969
// chains), or a blank cell where a single cannot hold it.
TEST(ShippedUnits, EveryPairAtOneIsTheRatioRoundedOnce) {
  const ShippedCatalog& shipped = Shipped();
  int pairs = 0;
  FileKind kind;
  for (int category = shipped.catalog.first_file_category; category <= shipped.last; ++category) {
    const int count = shipped.catalog.UnitCount(category);
    for (int s = 1; s <= count; ++s) {
      Settings settings;
      Selection selection;
      selection.current_category = category;
      MouseState mouse;
      ConversionState state;
      ScriptConsole console;
      console.Key(std::string(1, static_cast<char>('A' + s - 1)));
      const auto screen =
          RunConversionScreen(console, kind, shipped.catalog, settings, selection, state, "");
      EXPECT_THROW(RunScreens(console, settings.colors, mouse, *screen), ScriptEnd);
      const Unit& from = shipped.catalog.UnitOf(category, s);
      for (int i = 1; i <= count; ++i) {
        if (i == s) continue;
        const Unit& to = shipped.catalog.UnitOf(category, i);
        // The number the cell shows is the ratio to seven significant digits.
        const double ratio = ConvertedValue(1, from, to, false);
        const std::string cell = Value(console, i);
        const std::string shown = cell.substr(0, cell.find_last_not_of(' ') + 1);
        if (!FitsSingle(ratio)) {
          EXPECT_EQ(shown, "") << "1 " << from.name << " in " << to.name;
          continue;
        }
        char* end = nullptr;
        const double read = std::strtod(shown.c_str(), &end);
        EXPECT_TRUE(!shown.empty() && *end == '\0') << "[" << cell << "] is no number";
        const std::string mantissa = shown.substr(0, shown.find('E'));
        const size_t first = mantissa.find_first_of("123456789");
        int digits = 0;
        for (size_t k = first; k < mantissa.size(); ++k) digits += mantissa[k] != '.';
        EXPECT_LE(digits, 7) << "[" << cell << "]";
        // A tie (.06273437|5) may be a few ulps below in the double and go up, as the exact
        // value does.
        const double half_step = 0.5 * std::pow(10.0, std::floor(std::log10(ratio)) - 6);
        const double ulps = 4 * (std::nextafter(ratio, HUGE_VAL) - ratio);
        EXPECT_LE(std::fabs(read - ratio), half_step * (1 + 1e-9) + ulps)
            << "1 " << from.name << " in " << to.name << ": [" << cell << "]";
        ++pairs;
      }
    }
  }
  EXPECT_GT(pairs, 1000);
}

// The cell editor reads no mouse: a click made while it is open is dropped, and the value
// typed is taken by the Enter after it.
TEST_F(Conversion, ClickWhileTypingIsDropped) {
  app.WriteUnits(kUnits);
  app.console.set_command_tail("LEN");
  app.console.Key("\r");
  app.console.Key("5");
  app.console.Mouse(1, 60, 5);  // item C
  app.console.Key("\r");
  EXPECT_EQ(app.Run(), -1);
  EXPECT_EQ(app.parts.conversion.selected_item, 1);
  EXPECT_EQ(app.parts.conversion.input_text, "5");
  EXPECT_EQ(Value(c, 3), Cell(" 5000"));
}

TEST_F(Conversion, WheelMovesTheSelection) {
  struct Case {
    std::vector<int> notches;
    int selected;
  };
  const Case cases[] = {{{1, 1, -1}, 2}, {{-1}, 4}, {{1, 1, 1, 1}, 1}};
  for (const Case& w : cases) {
    AppFixture run;
    run.WriteUnits(kUnits);
    run.console.set_command_tail("LEN");
    run.console.Key("\r");
    run.console.Type("3\r");  // opened, then 3 typed into metres
    for (int notch : w.notches) run.console.Wheel(notch, 60, 20);
    EXPECT_EQ(run.Run(), -1);
    EXPECT_EQ(run.parts.conversion.selected_item, w.selected);
    EXPECT_EQ(run.parts.conversion.input_text, "3") << "the typed value stays";
  }
}

constexpr char kFuel[] =
    "*  Fuel\n"
    "1 L/100km (per 100 km)\n"
    "/235.21458333333334 mpg (US)\n"
    "/100 km/L (per litre)\n"
    "0.01 L/km (per km)\n"
    "*\n";

// Distance per volume beside volume per distance: each way, in every view, and 0 where
// the other side has no value (a blank cell).
TEST(ReciprocalUnits, ConvertInEveryView) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;  // after the category is opened
    std::vector<std::string> values;
  };
  const Case cases[] = {
      {"30 mpg", {"B30\r"}, {" 7.840486", " 30", " 12.75431", " 7.840486E-02  "}},
      {"7 L/100km", {"A7\r"}, {" 7", " 33.60208", " 14.28571", " .07"}},
      {"commas", {kAltF, "A.1\r"}, {" .1", " 2,352.146", " 1,000", " .001"}},
      {"scientific",
       {kAltF, kAltF, "B30\r"},
       {" 7.840486E+00  ", " 3.000000E+01 ", " 1.275431E+01  ", " 7.840486E-02  "}},
      {"reciprocal view", {"B", kAltI}, {" 235.2146", " 1", " 2.352146", " 2.352146"}},
      {"0 L/100km", {"A0\r"}, {" 0", "", "", " 0"}},
      {"0 mpg", {"B0\r"}, {"", " 0", " 0", ""}},
      {"negative", {"C", "\r-20\r"}, {"-5", "-47.04292", "-20", "-.05"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    AppFixture app;
    app.WriteUnits(kFuel);
    app.console.set_command_tail("FUEL");
    app.console.Key("\r");
    for (const std::string& key : k.keys) {
      if (key[0] == '\0') {
        app.console.Key(key);
      } else {
        app.console.Type(key);
      }
    }
    EXPECT_EQ(app.Run(), -1);
    EXPECT_EQ(app.console.tones().size(), 0u);
    for (int item = 1; item <= 4; ++item) {
      std::string expected = k.values[item - 1];
      expected.resize(item == app.parts.conversion.selected_item ? 14 : 15, ' ');
      EXPECT_EQ(app.console.Text(item + 2, 39, 39 + static_cast<int>(expected.size()) - 1),
                expected)
          << "row " << item;
    }
  }
}

TEST(ReciprocalUnits, ReportConvertsOneOfEachColumn) {
  AppFixture app;
  app.WriteUnits(kFuel);
  app.console.set_command_tail("FUEL");
  app.console.Key(kAltP);
  app.console.Key("\x1b");
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(app.dir.Read("VARKO.OUT"),
            "\r\n"
            "<< Fuel >>                       L/100km (per 1 mpg (US)       km/L (per litr "
            "L/km (per km)  \r\n" +
                std::string(93, '-') +
                "\r\n"
                "L/100km (per 100 km)         |   1              235.2146       100            "
                "100         \r\n"
                "mpg (US)                     |   235.2146       1              2.352146       "
                "2.352146    \r\n"
                "km/L (per litre)             |   100            .4251437       1              "
                "1           \r\n"
                "L/km (per km)                |   .01            2.352146       1              "
                "1           \r\n"
                "\r\n");
}

constexpr char kReport[] =
    "\r\n"
    "<< Length >>                     m              km             \r\n"
    "---------------------------------------------------------------\r\n"
    "m                            |   1              1000        \r\n"
    "km                           |   .001           1           \r\n"
    "\r\n";

TEST(UnitReport, AltPAppendsTheTableExactly) {
  AppFixture app;
  app.WriteUnits("*  Length\n1 m\n.001 km\n*\n");
  app.console.set_command_tail("LEN");
  app.console.Key(kAltP);
  app.console.Key(kAltP);
  app.console.Key("\x1b");
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(app.dir.Read("VARKO.OUT"), std::string(kReport) + kReport);
}

TEST(UnitReport, UnwritableFileBeepsAndGoesOn) {
  AppFixture app;
  app.WriteUnits("*  Length\n1 m\n.001 km\n*\n");
  std::filesystem::create_directory(app.dir.File("VARKO.OUT"));
  app.console.set_command_tail("LEN");
  app.console.Key(kAltP);
  app.console.Key(kDown);
  app.console.Key("\x1b");
  EXPECT_EQ(app.Run(), 0);
  ASSERT_EQ(app.console.tones().size(), 1u);
  EXPECT_EQ(app.parts.selection.current_category, 1);  // the grid went on: Down wrapped to 1
}

TEST(UnitReport, BuiltInCategoriesWriteNothing) {
  AppFixture app;
  app.WriteUnits("*  Length\n1 m\n*\n");
  app.console.set_command_tail("TEMP");
  app.console.Key(kAltP);
  app.console.Key("\x1b");
  EXPECT_EQ(app.Run(), 0);
  EXPECT_FALSE(std::filesystem::exists(app.dir.File("VARKO.OUT")));
}

// The screen's step alone: one event handed to Handle, with no terminal and no program
// around it, and the model looked at after. Length's four units, item 1 selected.
struct PanelCase {
  const char* name;
  std::string key;  // empty for a pass that brought the mouse
  MouseEvent mouse;
  Next step;
  int selected;
  ConversionExit exit = ConversionExit::kToGrid;
  const char* mark = "";  // what stands over the maker's name then
};

void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class PanelHandle : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PanelHandle, OneEventOneStep) {
  const PanelCase& c = GetParam();
  UnitCatalog catalog;
  catalog.categories[5].name = "Length           ";
  catalog.categories[5].units = {{" m (metre)", 1}, {" cm", 100}, {" mm", 1000}, {" km", 0.001}};
  catalog.last_category = 5;
  Settings settings;
  ConversionState state;
  state.input_text = "1";
  state.selected_item = 1;
  ScriptConsole console;
  FileKind kind;
  ConversionScreen screen(console, kind, {catalog, 5, settings}, settings, state, "");
  screen.BeginPass();
  state.input_text = "7";  // as if typed before

  const Outcome outcome = screen.Handle({c.key, c.mouse});
  EXPECT_EQ(outcome.next, c.step);
  EXPECT_EQ(state.selected_item, c.selected);
  EXPECT_EQ(screen.exit(), c.exit);
  // A click on an item takes the value 1 with it; nothing else the step does types.
  EXPECT_EQ(state.input_text,
            c.name == std::string("Click on an item") || c.key == kAltI ? "1" : "7");
  EXPECT_EQ(outcome.mark, c.mark);
}

// The click that opened the screen is handed to it: its first pass selects that item, and
// no later pass looks at the mouse again for it.
TEST(PanelOpening, TheOpeningClickSelectsInTheFirstPassOnly) {
  UnitCatalog catalog;
  catalog.categories[5].name = "Length           ";
  catalog.categories[5].units = {{" m (metre)", 1}, {" cm", 100}, {" mm", 1000}, {" km", 0.001}};
  Settings settings;
  ConversionState state;
  state.selected_item = 1;
  // The pointer rests on item 3: a pass that gives a key does not click there.
  const MouseEvent pointer = PointerAt(50, 5);
  ScriptConsole console;
  FileKind kind;
  ConversionScreen screen(console, kind, {catalog, 5, settings}, settings, state, "", 2);
  screen.BeginPass();
  EXPECT_EQ(state.selected_item, 2);
  EXPECT_EQ(screen.Handle({kDown, pointer}).next, Next::kStay);
  screen.BeginPass();
  EXPECT_EQ(state.selected_item, 3);
  EXPECT_EQ(screen.Handle({kDown, pointer}).next, Next::kStay);
  screen.BeginPass();
  EXPECT_EQ(state.selected_item, 4);
}

constexpr MouseEvent kNoMouse = PointerAt(70, 20);

INSTANTIATE_TEST_SUITE_P(
    Table, PanelHandle,
    ::testing::Values(
        PanelCase{"Down", kDown, kNoMouse, Next::kStay, 2},
        PanelCase{"Up wraps to the last", kUp, kNoMouse, Next::kStay, 4},
        PanelCase{"End", kEnd, kNoMouse, Next::kStay, 4},
        PanelCase{"PgUp", kPgUp, kNoMouse, Next::kStay, 1},
        PanelCase{"Lower case letter selects", "c", kNoMouse, Next::kStay, 3},
        PanelCase{"Letter past the items", "e", kNoMouse, Next::kStay, 1},
        PanelCase{"Esc leaves", "\x1b", kNoMouse, Next::kClose, 1},
        PanelCase{"Left leaves", kLeft, kNoMouse, Next::kClose, 1},
        PanelCase{"Alt I marks the inverse", kAltI, kNoMouse, Next::kStay, 1,
                  ConversionExit::kToGrid, "<INVERSE>"},
        PanelCase{"Click on the grid leaves", "", Press(MouseButton::kLeft, 5, 8), Next::kClose, 1},
        PanelCase{"Click on View Tables", "", Press(MouseButton::kLeft, 5, 3), Next::kClose, 1,
                  ConversionExit::kToViewTablesCell},
        PanelCase{"Click on an item", "", Press(MouseButton::kLeft, 50, 5), Next::kStay, 3},
        PanelCase{"Click below the items", "", Press(MouseButton::kLeft, 50, 7), Next::kWait, 1},
        PanelCase{"Right button on an item", "", Press(MouseButton::kRight, 50, 5), Next::kWait, 1},
        PanelCase{"Wheel down", "", WheelAt(1, 60, 20), Next::kStay, 2},
        PanelCase{"Wheel up with the left button on the divider", "",
                  Press(MouseButton::kLeft, 36, 8, -1), Next::kStay, 4},
        PanelCase{"Nothing", "", kNoMouse, Next::kWait, 1}),
    testing::CaseName());

}  // namespace
}  // namespace varko
