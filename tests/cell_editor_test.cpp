/*
 * Drives the line editor and the cell editor with scripted keys on a console that has no terminal,
 * then checks the field's cells, colours, cursor, tones and the resulting value. Keys are queued
 * before the edit starts, since RunScreens reads them until the editor closes. A script without a
 * closing key ends in ScriptEnd, which leaves the console as it stood in the middle of the edit,
 * and several tests use this to look at an open field. The cell tests get their request from
 * RequestFor, which asks the category's kind for it and fixes the clock.
 */
#include "input/cell_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "builtin/number_base.h"
#include "builtin/temperature.h"
#include "builtin/world_time.h"
#include "console/run_error.h"
#include "console/script_console.h"
#include "convert/file_kind.h"
#include "input/key_codes.h"
#include "input/screen_stack.h"
#include "key_strings.h"
#include "shared/color_scheme.h"

namespace varko {
namespace {

using testing::kBackspace;
using testing::kCtrlC;
using testing::kCtrlEnd;
using testing::kCtrlHome;
using testing::kCtrlY;
using testing::kDel;
using testing::kEnd;
using testing::kEnter;
using testing::kEsc;
using testing::kF1;
using testing::kHome;
using testing::kIns;
using testing::kLeft;
using testing::kRight;
using testing::QueueKeys;

// The line editor alone on a stack of screens, as the cell editor runs it.
class LineScreen : public InteractiveScreen {
 public:
  LineScreen(Console& console, int row, int col, int length, std::string_view initial,
             std::string_view allowed)
      : line_(console, row, col, length, initial, allowed) {}
  // Puts the cursor at the edit position at the start of a pass, so that it follows what the key
  // before did.
  void BeginPass() override { line_.PlaceCursor(); }
  bool ReadsMouse() const override { return false; }
  Outcome Handle(const ScreenEvent& event) override {
    // A pass can come without a key; waiting here keeps an empty string away from KeyCodeOf.
    if (event.key.empty()) return Outcome::Wait();
    // Take answers true for a key that ends the edit, which closes the screen and lets RunScreens
    // return.
    return line_.Take(KeyCodeOf(event.key)) ? Outcome::Close() : Outcome::Stay();
  }
  const LineEdit& line() const { return line_; }

