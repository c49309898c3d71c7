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

// A product, quotient or power of non-zero numbers that comes out 0 has left the range
// below, as one beyond the largest double has above.
double CheckedNonZero(double result) {
  if (result == 0) throw RunError(kOverflow);
  return Checked(result);
}

// The base is a magnitude: its sign applies after the power.
double RaisedTo(double base, double exponent) {
  if (base == 0) {
    if (exponent < 0) throw RunError(kDivisionByZero);
    return Checked(std::pow(base, exponent));
  }
  return CheckedNonZero(std::pow(base, exponent));
}

// The operands and the operators between them: operators_[i] stands between
// operands_[i] and operands_[i + 1].
class Expression {
 public:
  // A whole first operand is a value the operators act on, its sign its own: (-2)^2.
  Expression(std::vector<double> operands, std::string operators, bool whole_first = false)
      : operands_(std::move(operands)),
        operators_(std::move(operators)),
        whole_first_(whole_first) {}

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
      const double result = op == '*' ? value * right : value / right;
      value = value == 0 || right == 0 ? Checked(result) : CheckedNonZero(result);
    }
    return value;
  }

  // "^" binds right to left, and tighter than a number's sign: 2^3^2 is 2^9, -2^2 is -4
  // and 2^-2^2 is 2^-4.
  double Factor() {
    const bool whole = whole_first_ && next_ == 0;
    const double base = operands_[next_];
    if (!At("^")) return base;
    ++next_;
    const double exponent = Factor();
    if (whole && base < 0) {
      // A negative value has no real root: (-4)^0.5 is refused, (-2)^3 is -8.
      if (exponent != std::trunc(exponent)) throw RunError(kIllegalFunctionCall);
      return CheckedNonZero(std::pow(base, exponent));
    }
    const double power = RaisedTo(std::fabs(base), exponent);
    return std::signbit(base) ? -power : power;
  }

  std::vector<double> operands_;
  std::string operators_;
  bool whole_first_;
  size_t next_ = 0;  // the operand being read; the operator after it has the same index
};

// The expression at the start of a text: its numbers and the operators between them,
// how far it reaches (0 when the text begins with no number), and whether an operator
// with nothing after it ends it.
struct Scanned {
  std::vector<DecimalSpan> spans;
  std::string operators;
  size_t length = 0;
  bool trailing_operator = false;
};

Scanned ScanExpression(std::string_view text) {
  Scanned scanned;
  DecimalSpan first = ScanDecimal(text);
  if (!first.has_digits) return scanned;
  size_t pos = first.length;
  scanned.spans.push_back(std::move(first));
  while (pos < text.size() && kOperators.find(text[pos]) != std::string_view::npos) {
    DecimalSpan right = ScanDecimal(text.substr(pos + 1));
    if (!right.has_digits) {
      scanned.trailing_operator = true;
      break;
    }
    scanned.operators += text[pos];
    pos += 1 + right.length;
    scanned.spans.push_back(std::move(right));
  }
  scanned.length = pos;
  return scanned;
}

}  // namespace

size_t ExpressionLength(std::string_view text) { return ScanExpression(text).length; }

void EvaluateExpression(std::string& value_text) {
  Scanned scanned = ScanExpression(value_text);
  if (scanned.operators.empty() && !scanned.trailing_operator) return;
  std::vector<double> operands;
  for (const DecimalSpan& span : scanned.spans) operands.push_back(DecimalValue(span));
  // The result in full, so that what is converted (and --raw prints) is the double itself.
  Expression expression(std::move(operands), std::move(scanned.operators));
  value_text = ExactText(expression.Value());
}

std::string OperatedOn(std::string_view value_text, std::string_view operation) {
  const std::string text = "0" + std::string(operation);
  Scanned scanned = ScanExpression(text);
  if (scanned.operators.empty()) return std::string(value_text);
  std::vector<double> operands = {ReadNumber(value_text)};
  for (size_t i = 1; i < scanned.spans.size(); ++i)
    operands.push_back(DecimalValue(scanned.spans[i]));
  Expression expression(std::move(operands), std::move(scanned.operators), /*whole_first=*/true);
  return ExactText(expression.Value());
}

}  // namespace varko
