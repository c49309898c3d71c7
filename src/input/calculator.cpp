#include "input/calculator.h"

#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/run_error.h"
#include "input/decimal_number.h"
#include "input/number_text.h"

namespace varko {

namespace {

constexpr std::string_view kOperators = "+-*/^";

double Checked(double result) {
  if (!std::isfinite(result)) throw RunError(kOverflow);
  return result;
}

double RaisedTo(double base, double exponent) {
  if (base < 0 && exponent != std::trunc(exponent)) throw RunError(kIllegalFunctionCall);
  if (base == 0 && exponent < 0) throw RunError(kIllegalFunctionCall);
  return Checked(std::pow(base, exponent));
}

// The operands and the operators between them: operators_[i] stands between
// operands_[i] and operands_[i + 1].
class Expression {
 public:
  Expression(std::vector<double> operands, std::string operators)
      : operands_(std::move(operands)), operators_(std::move(operators)) {}

  double Value() {
    double value = Product();
    while (At("+-")) {
      const char op = operators_[next_++];
      const double right = Product();
      value = Checked(op == '+' ? value + right : value - right);
    }
    return value;
  }

 private:
  bool At(std::string_view ops) const {
    return next_ < operators_.size() && ops.find(operators_[next_]) != std::string_view::npos;
  }

  double Product() {
    double value = Factor();
    while (At("*/")) {
      const char op = operators_[next_++];
      const double right = Factor();
      if (op == '/' && right == 0) throw RunError(kDivisionByZero);
      value = Checked(op == '*' ? value * right : value / right);
    }
    return value;
  }

  // "^" binds right to left: 2^3^2 is 2^9.
  double Factor() {
    const double base = operands_[next_];
    if (!At("^")) return base;
    ++next_;
    return RaisedTo(base, Factor());
  }

  std::vector<double> operands_;
  std::string operators_;
  size_t next_ = 0;  // the operand being read; the operator after it has the same index
};

}  // namespace

void EvaluateExpression(std::string& value_text) {
  const std::string_view text = value_text;
  std::vector<DecimalSpan> spans{ScanDecimal(text)};
  if (!spans[0].has_digits) return;
  std::string operators;
  bool any_operator = false;
  size_t pos = spans[0].length;
  while (pos < text.size() && kOperators.find(text[pos]) != std::string_view::npos) {
    any_operator = true;
    DecimalSpan right = ScanDecimal(text.substr(pos + 1));
    if (!right.has_digits) break;
    operators += text[pos];
    pos += 1 + right.length;
    spans.push_back(std::move(right));
  }
  if (!any_operator) return;
  std::vector<double> operands;
  for (const DecimalSpan& span : spans) operands.push_back(DecimalValue(span));
  std::string result = FormatShort(Expression(std::move(operands), std::move(operators)).Value());
  // Next to the largest double the 15 digits of the short form round past it: that text
  // would overflow when read, so the result is an overflow here, the text kept.
  ReadNumber(result);
  value_text = std::move(result);
}

}  // namespace varko
