// The digits of a whole number in a base from 2 to 16, for the number base screen and
// the scan code viewer.
#pragma once

#include <string>

namespace varko {

// The value rounded half to even to a 32-bit whole number, in the base (also rounded),
// without blanks or leading zeros: "0" for zero, "A" to "F" for digit values 10 to 15.
// A negative value gives "-" and the digits of its magnitude. Raises the overflow error
// for a value beyond 32 bits.
std::string DigitsInBase(float value, float base);

}  // namespace varko
