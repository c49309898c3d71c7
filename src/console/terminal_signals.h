// Signals while the terminal is in the program's hands: a signal that ends the program
// first gives the terminal back, and a resize becomes a byte on a pipe that the input
// loop watches.
#pragma once

#include <termios.h>

#include <string_view>

namespace varko {

// saved: the terminal modes to put back on fd (nullptr: none were changed);
// restore: the bytes that give the terminal back; wake_fd: written on each resize.
void InstallSignalHandlers(int fd, const termios* saved, std::string_view restore, int wake_fd);

// Puts back the handlers that were there before.
void RemoveSignalHandlers();

}  // namespace varko