 private:
  LineEdit line_;
};

// Reads the text from the screen after the loop has returned. When the keys run out first,
// ScriptEnd passes through and there is no result, so a caller that expects it can check the
// console only.
std::string EditLineToItsEnd(Console& console, int row, int col, int length,
                             std::string_view initial, std::string_view allowed) {
  LineScreen screen(console, row, col, length, initial, allowed);
  MouseState mouse;
  RunScreens(console, MakeColorScheme(true), mouse, screen);
  return screen.line().text();
}

// The cell editor on a stack of its own, then what it made of the text.
bool EditCellToItsEnd(Console& console, const ColorScheme& colors, const CellRequest& request,
                      std::string& value_text) {
  CellEditor editor(console, colors, request, value_text);
  MouseState mouse;
  RunScreens(console, colors, mouse, editor);
  // Finish writes the new value and tells whether one was taken. Until then value_text holds the
  // old value, which the tests of failed and unfinished edits rely on. A RunError passes through
  // this function to the test.
  return editor.Finish(value_text);
}

// Characters of row `row` from `col` on, with the empty character 0 shown as '_'.
std::string Cells(const ScriptConsole& console, int row, int col, int count) {
  // Text takes its last column inclusively, hence the - 1: 7 cells from column 41 are columns 41
  // to 47.
  std::string text = console.Text(row, col, col + count - 1);
  for (char& ch : text)
    if (ch == '\0') ch = '_';
  return text;
}

// One run of the line editor on a field of six cells. `field` and `result` differ on purpose:
// empty cells between characters come back as spaces and those at the end are dropped, so "1__2__"
// gives "1  2", and after Esc the field still shows the typed text while the result is the initial
// one.
struct LineCase {
  const char* name;
  std::string initial;
  std::vector<std::string> keys;
  std::string field;   // the six cells afterwards
  std::string result;  // what EditLine returns
  // Counts from 1 to 6, with 1 on the field's first cell. After "12" it is 3, the next free cell;
  // with a full field it stays at 6.
  int cursor;          // position when the last key was read
  bool insert;         // the cursor shape then
  int beeps;
};

TEST(EditLineTest, EditingKeys) {
  // Some traces. "right into empties": 1 leaves the cursor at 2, two Rights take it to 4, 2 lands
  // there and the cursor ends at 5. "insert into full field": the 9 has no room and is dropped
  // without a tone. "overwrite at the end": the cursor still stands on the 6, so 9 replaces it.
  // "end twice": the first End goes behind the text, to 3, the second to the last cell, 6.
  // "refused characters": a, the space and the colon sound one tone each.
  const std::vector<LineCase> cases = {
      {"typing", "", {"12", kEnter}, "12____", "12", 3, true, 0},
      {"insert before", "", {"13", kLeft, "2", kEnter}, "123___", "123", 3, true, 0},
      {"insert into full field",
       "",
       {"123456", kHome, "9", kEnter},
       "123456",
       "123456",
       1,
       true,
       0},
      {"overwrite", "", {"123", kHome, kIns, "9", kEnter}, "923___", "923", 2, false, 0},
      {"overwrite at the end", "", {"123456", kIns, "9", kEnter}, "123459", "123459", 6, false, 0},
      {"ins twice", "", {kIns, kIns, "1", kEnter}, "1_____", "1", 2, true, 0},
      {"backspace", "", {"123", kLeft, kBackspace, kEnter}, "13____", "13", 2, true, 0},
      {"backspace at 1", "", {"12", kHome, kBackspace, kEnter}, "12____", "12", 1, true, 0},
      {"backspace own key", "7", {kBackspace, kEnter}, "______", "", 1, true, 0},
      {"del", "", {"123", kHome, kDel, kEnter}, "23____", "23", 1, true, 0},
      {"del past the text", "", {"12", kDel, kEnter}, "12____", "12", 3, true, 0},
      {"left clamps", "", {kLeft, kLeft, kEnter}, "______", "", 1, true, 0},
      {"right into empties", "", {"1", kRight, kRight, "2", kEnter}, "1__2__", "1  2", 5, true, 0},
      {"right clamps",
       "",
       {"1", kRight, kRight, kRight, kRight, kRight, kRight, kEnter},
       "1_____",
       "1",
       6,
       true,
       0},
      {"home", "", {"123", kHome, kEnter}, "123___", "123", 1, true, 0},
      {"end after text", "", {"12", kHome, kEnd, kEnter}, "12____", "12", 3, true, 0},
      {"end twice", "", {"12", kHome, kEnd, kEnd, kEnter}, "12____", "12", 6, true, 0},
      {"end on empty", "", {kEnd, kEnd, kEnd, kEnter}, "______", "", 1, true, 0},
      {"end on full", "", {"123456", kHome, kEnd, kEnter}, "123456", "123456", 6, true, 0},
      {"ctrl+y", "", {"123", kCtrlY, "4", kEnter}, "4_____", "4", 2, true, 0},
      {"ctrl+end", "", {"1234", kLeft, kLeft, kCtrlEnd, kEnter}, "12____", "12", 3, true, 0},
      {"ctrl+home",
       "",
       {"123456", kHome, kRight, kRight, kCtrlHome, kEnter},
       "3456__",
       "3456",
       1,
       true,
       0},
      {"ctrl+home at 1", "", {"12", kHome, kCtrlHome, kEnter}, "12____", "12", 1, true, 0},
      {"refused characters", "", {"1a2 :", kEnter}, "12____", "12", 3, true, 3},
      {"exponent letter in either case", "", {"1e5E", kEnter}, "1e5E__", "1e5E", 5, true, 0},
      {"other keys do nothing", "", {"1\t", kF1, "2", kEnter}, "12____", "12", 3, true, 0},
      {"initial placed unchecked", "x", {kEnter}, "x_____", "x", 2, true, 0},
      {"initial then typing", "5", {"12", kEnter}, "512___", "512", 4, true, 0},
      {"esc keeps the initial text", "5", {"12", kEsc}, "512___", "5", 4, true, 0},
      {"ctrl+c keeps the initial text", "", {"12", kCtrlC}, "12____", "", 3, true, 0},
  };
  constexpr int kRow = 5;
  constexpr int kCol = 41;
  // Foreground 14 on background 4, as set below for the field: 4 * 16 + 14 = 0x4E.
  constexpr uint8_t kFieldAttr = 0x4E;
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptConsole console;
    console.SetColor(14, 4);
    console.SetCursor(kRow, kCol);
    console.WriteText("xxxxxxZ");  // stale characters, and one cell past the field
    // The current colour now differs from the field's. An editor that wrote in the current colour
    // would leave 0x07 in the cells and fail the attribute loop.
    console.SetColor(7, 0);
    QueueKeys(console, c.keys);

    std::string result = EditLineToItsEnd(console, kRow, kCol, 6, c.initial, ".0123456789E+-*/^,");

    EXPECT_EQ(result, c.result);
    // The Z behind the field must survive, also when the text fills all six cells or shifts left
    // on a deletion.
    EXPECT_EQ(Cells(console, kRow, kCol, 7), c.field + "Z");
    for (int col = kCol; col <= kCol + 6; ++col) EXPECT_EQ(console.AttrAt(kRow, col), kFieldAttr);
    // The cursor is hidden when the edit ends but keeps its last place and shape, so both can
    // still be checked here.
    EXPECT_EQ(console.screen().col(), kCol + c.cursor - 1);
    EXPECT_EQ(console.screen().row(), kRow);
    EXPECT_EQ(console.screen().cursor_shape(),
              c.insert ? CursorShape::kHalfBlock : CursorShape::kUnderline);
    EXPECT_FALSE(console.screen().cursor_visible());
    EXPECT_FALSE(console.num_lock());
    // ASSERT leaves the whole test at a wrong count, so the cases after it are not run.
    ASSERT_EQ(console.tones().size(), static_cast<size_t>(c.beeps));
    for (const Tone& tone : console.tones()) {
      // A refused character gives a tone of one tick; the conversion screen's error tone has the
      // same pitch but five ticks.
      EXPECT_EQ(tone.hertz, 200);
      EXPECT_EQ(tone.ticks, 1);
    }
    // Nothing may be left over: a key still queued would mean that the edit ended before the last
    // key of the script.
    EXPECT_EQ(console.pending_events(), 0u);
  }
}

TEST(EditLineTest, CursorShownWhileEditing) {
  ScriptConsole console;
  console.Type("12");
  console.Key(kIns);
  // No key here ends the edit, so the script runs out with the field open. Two characters from
  // column 10 put the cursor on 12, and the single Ins has switched to overwriting, shown by the
  // underline.
  EXPECT_THROW(EditLineToItsEnd(console, 7, 10, 6, "", "0123456789"), ScriptEnd);
  EXPECT_TRUE(console.screen().cursor_visible());
  EXPECT_EQ(console.screen().cursor_shape(), CursorShape::kUnderline);
  EXPECT_EQ(console.screen().col(), 12);
}

// The cell of a category's item row as its kind asks for it (7: a file category); the
// world-time clock reads 10:15 in every zone row used here (zone 5, Sri Lanka, UTC + 5:30;
// no time zone database, so the standard offset).
CellRequest RequestFor(int category, int row, int16_t key) {
  // Static, so that whatever the request refers to in its kind is still there after the return;
  // the ConversionState below is a local and is gone by then.
  static FileKind file;
  static NumberBaseKind number_base;
  static TemperatureKind temperature;
  static WorldTimeKind world_time{nullptr};
  // Indexed by category number. Entries 0 and 1 have no kind and would be dereferenced as null, so
  // callers pass 2 or more; numbers from 5 on fall to the file kind.
  CategoryKind* kinds[] = {nullptr, nullptr, &number_base, &temperature, &world_time};
  CategoryKind& kind = category >= static_cast<int>(std::size(kinds)) ? file : *kinds[category];
  ConversionState state;
  // Item 1 stands on screen row 3, so world-time row 7 is item 5, the zone the expected 10:15
  // belongs to.
  state.selected_item = row - 2;
  CellRequest request = kind.InputRequest(state, key);
  // The clock reads 04:45 UTC when the edit ends, whatever console it ran on.
  const auto empty_value = request.empty_value;
  // Wraps the kind's own function and drops the clock it is given: 04:45 UTC plus 5:30 makes
  // 10:15. The capture is by value, because the original member is being replaced and the local
  // copy ends with this call.
  request.empty_value = [empty_value](ClockTime) {
    return empty_value(ScriptConsole::ClockAt("2026-01-01 04:45:00"));
  };
  return request;
}

struct AllowedCase {
  int category;
  int row;
  char ch;
  bool accepted;
};

TEST(EditCellTest, AllowedCharactersPerCategoryAndRow) {
  // In category 2 the row decides: 8 is refused on row 4 while 9 is taken on row 5, and row 5
  // takes e but not A. World time takes the colon but no point or minus, temperature the other way
  // round. The last case is a byte above 127, which is negative where char is signed.
  const std::vector<AllowedCase> cases = {
      {2, 3, '0', true},     {2, 3, '1', true},  {2, 3, '2', false}, {2, 3, 'E', false},
      {2, 4, '7', true},     {2, 4, '8', false}, {2, 5, '9', true},  {2, 5, 'e', true},
      {2, 5, ',', true},     {2, 5, '^', true},  {2, 5, '.', false}, {2, 5, 'A', false},
      {2, 6, 'F', true},     {2, 6, 'a', true},  {2, 6, 'G', false}, {2, 6, '-', false},
      {3, 4, '.', true},     {3, 4, '-', true},  {3, 4, ':', false}, {4, 9, ':', true},
      {4, 9, '5', true},     {4, 9, '.', false}, {4, 9, '-', false}, {7, 3, '^', true},
      {7, 3, '.', true},     {7, 3, 'd', false}, {7, 3, ':', false}, {7, 3, ' ', false},
      {7, 3, '\xE9', false},
  };
  for (const AllowedCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "category " << c.category << " row " << c.row << " '" << c.ch << "'");
    ScriptConsole console;
    CellRequest request = RequestFor(c.category, c.row, 13);
    console.Key(std::string(1, c.ch));
    // Esc gives back the text the field opened with, here none, so a lone '^' or '-' is not
    // evaluated. The character itself stays on the screen, where it is checked.
    console.Key(kEsc);
    std::string value = "1";
    EditCellToItsEnd(console, MakeColorScheme(true), request, value);
    // The field was opened with Enter and is empty, so an accepted character stands in its first
    // cell and a refused one leaves character 0 there.
    EXPECT_EQ(console.ReadCell(c.row, request.typing_col),
              c.accepted ? static_cast<uint8_t>(c.ch) : 0);
    EXPECT_EQ(console.tones().size(), c.accepted ? 0u : 1u);
  }
}

