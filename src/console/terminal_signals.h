// Signals while the terminal is in the program's hands: a signal that ends the program
// first gives the terminal back; one that stops it (Ctrl+Z, SIGTSTP) gives it back and
// stops it; a continue and a resize become a byte on a pipe that the input loop watches.
#pragma once

#include <termios.h>

#include <string_view>

namespace varko {

// The bytes on the wake-up pipe.
constexpr char kWakeResized = 1;
constexpr char kWakeContinued = 2;  // continued: the terminal may have been used meanwhile
constexpr char kWakeGivenBack = 3;  // continued after the terminal was given back

// restore: the bytes written to out_fd that give the terminal back; saved: the modes to
// put back on modes_fd (nullptr: none were changed); wake_fd: written on each resize and
// continue. A signal that was ignored when the program started stays ignored.
void InstallSignalHandlers(int out_fd, int modes_fd, const termios* saved, std::string_view restore,
                           int wake_fd);

// Puts back the handlers that were there before.
void RemoveSignalHandlers();

}  // namespace varko
