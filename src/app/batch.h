// Conversions read from a stream, one a line, each answered by one line: for scripts that
// convert many values in one run.
#pragma once

#include <istream>
#include <ostream>

#include "app/command_line.h"
#include "console/console.h"

namespace varko {

// Reads lines "VALUE UNIT [UNIT]" or "CATEGORY VALUE [UNIT [UNIT]]" (split as
// BatchLineWords splits them) to the end of the input and writes for each the value alone,
// as a conversion printed with that unit to convert to, or in the category's first unit
// without one. A line that cannot be converted gives an empty line, and its message goes
// to err as "varko: line N: message"; an empty line gives an empty line. What world time's
// values lack (no zone data) is said once. Returns the exit
// status: 0, 1 when the unit file cannot be read (then nothing is read), 2 when a line
// failed. The catalog is loaded once. What was written goes out (out and err are flushed)
// whenever no more input is waiting, so a program that writes a line and waits for its
// answer gets it.
int RunBatch(Console& console, const CommandLine& line, std::istream& in, std::ostream& out,
             std::ostream& err);

}  // namespace varko