struct CellCase {
  const char* name;
  int category;
  int row;
  // The key that opened the cell, not one of the queued keys. A character goes into the field
  // first; Enter, the space and codes without a character open it empty. 0x8500 does not fit a
  // positive int16_t and becomes -31488, which must open the field like the others.
  int16_t key;
  std::string before;
  std::vector<std::string> keys;
  std::string after;
};

TEST(EditCellTest, BranchesDefaultsAndAppendRule) {
  // Some traces. "an operation acts on the value": -2 is squared as a whole to 4, not spliced into
  // -2^2 = -4. "enter then an operator": the field was opened empty, so it is 0 * 3. "thousands
  // commas removed": the opening 1 and the typed 2,345.6 make 12,345.6. "typed expression
  // replaces": 100/3, without the old 12.5. "minus in temperature replaces": there the minus is a
  // sign, giving -40 and not 7 - 40.
  const std::vector<CellCase> cases = {
      {"enter, enter: one", 7, 3, 13, "12.5", {kEnter}, "1"},
      {"space, esc: one", 7, 3, 32, "12.5", {kEsc}, "1"},
      {"enter in number base", 2, 5, 13, "12", {kEnter}, "1"},
      {"enter in temperature", 3, 4, 13, "12", {kEnter}, "0"},
      {"enter in world time", 4, 7, 13, "10:30", {kEnter}, "10:15"},
      {"esc in world time", 4, 7, 32, "10:30", {kEsc}, "10:15"},
      {"enter then a value", 7, 3, 13, "12.5", {"42", kEnter}, "42"},
      {"enter then an operator starts from 0", 7, 3, 13, "12", {"*3", kEnter}, "0"},
      {"operator appends", 7, 3, '*', "12.5", {"2", kEnter}, "25"},
      {"operator alone", 7, 3, '*', "12.5", {kEsc}, "12.5"},
      {"an operation acts on the value", 7, 3, '^', "-2", {"2", kEnter}, "4"},
      {"a minus after a value", 7, 3, '-', "-2", {"3", kEnter}, "-5"},
      {"plus alone", 7, 3, '+', "12.5", {kEsc}, "12.5"},
      {"digit replaces", 7, 3, '5', "12.5", {"0", kEnter}, "50"},
      {"digit then esc", 7, 3, '5', "12.5", {"0", kEsc}, "5"},
      {"thousands commas removed", 7, 3, '1', "12.5", {"2,345.6", kEnter}, "12345.6"},
      {"commas in an operation", 7, 3, '*', "2", {"1,000", kEnter}, "2000"},
      {"typed expression replaces", 7, 3, '1', "12.5", {"00/3", kEnter}, "33.333333333333336"},
      {"own key erased: value kept", 7, 3, '5', "12.5", {kBackspace, kEnter}, "12.5"},
      {"own key erased in temperature", 3, 4, '5', "12.5", {kBackspace, kEnter}, ""},
      {"minus in temperature replaces", 3, 4, '-', "7", {"40", kEnter}, "-40"},
      {"hex digits kept as typed", 2, 6, 'A', "1", {"b", kEnter}, "Ab"},
      {"opening key unchecked", 2, 3, 'E', "1", {kEnter}, "E"},
      {"decimal row evaluates", 2, 5, '5', "1", {"/2", kEnter}, "2.5"},
      {"time typed", 4, 7, '7', "10:30", {":30", kEnter}, "7:30"},
      // A key without a character opens input like Enter.
      {"selection key", 7, 3, 0x4800, "12.5", {"7", kEnter}, "7"},
      {"alt+f", 7, 3, 0x2100, "12.5", {kEsc}, "1"},
      {"alt+i then an operator", 7, 3, 0x1700, "12.5", {"*2", kEnter}, "0"},
      {"alt+i in temperature", 3, 4, 0x1700, "12.5", {kEnter}, "0"},
      {"negative key code", 7, 3, static_cast<int16_t>(0x8500), "12.5", {kEsc}, "1"},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptConsole console;
    QueueKeys(console, c.keys);
    std::string value = c.before;
    // The request is a temporary that lives to the end of this statement, which covers both the
    // edit and Finish.
    EditCellToItsEnd(console, MakeColorScheme(true), RequestFor(c.category, c.row, c.key), value);
    EXPECT_EQ(value, c.after);
    EXPECT_EQ(console.pending_events(), 0u);
  }
}

