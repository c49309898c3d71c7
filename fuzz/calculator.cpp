// The calculator on any value text: either the text becomes the short form of a finite
// result (which the calculator itself then leaves alone), or it stays as it was, whether
// it held no operator or the arithmetic raised one of the calculator's three errors.
#include "input/calculator.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "console/run_error.h"
#include "fuzz_check.h"
#include "input/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varko;
  const std::string before(BytesOf(data, size));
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
  Require(FormatShort(result) == text, "the result is a short form");
  std::string again = text;
  EvaluateExpression(again);
  Require(again == text, "a result holds no operator of its own");
  return 0;
}
