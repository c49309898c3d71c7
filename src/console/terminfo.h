// The one question put to the terminal database.
#pragma once

namespace varko {

// The number of colours the terminal type has, or -1 when the database does not know it.
int TerminfoColors(const char* term);

}  // namespace varko