// One cell opened a second time. `field` also fixes how many cells are compared, and its length
// differs by category: 13 for a file category, 21 for number bases, 6 for world time.
struct ReopenedCase {
  const char* name;
  int category;
  int row;
  int16_t key;  // the key that opened the refused input
  std::vector<std::string> keys;
  std::string field;  // the field's cells when the first key is read ('_' empty)
  // What Finish returns: false when Esc or Ctrl+C ended the edit, with the value untouched.
  bool taken;
  std::string after;
};

// Input mode opened again after a refused value: as Enter unless the key is a character
// the field takes; Esc and Ctrl+C take nothing and leave the value as it was.
TEST(EditCellTest, ReopenedCell) {
  // Unlike a first opening, the key is checked against the row here: E in the binary row was kept
  // as text there, but now the field starts empty, so "1" and Enter give 1 and not E1. Characters
  // the field takes are put back: 1 and then 5 make 15, and * with 2 makes 12.5 * 2 = 25.
  const std::vector<ReopenedCase> cases = {
      {"click code 1", 7, 3, 1, {kEnter}, "_____________", true, "1"},
      {"click code 1, a value", 7, 3, 1, {"7", kEnter}, "_____________", true, "7"},
      {"digit taken", 7, 3, '1', {"5", kEnter}, "1____________", true, "15"},
      {"operator taken", 7, 3, '*', {"2", kEnter}, "*____________", true, "25"},
      {"operator, esc", 7, 3, '*', {kEsc}, "*____________", false, "12.5"},
      {"enter, esc", 7, 3, 13, {kEsc}, "_____________", false, "12.5"},
      {"digit, ctrl+c", 7, 3, '1', {"5", kCtrlC}, "1____________", false, "12.5"},
      {"selection key", 7, 3, 0x4800, {kEsc}, "_____________", false, "12.5"},
      {"5 in the binary row", 2, 3, '5', {kEnter}, "_____________________", true, "1"},
      {"E in the binary row", 2, 3, 'E', {"1", kEnter}, "_____________________", true, "1"},
      {"E in the decimal row", 2, 5, 'E', {kEsc}, "E____________________", false, "12.5"},
      {"digit in world time", 4, 7, '2', {kEsc}, "2_____", false, "12.5"},
  };
  for (const ReopenedCase& c : cases) {
    SCOPED_TRACE(c.name);
    CellRequest request = RequestFor(c.category, c.row, c.key);
    // Set afterwards, since RequestFor is also used for first openings.
    request.reopened = true;
    {
      // The field as it stands when the editor waits for the first key.
      ScriptConsole console;
      std::string value = "12.5";
      // An empty script stops at the first read, before any key could change the field. The second
      // run below starts on a fresh console with a fresh value.
      EXPECT_THROW(EditCellToItsEnd(console, MakeColorScheme(true), request, value), ScriptEnd);
      EXPECT_EQ(Cells(console, c.row, request.typing_col, static_cast<int>(c.field.size())),
                c.field);
    }
    ScriptConsole console;
    QueueKeys(console, c.keys);
    std::string value = "12.5";
    EXPECT_EQ(EditCellToItsEnd(console, MakeColorScheme(true), request, value), c.taken);
    EXPECT_EQ(value, c.after);
    EXPECT_EQ(console.pending_events(), 0u);
  }
}

