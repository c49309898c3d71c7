// The number reader on any text: a finite double or the overflow error, never anything
// else; and what it reads does not depend on blanks in front or on text after the number.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "console/run_error.h"
#include "fuzz_check.h"
#include "input/number_text.h"

namespace varko {
namespace {

// From here on the 15 digits of a short form round past the largest double.
constexpr double kShortFormLimit = 1.797693134862315e308;

// The value, or the error code it raised (-1 for a value).
struct Reading {
  double value = 0;
  int error = -1;
  bool operator==(const Reading& other) const {
    return error == other.error && (error >= 0 || value == other.value);
  }
};

Reading Read(std::string_view text) {
  Reading reading;
  try {
    reading.value = ReadNumber(text);
    Require(std::isfinite(reading.value), "the reader returns a finite number");
  } catch (const RunError& error) {
    Require(error.code == kOverflow, "the reader raises only the overflow error");
    reading.error = error.code;
  }
  return reading;
}

// The short form of a double reads back as the same short form; only a value whose 15
// digits round past the largest double may then overflow.
void CheckShortFormReadsBack(double value) {
  const std::string text = FormatShort(value);
  const Reading back = Read(text);
  if (back.error >= 0) {
    Require(std::fabs(value) >= kShortFormLimit, "a short form in range reads back");
    return;
  }
  Require(FormatShort(back.value) == text, "the short form reads back as itself");
  const double tolerance = std::fabs(value) * 1e-14 + std::numeric_limits<double>::denorm_min();
  Require(std::fabs(back.value - value) <= tolerance, "the short form keeps 15 digits");
}

}  // namespace
}  // namespace varko

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varko;
  const std::string text(BytesOf(data, size));
  const Reading reading = Read(text);
  Require(Read(" \t\n" + text) == reading, "leading blanks change nothing");
  // "x" fits no number, so it ends the number wherever the text stops.
  Require(Read(text + "x") == reading, "text after the number changes nothing");
  if (reading.error < 0) CheckShortFormReadsBack(reading.value);
  return 0;
}
