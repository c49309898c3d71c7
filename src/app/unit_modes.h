// varko --find WORD and varko --check [FILE]: the units whose names hold a word, and the
// problems of a unit file, printed without the screen.
#pragma once

#include "app/command_line.h"
#include "app/printing.h"
#include "console/console.h"

namespace varko {

// Every unit whose name holds the word, one a line after its category; status 2 when
// none does.
Printout RunFind(Console& console, const CommandLine& line);

// Every problem of the named unit file, or of the files the program reads (the unit
// file, and the added units with the room they find), as "FILE:LINE: message"; status 1
// when there is any, else one line a file that says so.
Printout RunCheck(Console& console, const CommandLine& line);

}  // namespace varko
