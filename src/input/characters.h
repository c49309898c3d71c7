// The characters as the program's texts take them, whatever the locale: only "0".."9" are
// digits, and only "a".."z" change case, in every byte (so upper-casing a key string may
// change the scan code of an extended key too).
#pragma once

#include <string>
#include <string_view>

namespace varko {

inline bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// What DigitValue gives a character that is no digit of any base up to 16.
constexpr int kNotADigit = 16;

// The value of a digit of a base up to 16: "0".."9", then "A".."F" in either case.
inline int DigitValue(char ch) {
  if (IsDigit(ch)) return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return kNotADigit;
}

inline char UpperCase(char ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

inline std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& ch : upper) ch = UpperCase(ch);
  return upper;
}

}  // namespace varko
