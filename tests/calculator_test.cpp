#include "input/calculator.h"

#include <gtest/gtest.h>

#include <string>

#include "console/run_error.h"

namespace varko {
namespace {

TEST(CalculatorTest, Results) {
  struct Case {
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {"12.5*2", " 25"},
      {"100/3", " 33.3333333333333"},
      {"2^0.5", " 1.4142135623731"},
      {"-5*2", "-10"},
      {"2-1E-3", " 1.999"},
      {"0*5", " 0"},
      {"2*3+4", " 10"},
      {"3*4*5", " 60"},
      {"10/-2", "-5"},
      {"2^-1", " .5"},
      {"1E+5+2", " 100002"},
      {"5--3", " 8"},
      {"1/0.1", " 10"},
      {"12.5*", " 12.5"},
      {"12.5+", " 12.5"},
      {"12.5**2", " 12.5"},
      {"-2^2", " 4"},
      {"-2^3", "-8"},
      {"0^0", " 1"},
      {"2^3^2", " 512"},
      {"2+3*4^2-1", " 49"},
      {"8/4/2", " 1"},
      {"10-4-3", " 3"},
      {"2*-3", "-6"},
      {"1E-300*1E-300", " 0"},
      {"1D2*2", " 200"},
      {" 25*2", " 50"},
      {" 1D+20+5", " 1D+20"},
      {"1 000*2", " 2000"},
      {"5 - 3", " 2"},
      {"12*3abc", " 36"},
      {"7*2:5", " 14"},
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
      {"-2^0.5", kIllegalFunctionCall},
      {"0^-1", kIllegalFunctionCall},
      {"1E308*10", kOverflow},
      {"1E308+1E308", kOverflow},
      {"2^1024", kOverflow},
      {"1E400+1", kOverflow},
      // In range, but its short form 1.79769313486232D+308 is not.
      {"1.7976931348623157D308*1", kOverflow},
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

// How much of a text the expression takes: the whole of it only when nothing but the
// expression is there.
TEST(CalculatorTest, ExpressionLength) {
  struct Case {
    const char* text;
    size_t length;
  };
  const Case cases[] = {
      {"12", 2},  {"2*3+4", 5}, {"-40", 3},   {"1.5E3", 5}, {"5--3", 4}, {"2^-1", 4}, {"12*", 2},
      {"12x", 2}, {"1.2.3", 3}, {"12:00", 2}, {"*3", 0},    {"", 0},     {"FF", 0},   {"1+2*", 3},
  };
  for (const Case& c : cases) EXPECT_EQ(ExpressionLength(c.text), c.length) << c.text;
}

}  // namespace
}  // namespace varko
