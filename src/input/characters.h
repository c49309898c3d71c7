// The characters as the program's texts take them, whatever the locale: only "0".."9" are
// digits, and only "a".."z" change case, in every byte (so upper-casing a key string may
// change the scan code of an extended key too); names compare in FoldedCase.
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

// A character in the case names are compared in: a..z and the small letters of code page
// 437 that have a capital there (ç ü é ä å æ ö ñ), upper-cased; all else as it is.
// Only names are compared so (ÅNGSTRÖM is ångström): a key string keeps its bytes.
inline char FoldedCase(char ch) {
  switch (static_cast<unsigned char>(ch)) {
    case 0x87:
      return '\x80';
    case 0x81:
      return '\x9A';
    case 0x82:
      return '\x90';
    case 0x84:
      return '\x8E';
    case 0x86:
      return '\x8F';
    case 0x91:
      return '\x92';
    case 0x94:
      return '\x99';
    case 0xA4:
      return '\xA5';
    default:
      return UpperCase(ch);
  }
}

inline std::string FoldedCase(std::string_view text) {
  std::string folded(text);
  for (char& ch : folded) ch = FoldedCase(ch);
  return folded;
}

}  // namespace varko
