/*
 * Takes the date and the program's path from the host functions.
 */
#include "console/headless_console.h"

#include "console/host.h"

namespace varko {

std::string HeadlessConsole::DateText() { return HostDateText(); }

std::string HeadlessConsole::ProgramPath() { return HostProgramPath(); }

}  // namespace varko
