#include "console/terminfo.h"

// Kept apart: these headers define macros with everyday names.
#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace varko {

int TerminfoColors(const char* term) {
  int error = 0;
  if (setupterm(term, STDOUT_FILENO, &error) != OK) return -1;
  int colors = tigetnum("colors");
  del_curterm(cur_term);
  return colors;
}

}  // namespace varko
