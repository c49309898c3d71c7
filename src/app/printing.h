// The modes that print and exit: a conversion (two to four words), the lists and the
// unit table report. They read the data files as the screen does and never touch a
// terminal: a conversion is the conversion screen's own work, done on a console that
// shows nothing, and each row's value is the text the kind gives the screen to draw.
#pragma once

#include <string>

#include "app/command_line.h"
#include "console/console.h"

namespace varko {

// What a mode prints: for standard output (nothing when it fails), one line for standard
// error when it fails or its values lack something (world time without zone data), and
// the exit status (0, 1 for a data file that cannot be read, 2 for a command line that
// cannot be used).
struct Printout {
  int status = 0;
  std::string output;
  std::string error;  // without "varko: " and the line end
};

// Runs a command line whose action is kConvert, kList or kReport; the console gives the
// program's path (the data files are found from it) and the clock, and draws nowhere.
Printout RunPrinting(Console& console, const CommandLine& line);

}  // namespace varko