// An empty world-time field becomes the clock's time when Enter ends the edit, not when
// the edit began.
TEST(EditCellTest, EmptyWorldTimeIsTheClockAtTheEnd) {
  ScriptConsole console;
  console.Type("1");
  // Erasing the 1 leaves the field empty again when Enter comes, so the default is needed although
  // something was typed.
  console.Key(kBackspace);
  console.Key(kEnter);
  CellRequest request = RequestFor(4, 7, 13);
  // Any start value but 0 will do: if the function were not called at all, the check for 0 would
  // fail.
  size_t keys_left_when_asked = 99;
  // Replaces the fixed clock of RequestFor. The count of keys still queued shows the moment of the
  // call: 0 means that Enter had already been read, while a call at the opening would have found
  // the keys waiting.
  request.empty_value = [&](ClockTime) {
    keys_left_when_asked = console.pending_events();
    return std::string("11:58");
  };
  std::string value = "10:30";
  EXPECT_TRUE(EditCellToItsEnd(console, MakeColorScheme(true), request, value));
  EXPECT_EQ(value, "11:58");
  EXPECT_EQ(keys_left_when_asked, 0u);
}

TEST(EditCellTest, KeyWithoutCharacterStartsAnEmptyField) {
  ScriptConsole console;
  console.Key(kEsc);
  std::string value = "12.5";
  EditCellToItsEnd(console, MakeColorScheme(true), RequestFor(7, 3, 0x4800), value);
  // Column 39 is a plain blank in front of the field; the typed cells are 40 to 52 and hold
  // character 0.
  EXPECT_EQ(Cells(console, 3, 39, 14), " _____________");
}

