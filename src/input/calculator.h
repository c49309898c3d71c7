// The calculator at the end of every cell input: a value text holding arithmetic becomes
// the short form of its result.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace varko {

// Evaluates the longest leading part of the text that forms an expression: numbers (read
// by the number reader's decimal rules, each with its own sign and exponent) joined by
// "+ -" (lowest), "* /" and "^" (highest, right to left, its base's sign applied after
// it: -2^2 is -4). A trailing operator with nothing after it is dropped; the rest of the
// text is ignored. A text with no operator is left as it is; else it becomes the result
// as the shortest text that reads back to the same double. Raises 11 for a division by
// zero (0^-1 too) and 6 for a result beyond the double range, or 0 from a product,
// quotient or power of non-zero numbers; the text is then left as it is.
void EvaluateExpression(std::string& value_text);

// An operation typed after a value ("^2", "*3+1"): the value, whole, with its sign, is
// the first operand: -2 then ^2 is 4 (a typed -2^2 stays -4), -4 then ^0.5 raises 5 as
// any root of a negative number does. The result as EvaluateExpression gives it; the value
// text itself where the operation holds no operator with a number after it. Raises as
// EvaluateExpression does.
std::string OperatedOn(std::string_view value_text, std::string_view operation);

// How many characters from the start of the text that expression takes: 0 when the text
// begins with no number; short of the whole text when anything follows it, a trailing
// operator too.
size_t ExpressionLength(std::string_view text);

}  // namespace varko
