/*
 * Reads text as numbers in bases 2, 8, 10 and 16, and checks the screen that shows one value in
 * all four. The first tests call IsTextInBase and ReadInBase directly; the later ones hand a key
 * script to a BuiltinScreen, run it to the end and then look at the console's text, attributes and
 * error tones. Keys go in through the constructor, so a different script needs a new screen. The
 * helpers for expected text assume the 22 cells of columns 40 to 61, so a change of the field's
 * width touches them all.
 */
#include "builtin/number_base.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "builtin_screen.h"
#include "case_name.h"
#include "console/run_error.h"

namespace varko {
namespace {

using testing::BuiltinScreen;
using testing::kDown;
using testing::kUp;

// Empty text passes in the bases tried here. Base 2 refuses an inner blank, while decimal text may
// start with one and may hold a sign, a point or an exponent with E or D. The exponent needs
// digits on both sides: "1E5" passes, "E" and "12E" do not.
TEST(IsTextInBase, DigitsOfTheRowsBase) {
  struct Case {
    const char* text;
    int base;
    bool in_base;
  } cases[] = {
      {"101", 2, true},   {"", 2, true},        {"51", 2, false},     {"E", 2, false},
      {"1 1", 2, false},  {"1234567", 8, true}, {"19", 8, false},     {"0123456789", 10, true},
      {" 2.5", 10, true}, {"-3", 10, true},     {"1E5", 10, true},    {" 1D+20", 10, true},
      {"A", 10, false},   {"E", 10, false},     {"12E", 10, false},   {"5*", 10, false},
      {"*5", 10, false},  {"", 10, true},       {"09aFbE", 16, true}, {"1G", 16, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsTextInBase(c.text, c.base), c.in_base) << '"' << c.text << "\" base " << c.base;
  }
}

// The largest value is 2097151, which is 2^21 - 1: 21 ones in binary, seven 7s in octal (7 * 3
// bits) and 1FFFFF in hexadecimal (1 + 5 * 4 bits). A float holds integers of that size exactly,
// so comparing for equality is sound. FFFF reads as 65535, not as a negative 16-bit number.
TEST(ReadInBase, ReadsUnsignedUpToTheLargestShown) {
  struct Case {
    const char* text;
    int base;
    float value;
  } cases[] = {
      {"11111111", 2, 255},
      {"111111111111111111111", 2, 2097151},
      {"", 2, 0},
      {"377", 8, 255},
      {"177777", 8, 65535},
      {"100000", 8, 32768},
      {"7777777", 8, 2097151},
      {"255", 10, 255},
      {" 2.5", 10, 2.5f},
      {"FFFF", 16, 65535},
      {"ffff", 16, 65535},
      {"8000", 16, 32768},
      {"1FFFFF", 16, 2097151},
      {"", 16, 0},
      {"", 8, 0},
      {"", 10, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadInBase(c.text, c.base), c.value) << '"' << c.text << "\" base " << c.base;
  }
}

// Octal 10000000 is 2097152, one above the largest, and so is hexadecimal 200000. Patterns such as
// FFFFFFFF must overflow too rather than wrap to -1. A negative decimal value raises a different
// error from one that is too large.
TEST(ReadInBase, RaisesForValuesTheRowsCannotShow) {
  struct Case {
    const char* text;
    int base;
    int error;
  } cases[] = {
      {"10000000", 8, kOverflow},        {"200000", 16, kOverflow},
      {"80000000", 16, kOverflow},       {"123456789", 16, kOverflow},
      {"FFFF7FFF", 16, kOverflow},       {"FFFF8000", 16, kOverflow},
      {"FFFFFFFF", 16, kOverflow},       {"ffffffff", 16, kOverflow},
      {"37777700000", 8, kOverflow},     {"37777777777", 8, kOverflow},
      {"40000000000", 8, kOverflow},     {"2097152", 10, kOverflow},
      {"1E39", 10, kOverflow},           {"-2", 10, kIllegalFunctionCall},
      {"-.5", 10, kIllegalFunctionCall},
  };
  for (const Case& c : cases) {
    try {
      ReadInBase(c.text, c.base);
      // Without this line a call that returns normally would let the row pass, since the code is
      // compared only in the handler.
      ADD_FAILURE() << '"' << c.text << "\" read without an error";
    } catch (const RunError& error) {
      EXPECT_EQ(error.code, c.error) << c.text;
    }
  }
}

// Rows 3..6 (binary, octal, decimal, hexadecimal), columns 40..61.
std::vector<std::string> Values(const BuiltinScreen& app) {
  // Whole 22-cell rows are kept, blanks included, so comparing them checks the alignment as well
  // as the digits.
  std::vector<std::string> rows;
  for (int row = 3; row <= 6; ++row) rows.push_back(app.console.Text(row, 40, 61));
  return rows;
}

// Digits must not be longer than 22, because the subtraction is unsigned. The longest used, 21
// binary ones, leaves one blank in front.
std::string Right(const std::string& digits) {
  return std::string(22 - digits.size(), ' ') + digits;
}

std::vector<std::string> AllBlank() { return std::vector<std::string>(4, std::string(22, ' ')); }

TEST(NumberBaseScreen, OpensWithAnEmptyHighlightedBinaryField) {
  BuiltinScreen app("n", {});
  app.RunToEnd();
  EXPECT_EQ(Values(app), AllBlank());
  // A text attribute is background * 16 + foreground, so the selected row has 4 * 16 + 14 = 78.
  EXPECT_EQ(app.console.AttrAt(3, 40), 4 * 16 + 14);
  EXPECT_EQ(app.console.AttrAt(4, 40), 0);
  EXPECT_EQ(app.console.Text(3, 64, 73), "binary (2)");
  EXPECT_EQ(app.console.Text(4, 64, 72), "octal (8)");
  EXPECT_EQ(app.console.Text(5, 64, 75), "decimal (10)");
  EXPECT_EQ(app.console.Text(6, 64, 79), "hexadecimal (16)");
  // Four items: the letters A to D, nothing below them.
  EXPECT_EQ(app.console.Text(6, 37, 37), "D");
  EXPECT_EQ(app.console.Text(7, 37, 80), std::string(44, ' '));
}

struct TypedCase {
  const char* name;
  std::vector<std::string> keys;
  std::vector<std::string> digits;  // binary, octal, decimal, hexadecimal
  // Counted from 1, while the rows start at 3: item 3, decimal, is on row 5.
  int selected;
};

class NumberBaseTyped : public ::testing::TestWithParam<TypedCase> {};

TEST_P(NumberBaseTyped, ShowsAllFourBasesRightAligned) {
  const TypedCase& c = GetParam();
  BuiltinScreen app("n", c.keys);
  app.RunToEnd();
  std::vector<std::string> expected;
  for (const std::string& digits : c.digits) expected.push_back(Right(digits));
  EXPECT_EQ(Values(app), expected);
  EXPECT_EQ(app.ErrorTones(), 0);
  for (int row = 3; row <= 6; ++row) {
    // Column 61 is the field's last cell. Checking all four rows proves that the selected one is
    // highlighted and the other three have gone back to attribute 11.
    EXPECT_EQ(app.console.AttrAt(row, 61), row == c.selected + 2 ? 4 * 16 + 14 : 11) << row;
  }
}

// The first row is selected at the start, so kUp wraps round to hexadecimal and two kDown reach
// decimal. In "1\b\r" the 1 opens the field and the backspace empties it, which gives 0; Enter
// twice with nothing typed gives 1 instead.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberBaseTyped,
    ::testing::Values(
        TypedCase{"binary 11111111", {"11111111\r"}, {"11111111", "377", "255", "FF"}, 1},
        TypedCase{"hexadecimal FFFF",
                  {kUp, "FFFF\r"},
                  {std::string(16, '1'), "177777", "65535", "FFFF"},
                  4},
        TypedCase{"hexadecimal 8000",
                  {kUp, "8000\r"},
                  {"1" + std::string(15, '0'), "100000", "32768", "8000"},
                  4},
        TypedCase{"hexadecimal 1fffff, the largest",
                  {kUp, "1fffff\r"},
                  {std::string(21, '1'), "7777777", "2097151", "1FFFFF"},
                  4},
        // In the hexadecimal row B is a digit.
        TypedCase{"hexadecimal B", {kUp, "B\r"}, {"1011", "13", "11", "B"}, 4},
        TypedCase{"octal 177777",
                  {kDown, "177777\r"},
                  {std::string(16, '1'), "177777", "65535", "FFFF"},
                  2},
        TypedCase{"octal 7777777, the largest",
                  {kDown, "7777777\r"},
                  {std::string(21, '1'), "7777777", "2097151", "1FFFFF"},
                  2},
        TypedCase{"decimal 255", {kDown, kDown, "255\r"}, {"11111111", "377", "255", "FF"}, 3},
        // 2.5 rounds to the even 2.
        TypedCase{
            "decimal 5 by 2 rounds to even", {kDown, kDown, "5/2\r"}, {"10", "2", "2", "2"}, 3},
        TypedCase{
            "decimal 7 by 2 rounds to even", {kDown, kDown, "7/2\r"}, {"100", "4", "4", "4"}, 3},
        // Enter twice: the default 1.
        TypedCase{"Enter twice gives 1", {"\r\r"}, {"1", "1", "1", "1"}, 1},
        // An empty row is 0, in the decimal row as in the others.
        TypedCase{"empty decimal row is 0", {kDown, kDown, "1\b\r"}, {"0", "0", "0", "0"}, 3},
        TypedCase{"empty binary row is 0", {"1\b\r"}, {"0", "0", "0", "0"}, 1}),
    testing::CaseName());

// kUp from row 3 wraps to row 6, and moving away blanks all four values, not just those of the row
// left.
TEST(NumberBaseScreen, NavigationClearsTheValues) {
  BuiltinScreen app("n", {"11111111\r", kUp});
  app.RunToEnd();
  EXPECT_EQ(Values(app), AllBlank());
  EXPECT_EQ(app.console.AttrAt(6, 40), 4 * 16 + 14);
  EXPECT_EQ(app.console.AttrAt(3, 40), 11);
}

TEST(NumberBaseScreen, LetterBSelectsTheOctalRowOutsideTheHexadecimalRow) {
  BuiltinScreen app("n", {"b"});
  app.RunToEnd();
  EXPECT_EQ(Values(app), AllBlank());
  EXPECT_EQ(app.console.AttrAt(4, 40), 4 * 16 + 14);
  // The letter only moves the selection; no input field may be open afterwards.
  EXPECT_FALSE(app.EditingAt(4, 41));
}

struct ErrorCase {
  const char* name;
  std::vector<std::string> keys;  // up to the refused text
  int row;                        // where input reopens
  std::string reopened;           // the field's first character then
  // It is added to what the field already holds: a reopened "1" and a typed 7 make octal 17, which
  // is 15 in decimal. A leading \b removes that character first.
  std::string retry;              // typed into the reopened field
  std::string decimal;            // the decimal row afterwards
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ErrorCase. It makes failure messages show the case's name instead of its raw bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class NumberBaseErrors : public ::testing::TestWithParam<ErrorCase> {};

// A refused value sounds the error tone and reopens input on the same row, with the key
// that opened it when the row takes that character, else empty, as Enter does.
TEST_P(NumberBaseErrors, ToneThenInputReopensOnTheRow) {
  const ErrorCase& c = GetParam();
  {
    // This first run stops right after the refusal, so that the reopened field can be looked at.
    BuiltinScreen app("n", c.keys);
    app.RunToEnd();
    EXPECT_EQ(app.ErrorTones(), 1) << c.name;
    // The cursor stands behind the kept character: column 41 for an empty field, 42 when one
    // character was kept. An empty field's first cell reads as a NUL, not as a blank.
    EXPECT_TRUE(app.EditingAt(c.row, 41 + static_cast<int>(c.reopened.size()))) << c.name;
    EXPECT_EQ(app.console.Text(c.row, 41, 41),
              c.reopened.empty() ? std::string(1, '\0') : c.reopened)
        << c.name;
  }
  // The second run repeats the refused keys on a fresh screen and then types the retry. The tone
  // count must still be 1, which shows that the retry itself was accepted.
  std::vector<std::string> keys = c.keys;
  keys.push_back(c.retry);
  BuiltinScreen app("n", keys);
  app.RunToEnd();
  EXPECT_EQ(app.ErrorTones(), 1) << c.name;
  EXPECT_EQ(app.console.Text(5, 40, 61), Right(c.decimal)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberBaseErrors,
    ::testing::Values(
        ErrorCase{"5 then 1 in binary", {"51\r"}, 3, "", "11\r", "3"},
        ErrorCase{"9 in octal", {kDown, "9\r"}, 4, "", "7\r", "7"},
        ErrorCase{"F in decimal", {kDown, kDown, "F\r"}, 5, "", "12\r", "12"},
        ErrorCase{"E in binary", {"E1\r"}, 3, "", "1\r", "1"},
        ErrorCase{"a lone exponent letter", {kDown, kDown, "E5\r"}, 5, "E", "\b5\r", "5"},
        ErrorCase{"negative", {kDown, kDown, "3-5\r"}, 5, "3", "\r", "3"},
        ErrorCase{"octal above the largest", {kDown, "10000000\r"}, 4, "1", "7\r", "15"},
        ErrorCase{"hexadecimal above the largest", {kUp, "200000\r"}, 6, "2", "0\r", "32"},
        ErrorCase{"hexadecimal FFFFFFFF", {kUp, "FFFFFFFF\r"}, 6, "F", "\r", "15"},
        ErrorCase{"hexadecimal FFFF8000", {kUp, "FFFF8000\r"}, 6, "F", "\r", "15"},
        ErrorCase{"octal 37777700000", {kDown, "37777700000\r"}, 4, "3", "\r", "3"},
        ErrorCase{"decimal above the largest", {kDown, kDown, "2097152\r"}, 5, "2", "\r", "2"}),
    testing::CaseName());

}  // namespace
}  // namespace varko
