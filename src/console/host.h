// What the system tells every back end alike: the date from its clock, and the program's
// own path.
#pragma once

#include <string>

namespace varko {

// The local date as mm-dd-yyyy.
std::string HostDateText();
// The program's real path (links followed), "" when the system does not tell.
std::string HostProgramPath();
// Run inside tmux (TMUX set), whether tmux takes a program's clipboard sequence into its
// buffers and on to the terminal (its option set-clipboard is "on").
bool HostTmuxTakesClipboard();

}  // namespace varko
