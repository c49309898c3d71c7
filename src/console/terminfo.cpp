/*
 * Loads a terminal type's database entry, reads its capabilities into plain values and frees it.
 */
#include "console/terminfo.h"

// Kept apart: these headers define macros with everyday names.
#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace varko {

TerminfoFacts LookUpTerminal(const char* term) {
  TerminfoFacts facts;
  int error = 0;
  // Without &error, setupterm would itself end the program on failure.
  if (term == nullptr || setupterm(term, STDOUT_FILENO, &error) != OK) return facts;
  facts.known = true;
  facts.colors = tigetnum("colors");
  const char* move = tigetstr("cup");
  // tigetstr gives null for an absent capability, -1 for a name that is no string capability.
  bool addressable = move != nullptr && move != reinterpret_cast<char*>(-1);
  facts.full_screen = addressable && tigetflag("hc") <= 0 && tigetflag("gn") <= 0;
  facts.erases_with_background = tigetflag("bce") > 0;
  del_curterm(cur_term);
  return facts;
}

}  // namespace varko
