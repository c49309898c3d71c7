// The calculator at the end of every cell input: a value text holding arithmetic becomes
// the short form of its result.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace varko {

// Evaluates the longest leading part of the text that forms an expression: numbers (read
// by the number reader's decimal rules, each with its own sign and exponent) joined by
// "+ -" (lowest), "* /" and "^" (highest, right to left). A trailing operator with nothing
// after it is dropped; the rest of the text is ignored. A text with no operator is left
// as it is. Raises 5 for a power without a real result, 11 for a division by zero and 6
// for a result beyond the double range; the text is then left as it is.
void EvaluateExpression(std::string& value_text);

// How many characters from the start of the text that expression takes: 0 when the text
// begins with no number; short of the whole text when anything follows it, a trailing
// operator too.
size_t ExpressionLength(std::string_view text);

}  // namespace varko
