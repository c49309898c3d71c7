// Upper-casing as every name lookup and key comparison does it: only "a".."z" change,
// in every byte (so the scan code of an extended key may change too).
#pragma once

#include <string>
#include <string_view>

namespace varko {

inline char UpperCase(char ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

inline std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& ch : upper) ch = UpperCase(ch);
  return upper;
}

}  // namespace varko
