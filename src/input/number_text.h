// Numbers as text: the short form, the scientific patterns and the number reader.
// Everything that shows, reads or compares a number as text uses these.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varko {

// Short form: a sign position (blank or "-") and up to 7 (single) or 15 (double)
// significant digits, in fixed or exponent notation ("E" single, "D" double).
std::string FormatShort(float value);
std::string FormatShort(double value);
std::string FormatShort(int16_t value);
// The short form without its leading blank (a "-" stays).
std::string ShortDigits(float value);
std::string ShortDigits(double value);
std::string ShortDigits(int16_t value);
// The short form of a value as a single shows it: the double rounded once to 7
// significant digits ("E"), so the last digit is the double's, not the single's.
std::string FormatSingleDigits(double value);

// One of the three pattern texts "##.######^^^^  ", "    ##.####^^^^     " and
// "##.######^^^^ " applied to a value, its digits rounded once from the double: literal
// blanks, the field, literal blanks.
std::string FormatPattern(std::string_view pattern, double value);

// The shortest text that reads back to exactly the same double.
std::string ExactText(double value);

// A value text with its thousands commas taken out. A comma is one only between groups of
// three digits of a number's whole part (1,000 and -12,345.6, as the comma format shows
// them); none when any other comma stands in it (1,5  ,5  1,,000  1.000,5) or when the
// first group is 0 or begins with 0 (0,500  00,500).
std::optional<std::string> WithoutThousandsCommas(std::string_view text);

// The number at the start of a text (with "&H" / "&O" prefixes, blanks inside ignored);
// the rest is ignored, no number reads as 0. Raises the overflow error (6).
double ReadNumber(std::string_view text);

// True when a single holds the value with its 7 digits: zero, or a magnitude from the
// smallest normal single (about 1.2E-38) to the largest (about 3.4E38). Above there is
// no single, below it keeps fewer digits (5.39E-44 would show as 5.324934E-44) or none.
bool FitsSingle(double value);
// Rounds a double to a single; raises the overflow error when it leaves the single range.
float ToSingle(double value);

// Rounds half to even, as every index, position or colour held as a single is rounded.
int RoundToInt(double value);

}  // namespace varko
