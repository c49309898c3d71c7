// varko --find WORD and varko --check [FILE]: the units whose names hold a word, and the
// problems of a unit file, printed without the screen.
#pragma once

#include <ostream>

#include "app/command_line.h"
#include "app/printing.h"
#include "console/console.h"

namespace varko {

// Every unit whose name holds the word, one a line after its category; status 2 when
// none does.
Printout RunFind(Console& console, const CommandLine& line);

// Every problem of the named unit file, or of the files the program reads (the unit
// file, and the added units with the room they find), as "FILE:LINE: message" to out as
// it is found, none held; else one line a file that says so. A file that cannot be read
// is said to err ("varko: message"), nothing printed of any file when it fails as it is
// opened. Returns the status: 1 when there is a problem or a file cannot be read, else 0.
int RunCheck(Console& console, const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace varko