TEST(EditCellTest, FailedCalculationKeepsTheValue) {
  ScriptConsole console;
  console.Type("0\r");
  std::string value = "12.5";
  try {
    EditCellToItsEnd(console, MakeColorScheme(true), RequestFor(7, 3, '/'), value);
    // Reached only when nothing was thrown; without it a division that passed quietly would not be
    // noticed here.
    ADD_FAILURE() << "division by zero not raised";
  } catch (const RunError& error) {
    EXPECT_EQ(error.code, kDivisionByZero);
  }
  EXPECT_EQ(value, "12.5");
}

// A comma that is not a thousands comma makes the text no value: 1,5 is not 15.
TEST(EditCellTest, StrayCommaIsRefused) {
  // Each text breaks the grouping in its own way: a group that is not three digits long, no digits
  // before the comma, an empty group, four digits in front, a comma behind the point, and leading
  // zeros. "2,345.6" typed after a 1 is taken in the table above.
  for (const char* typed :
       {"1,5\r", ",5\r", "1,,000\r", "1234,567\r", "1.000,5\r", "0,500\r", "00,500\r"}) {
    SCOPED_TRACE(typed);
    ScriptConsole console;
    console.Type(typed);
    std::string value = "12.5";
    try {
      EditCellToItsEnd(console, MakeColorScheme(true), RequestFor(7, 3, 13), value);
      ADD_FAILURE() << "comma taken";
    } catch (const RunError& error) {
      EXPECT_EQ(error.code, kIllegalFunctionCall);
    }
    EXPECT_EQ(value, "12.5");
  }
}

