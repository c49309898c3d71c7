#include "tables/scan_code_viewer.h"

#include <gtest/gtest.h>

#include <string>

#include "console/script_console.h"
#include "key_strings.h"
#include "role_attr.h"

namespace varko {
namespace {

using testing::kCtrlPgUp;
using testing::kUp;
using testing::RoleAttr;

// Fifty characters, for columns 28 to 77: the blanks on both sides cover the prompt heading of the
// same length.
constexpr char kPlainHeading[] = "                 Scan Code Viewer                 ";

struct KeyCase {
  std::string key;
  const char* ascii;  // row 7 from column 66
  const char* scan;   // row 9
  const char* code;   // row 11
  const char* upper;  // row 14
};

class ScanCodeViewerTest : public ::testing::Test {
 protected:
  void SetUp() override { DrawScanCodeLabels(console_, colors_); }
  std::string Value(int row) { return console_.Text(row, 66, 80); }
  // The viewer opened and run until it closes (or the keys run out, when it is gone too).
  void Run() {
    ScanCodeViewer viewer(console_, colors_);
    MouseState mouse;
    RunScreens(console_, colors_, mouse, viewer);
  }

  ScriptConsole console_;
  ColorScheme colors_ = MakeColorScheme(true);
};

TEST_F(ScanCodeViewerTest, LabelsAndHeading) {
  EXPECT_EQ(console_.Text(4, 28, 77), kPlainHeading);
  EXPECT_EQ(console_.AttrAt(4, 28), RoleAttr(colors_, ColorRole::kBanner));
  EXPECT_EQ(console_.Text(7, 31, 64), "* ASCII CODE NUMBER              =");
  EXPECT_EQ(console_.Text(12, 31, 64), "  CVI(LCASE$(INKEY$)+CHR$(0))     ");
  EXPECT_EQ(console_.Text(17, 31, 64), "* Keyboard Flags 2: PEEK(&H418)  =");
  EXPECT_EQ(console_.AttrAt(17, 31), 0x0F);
}

// Each key's rows, read while the viewer waits for the next key.
TEST_F(ScanCodeViewerTest, RowsOfALetterAnArrowAndCtrlPgUp) {
  const KeyCase cases[] = {
      {"a", " 97            ", " 97            ", " 97            ", " 65            "},
      {kUp, " N/A           ", " 0 : 72        ", " 18432         ", " 18432         "},
      {kCtrlPgUp, " N/A           ", " 0 : 132       ", "-31744         ", "-31744         "},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.scan);
    console_ = ScriptConsole();
    DrawScanCodeLabels(console_, colors_);
    console_.Key(c.key);
    EXPECT_THROW(Run(), ScriptEnd);
    EXPECT_EQ(Value(7), std::string(c.ascii).substr(0, 15));
    EXPECT_EQ(Value(9), std::string(c.scan).substr(0, 15));
    EXPECT_EQ(Value(11), std::string(c.code).substr(0, 15));
    EXPECT_EQ(Value(14), std::string(c.upper).substr(0, 15));
    EXPECT_EQ(console_.AttrAt(9, 66), RoleAttr(colors_, ColorRole::kNormalText));
    EXPECT_EQ(console_.Text(4, 28, 77), " Scan Code Viewer : Press Any Key Combinations... ");
    EXPECT_EQ(console_.AttrAt(4, 74),
              RoleAttr(colors_, ColorRole::kWaitingDots));  // the dots blink
  }
}

TEST_F(ScanCodeViewerTest, ShorterValueBlanksALongerOne) {
  console_.Key(kCtrlPgUp);
  console_.Key("z");
  EXPECT_THROW(Run(), ScriptEnd);
  EXPECT_EQ(Value(7), " 122           ");
  EXPECT_EQ(Value(9), " 122           ");
  EXPECT_EQ(Value(14), " 90            ");
}

TEST_F(ScanCodeViewerTest, EscShowsItsCodesThenEnds) {
  console_.Key("\x1b");
  Run();
  for (int row : {7, 9, 11, 14}) EXPECT_EQ(Value(row).substr(0, 4), " 27 ") << row;
  EXPECT_EQ(console_.Text(4, 28, 77), kPlainHeading);
}

// A value and its trailing blanks stop at column 80: the menu's first column on the rows
// below stays as it was.
TEST_F(ScanCodeViewerTest, ValuesStopAtColumnEighty) {
  for (int row : {8, 10, 12, 15}) {
    console_.SetCursor(row, 1);
    console_.WriteText("Periodic Table");
  }
  console_.Key(kCtrlPgUp);  // Ctrl+PgUp: -31744
  console_.Key(kUp);        // Up: 18432
  console_.Key("\x1b");
  Run();
  for (int row : {8, 10, 12, 15}) EXPECT_EQ(console_.Text(row, 1, 14), "Periodic Table") << row;
}

// Ctrl+Z is shown as a key here, where it suspends the program everywhere else.
TEST_F(ScanCodeViewerTest, CtrlZIsAKeyHere) {
  console_.Key("\x1a");
  console_.Key("\x1b");
  console_.Key("\x1a");
  Run();
  EXPECT_EQ(console_.suspensions(), 0);
  EXPECT_TRUE(console_.ctrl_z_suspends());
  EXPECT_EQ(console_.ReadKey(), "");  // after the viewer it suspends again
  EXPECT_EQ(console_.suspensions(), 1);

  console_ = ScriptConsole();
  DrawScanCodeLabels(console_, colors_);
  console_.Key("\x1a");
  EXPECT_THROW(Run(), ScriptEnd);
  EXPECT_EQ(Value(7), " 26            ");
  EXPECT_EQ(Value(11), " 26            ");
}

TEST_F(ScanCodeViewerTest, StatusBytesBitByBit) {
  console_.set_keyboard_flags({0x63, 0x41});
  console_.Key("\x1b");
  Run();
  EXPECT_EQ(console_.Text(16, 67, 74), "01100011");
  EXPECT_EQ(console_.Text(17, 67, 74), "01000001");
  EXPECT_EQ(console_.AttrAt(16, 67), RoleAttr(colors_, ColorRole::kKeyboardFlags));
}

}  // namespace
}  // namespace varko
