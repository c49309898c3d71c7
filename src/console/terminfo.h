// The questions put to the terminal database.
#pragma once

namespace varko {

struct TerminfoFacts {
  bool known = false;       // the database has the terminal type
  int colors = -1;          // -1: not known
  bool full_screen = true;  // it can place the cursor anywhere: not a printing or dumb type
  bool erases_with_background = false;  // erased cells take the background in force (bce)
};

TerminfoFacts LookUpTerminal(const char* term);

}  // namespace varko