// The caller's colours stay on the cell; EditCell only blanks it and the field's
// characters change.
TEST(EditCellTest, FieldKeepsTheCallersColours) {
  ScriptConsole console;
  console.SetCursor(3, 1);
  // Fills the row in the console's starting colour, 0x07, so that a cell changed on either side of
  // the field shows up in its character or its attribute.
  console.WriteText(std::string(80, 'n'));
  console.SetColor(14, 4);
  console.Type("2");
  // Left moves back onto the 2, so the 5 is inserted between the opening 1 and the 2: 152.
  console.Key(kLeft);
  console.Type("5\r");
  std::string value = "12.5";
  EditCellToItsEnd(console, MakeColorScheme(true), RequestFor(7, 3, '1'), value);
  EXPECT_EQ(value, "152");
  // Columns 38 to 53: the untouched n, the blank at 39, the text at 40 to 42, ten empty cells and
  // the n at 53.
  EXPECT_EQ(Cells(console, 3, 38, 16), "n 152__________n");
  for (int col = 39; col <= 52; ++col) EXPECT_EQ(console.AttrAt(3, col), 0x4E) << col;
  EXPECT_EQ(console.AttrAt(3, 38), 0x07);
  EXPECT_EQ(console.AttrAt(3, 53), 0x07);
  EXPECT_FALSE(console.screen().cursor_visible());
}

// Eleven characters, one for each column from 70 to 80, and unlike anything the editor writes
// there.
constexpr char kStaleTitle[] = "XXXXXXXXXXX";

void DrawTitleEnd(ScriptConsole& console) {
  console.SetCursor(1, 70);
  console.WriteText(kStaleTitle);
  console.SetColor(14, 4);  // the caller's highlight colours
}

