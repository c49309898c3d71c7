// The calculator, two ways on each input.
// - On the bytes as a value text: either the text becomes the shortest text of a finite
//   result's double (which the calculator itself then leaves alone), or it stays as it was, whether
//   it held no operator or the arithmetic raised one of the calculator's three errors.
// - On a simple expression made from the bytes (small numbers, signs, blanks, all five
//   operators): its result agrees with an evaluation of our own, done another way (one
//   pass per level of binding, in long double), a division by zero is refused, and the
//   expression is taken whole (ExpressionLength is its length).
#include "input/calculator.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "console/run_error.h"
#include "fuzz_check.h"
#include "input/number_text.h"

namespace varko {
namespace {

struct Simple {
  std::string text;
  std::vector<long double> operands;
  std::string operators;  // operators[i] stands between operands[i] and operands[i + 1]
};

// Up to six numbers of up to three digits and one decimal, each perhaps signed, joined by
// operators with blanks around them. The right of a "^" is a whole number from 0 to 2,
// and at most three "^" follow each other, so every power stays far inside the range.
Simple MakeSimple(FuzzedDataProvider& in) {
  Simple simple;
  const int count = in.ConsumeIntegralInRange(2, 6);
  int powers = 0;  // the "^" just before this number, one after the other
  for (int i = 0; i < count; ++i) {
    const bool exponent = powers > 0;
    const int whole = in.ConsumeIntegralInRange(0, exponent ? 2 : 999);
    const int tenths = exponent ? -1 : in.ConsumeIntegralInRange(-1, 9);  // -1: no point
    const char sign = exponent ? ' ' : " -+"[in.ConsumeIntegralInRange(0, 2)];
    if (sign != ' ') simple.text += sign;
    simple.text += std::to_string(whole);
    if (tenths >= 0) simple.text += "." + std::to_string(tenths);
    simple.text += std::string(in.ConsumeIntegralInRange(0, 1), ' ');
    const long double value = whole + (tenths > 0 ? tenths / 10.0L : 0);
    simple.operands.push_back(sign == '-' ? -value : value);
    if (i + 1 == count) break;
    const char op = "+-*/^"[in.ConsumeIntegralInRange(0, powers < 3 ? 4 : 3)];
    powers = op == '^' ? powers + 1 : 0;
    simple.operators += op;
    simple.text += op;
    simple.text += std::string(in.ConsumeIntegralInRange(0, 1), ' ');
  }
  return simple;
}

// The value of a simple expression, reduced one level at a time: the powers first, then
// products and quotients from the left, then sums and differences; a power's base keeps
// its sign apart. Also the sum of the magnitudes of the terms, the scale of the rounding
// the calculator may do. False for a division by zero.
bool Evaluate(Simple simple, long double& value, long double& scale) {
  auto& v = simple.operands;
  auto& ops = simple.operators;
  auto reduce = [&](size_t i, long double result) {
    v[i] = result;
    v.erase(v.begin() + i + 1);
    ops.erase(ops.begin() + i);
  };
  for (size_t i = ops.size(); i-- > 0;) {
    // A number's sign applies after its power: -2^2 is -4.
    if (ops[i] == '^') reduce(i, std::copysign(std::pow(std::fabs(v[i]), v[i + 1]), v[i]));
  }
  for (size_t i = 0; i < ops.size();) {
    if (ops[i] == '*') {
      reduce(i, v[i] * v[i + 1]);
    } else if (ops[i] == '/') {
      if (v[i + 1] == 0) return false;
      reduce(i, v[i] / v[i + 1]);
    } else {
      ++i;
    }
  }
  value = v[0];
  scale = std::fabs(v[0]);
  for (size_t i = 0; i < ops.size(); ++i) {
    value = ops[i] == '+' ? value + v[i + 1] : value - v[i + 1];
    scale += std::fabs(v[i + 1]);
  }
  return true;
}

void CheckSimple(const Simple& simple) {
  long double expected = 0;
  long double scale = 0;
  const bool defined = Evaluate(simple, expected, scale);
  Require(ExpressionLength(simple.text) == simple.text.size(),
          "a simple expression is taken whole");
  std::string text = simple.text;
  try {
    EvaluateExpression(text);
  } catch (const RunError& error) {
    Require(!defined && error.code == kDivisionByZero,
            "a simple expression fails only by a division by zero");
    return;
  }
  Require(defined, "a division by zero is refused");
  const long double result = ReadNumber(text);
  Require(std::fabs(result - expected) <= 1e-12L * scale,
          "a simple expression agrees with an evaluation of our own");
}

}  // namespace
}  // namespace varko

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varko;
  FuzzedDataProvider provider(data, size);
  CheckSimple(MakeSimple(provider));

  const std::string before(BytesOf(data, size));
  Require(ExpressionLength(before) <= before.size(), "an expression lies within its text");
  std::string text = before;
  try {
    EvaluateExpression(text);
  } catch (const RunError& error) {
    Require(error.code == kIllegalFunctionCall || error.code == kOverflow ||
                error.code == kDivisionByZero,
            "the calculator raises only 5, 6 or 11");
    Require(text == before, "a failed calculation leaves the text as it was");
    return 0;
  }
  if (before.find_first_of("+-*/^") == std::string::npos) {
    Require(text == before, "a text without an operator stays as it was");
  }
  if (text == before) return 0;

  double result = 0;
  try {
    result = ReadNumber(text);
  } catch (const RunError&) {
    Require(false, "the result reads back without an error");
  }
  Require(std::isfinite(result), "the result reads back as a finite number");
  Require(ExactText(result) == text, "the result is the shortest text of its double");
  std::string again = text;
  EvaluateExpression(again);
  Require(again == text, "a result holds no operator of its own");
  return 0;
}
