// The program's two tones, and the words they leave over the title line's right end until
// the next key: a terminal may well keep the bell silent.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/run_error.h"

namespace varko {

// A value refused, a report not written, an item that takes no value.
inline void PlayErrorTone(Console& console) { console.PlayTone(200, 5); }

// A key refused: a character the cell does not take, a calendar move before year 1.
inline void PlayRefusedKeyTone(Console& console) { console.PlayTone(200, 1); }

// The words, at most 11 columns each.
constexpr std::string_view kNotAValueMark = "<BAD VALUE>";
constexpr std::string_view kOverflowMark = "<OVERFLOW>";
constexpr std::string_view kDivisionByZeroMark = "<DIV BY 0>";
constexpr std::string_view kNotWrittenMark = "<NOT SAVED>";  // a report
constexpr std::string_view kKeyRefusedMark = "<NOT TAKEN>";  // a key that does nothing there
constexpr std::string_view kNoInputMark = "<NO INPUT>";      // an item that takes no value
constexpr std::string_view kNoValueMark = "<NO VALUE>";      // a row with nothing to copy
// What a report written leaves there, the tone's word aside.
constexpr std::string_view kPrintedMark = "<PRINTED>";

// The word of a run-time error the user's input raised: the value cannot be read, a single
// cannot hold it, a division by zero; any other by its number.
inline std::string ErrorMark(int code) {
  switch (code) {
    case kIllegalFunctionCall:
      return std::string(kNotAValueMark);
    case kOverflow:
      return std::string(kOverflowMark);
    case kDivisionByZero:
      return std::string(kDivisionByZeroMark);
    default:
      return "<ERROR " + std::to_string(code) + ">";
  }
}

}  // namespace varko