// Expected attributes for one display. The low four bits are the foreground, the next three the
// background and 0x80 is blinking: 0xFE is blinking 14 on 7, 0x7E the same without blinking, 0x1E
// 14 on 1.
struct DisplayCase {
  bool color;
  uint8_t indicator_attr;  // blinking HighlightText on 7
  uint8_t operator_attr;   // HighlightText on 7
  uint8_t title_attr;      // HighlightText on TitleBackground
};

TEST(EditCellTest, CalculateIndicatorWhileTypingAfterAnOperator) {
  const std::vector<DisplayCase> displays = {{true, 0xFE, 0x7E, 0x1E}, {false, 0xF0, 0x70, 0x70}};
  for (const DisplayCase& d : displays) {
    SCOPED_TRACE(d.color ? "colour" : "monochrome");
    const ColorScheme colors = MakeColorScheme(d.color);
    {
      ScriptConsole console;
      DrawTitleEnd(console);
      console.Type("2");
      std::string value = "12.5";
      // Stops with the operation half typed, the only time the indicator can be seen; the second
      // block ends the same edit with Enter.
      EXPECT_THROW(EditCellToItsEnd(console, colors, RequestFor(7, 4, '*'), value), ScriptEnd);
      EXPECT_EQ(console.Text(1, 70, 80), "<CALCULATE>");
      for (int col = 70; col <= 80; ++col) EXPECT_EQ(console.AttrAt(1, col), d.indicator_attr);
      EXPECT_EQ(Cells(console, 4, 39, 14), " *2___________");
      // The caller's 14 on 4 gives way to the operator colours over the whole cell, including the
      // blank at column 39.
      for (int col = 39; col <= 52; ++col) EXPECT_EQ(console.AttrAt(4, col), d.operator_attr);
      EXPECT_EQ(value, "12.5");
    }
    {
      ScriptConsole console;
      DrawTitleEnd(console);
      console.Type("2\r");
      std::string value = "12.5";
      EditCellToItsEnd(console, colors, RequestFor(7, 4, '*'), value);
      EXPECT_EQ(value, "25");
      // The stale X's do not come back: the editor writes the title's end itself and does not
      // restore what stood there.
      EXPECT_EQ(console.Text(1, 70, 80), "- KELDRAN  ");
      for (int col = 70; col <= 80; ++col) EXPECT_EQ(console.AttrAt(1, col), d.title_attr);
    }
  }
}

// Outside the file categories an operator key shows no indicator, but the title's end
// is written back all the same; other keys leave the title line alone.
TEST(EditCellTest, TitleLineOutsideTheOperatorBranch) {
  {
    ScriptConsole console;
    DrawTitleEnd(console);
    console.Type("40");
    std::string value = "7";
    // In temperature the minus is a sign, so no calculation is announced and the title's end is
    // still stale while the field is open.
    EXPECT_THROW(EditCellToItsEnd(console, MakeColorScheme(true), RequestFor(3, 5, '-'), value),
                 ScriptEnd);
    EXPECT_EQ(console.Text(1, 70, 80), kStaleTitle);
    // The typed text begins at column 45 here, behind five blanks.
    EXPECT_EQ(Cells(console, 5, 40, 20), "     -40____________");
  }
  {
    ScriptConsole console;
    DrawTitleEnd(console);
    console.Type("40\r");
    std::string value = "7";
    EditCellToItsEnd(console, MakeColorScheme(true), RequestFor(3, 5, '-'), value);
    EXPECT_EQ(value, "-40");
    EXPECT_EQ(console.Text(1, 70, 80), "- KELDRAN  ");
  }
  {
    ScriptConsole console;
    DrawTitleEnd(console);
    console.Type("2\r");
    std::string value = "12.5";
    EditCellToItsEnd(console, MakeColorScheme(true), RequestFor(7, 4, '5'), value);
    EXPECT_EQ(value, "52");
    // A digit in a file category starts a plain value, so the title's end is written neither
    // during the edit nor after it.
    EXPECT_EQ(console.Text(1, 70, 80), kStaleTitle);
  }
}

}  // namespace
}  // namespace varko
