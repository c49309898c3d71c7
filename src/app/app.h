// The top loop: start-up, then title screen and grid, with the viewer in between.
#pragma once

#include "app/app_parts.h"
#include "console/console.h"
#include "console/run_error.h"

namespace varko {

// Runs the program on a console; returns the exit status (0 after Esc, 1 after a fatal
// file error).
int RunApp(Console& console, AppParts& parts);

// The file-error trap's lines for an error; for a unit file, a third one says where it
// went wrong, and so it does for a line too long in the table file, files.
void ShowFileError(Console& console, const RunError& error, const DataFiles& files);

}  // namespace varko
