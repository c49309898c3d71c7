#include "input/calculator.h"

#include <gtest/gtest.h>

#include <string>

#include "console/run_error.h"
#include "error_code.h"

namespace varko {
namespace {

TEST(CalculatorTest, Results) {
  struct Case {
    const char* before;
    const char* after;
  };
  // A result is the shortest text of its double, so nothing of it is lost.
  const Case cases[] = {
      {"12.5*2", "25"},
      {"100/3", "33.333333333333336"},
      {"2^0.5", "1.4142135623730951"},
      {"-5*2", "-10"},
      {"2-1E-3", "1.999"},
      {"0*5", "0"},
      {"2*3+4", "10"},
      {"3*4*5", "60"},
      {"10/-2", "-5"},
      {"2^-1", "0.5"},
      {"1E+5+2", "100002"},
      {"5--3", "8"},
      {"1/0.1", "10"},
      {"12.5*", "12.5"},
      {"12.5+", "12.5"},
      {"12.5**2", "12.5"},
      // A number's sign binds looser than "^".
      {"-2^2", "-4"},
      {"-2^3", "-8"},
      {"-2^0.5", "-1.4142135623730951"},
      {"2^-2^2", "0.0625"},
      {"3--2^2", "7"},
      {"0^0", "1"},
      {"2^3^2", "512"},
      {"2+3*4^2-1", "49"},
      {"8/4/2", "1"},
      {"10-4-3", "3"},
      {"2*-3", "-6"},
      {"1E-300*1", "1e-300"},
      {"1E-300-1E-300", "0"},
      {"1D2*2", "200"},
      {" 25*2", "50"},
      {" 1D+20+5", "1e+20"},
      {"1 000*2", "2000"},
      {"5 - 3", "2"},
      {"12*3abc", "36"},
      {"7*2:5", "14"},
      {"1.7976931348623157D308*1", "1.7976931348623157e+308"},
      // An exponent letter without digits ends the number before it.
      {"2e*3", "2e*3"},
      // No operator: the text stays byte for byte.
      {"-40", "-40"},
      {"12", "12"},
      {"1E+5", "1E+5"},
      {"1E400", "1E400"},
      {"10:30", "10:30"},
      {"FF", "FF"},
      {"*3", "*3"},
      {"+5", "+5"},
      {"12abc+3", "12abc+3"},
      {"", ""},
  };
  for (const Case& c : cases) {
    std::string text = c.before;
    EvaluateExpression(text);
    EXPECT_EQ(text, c.after) << "[" << c.before << "]";
  }
}

TEST(CalculatorTest, ErrorsLeaveTheTextAsItWas) {
  struct Case {
    const char* text;
    int code;
  };
  const Case cases[] = {
      {"1/0", kDivisionByZero},
      {"0/0", kDivisionByZero},
      {"5+1/0", kDivisionByZero},
      {"0^-1", kDivisionByZero},
      {"-0^-0.5", kDivisionByZero},
      {"1E308*10", kOverflow},
      {"1E308+1E308", kOverflow},
      {"2^1024", kOverflow},
      {"1E400+1", kOverflow},
      // Non-zero numbers whose product, quotient or power is too small for a double.
      {"1e-300*1e-300", kOverflow},
      {"1E-200/1E200", kOverflow},
      {"10^-400", kOverflow},
      {"-0.5^2000", kOverflow},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    int code = 0;
    try {
      EvaluateExpression(text);
    } catch (const RunError& error) {
      code = error.code;
    }
    EXPECT_EQ(code, c.code) << c.text;
    EXPECT_EQ(text, c.text);
  }
}

// An operation typed after a value acts on that value, whole: its sign binds tighter than
// the operation's ^, as a typed -2^2 (-4) does not.
TEST(CalculatorTest, OperationOnTheValue) {
  struct Case {
    const char* value;
    const char* operation;
    const char* result;  // nullptr: refused with the code
    int code;
  };
  const Case cases[] = {
      {"-2", "^2", "4", 0},
      {"-2", "^3", "-8", 0},
      {"-4", "^0.5", nullptr, kIllegalFunctionCall},
      {"-2", "^2^0.5", nullptr, kIllegalFunctionCall},
      {"-2", "^-2", "0.25", 0},
      {"4", "^0.5", "2", 0},
      {"2", "*3+1", "7", 0},
      {"-2", "-3", "-5", 0},
      {"-2", "*-3", "6", 0},
      {"-2", "+3*2", "4", 0},
      {"12.5", "*", "12.5", 0},
      {"12.5", "", "12.5", 0},
      {"0", "^-1", nullptr, kDivisionByZero},
      {"5", "/0", nullptr, kDivisionByZero},
      {"1E308", "*10", nullptr, kOverflow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " then " + c.operation);
    if (c.result != nullptr) {
      EXPECT_EQ(OperatedOn(c.value, c.operation), c.result);
    } else {
      EXPECT_EQ(ErrorCodeOf([&] { OperatedOn(c.value, c.operation); }), c.code);
    }
  }
  // Typed whole, the sign stays looser than ^.
  std::string typed = "-2^2";
  EvaluateExpression(typed);
  EXPECT_EQ(typed, "-4");
}

// How much of a text the expression takes: the whole of it only when nothing but the
// expression is there.
TEST(CalculatorTest, ExpressionLength) {
  struct Case {
    const char* text;
    size_t length;
  };
  const Case cases[] = {
      {"12", 2},  {"2*3+4", 5}, {"-40", 3},   {"1.5E3", 5}, {"5--3", 4}, {"2^-1", 4},
      {"12*", 2}, {"12x", 2},   {"1.2.3", 3}, {"12:00", 2}, {"*3", 0},   {"", 0},
      {"FF", 0},  {"1+2*", 3},  {"1e", 1},    {"1e+", 1},   {"1E-5", 4}, {"2e*3", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(ExpressionLength(c.text), c.length) << c.text;
}

}  // namespace
}  // namespace varko
