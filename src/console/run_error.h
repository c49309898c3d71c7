// The numbered run-time error that every failing operation raises. There are no
// error return codes: the trap in force (a catch at its scope) decides what happens.
#pragma once

#include <exception>

namespace varko {

enum ErrorCode : int {
  kIllegalFunctionCall = 5,
  kOverflow = 6,
  kDivisionByZero = 11,
  kOutOfStringSpace = 14,
  kStringTooLong = 15,
  kFileNotFound = 53,
  kBadFileMode = 54,
  kDeviceIoError = 57,
  kDiskFull = 61,
  kInputPastEnd = 62,
  kPermissionDenied = 70,
  kPathAccessError = 75,
  kPathNotFound = 76,
};

struct RunError : std::exception {
  explicit RunError(int error_code) : code(error_code) {}
  const char* what() const noexcept override { return "run-time error"; }
  int code;
};

// A line of a data file longer than any the program takes (kMaxLineLength): the file is
// refused at that line, which the error names.
struct LineTooLong : RunError {
  explicit LineTooLong(int line_number) : RunError(kStringTooLong), line(line_number) {}
  int line;  // from 1
};

}  // namespace varko
