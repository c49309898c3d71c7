// What the environment says about the terminal: whether the program can run on it, the
// character set of the locale, and how long a lone Esc waits. Pure: values in, answer out.
#pragma once

#include <string>

#include "console/terminfo.h"

namespace varko {

// Why the program cannot draw its screen here ("" when it can): standard input and
// output must be a terminal, TERM must be set, and the terminal type must be able to
// place the cursor anywhere (TERM=dumb, a printing terminal). A type the database does
// not know is taken to speak as xterm does.
std::string TerminalProblem(bool input_is_tty, bool output_is_tty, const char* term,
                            const TerminfoFacts& facts);

// Whether the terminal takes UTF-8: the codeset of the locale once it is set
// (locale_set), else the name of the locale in LC_ALL, LC_CTYPE or LANG, the first one
// set, as a locale that is named but not installed here still tells the terminal's
// character set.
bool LocaleIsUtf8(bool locale_set, const char* codeset, const char* lc_all, const char* lc_ctype,
                  const char* lang);

// Whether switching mouse reports on would keep the Esc key from coming: GNU screen
// (STY set) holds a lone ESC while they are on, until the next key. There the mouse
// stays off, unless the terminal type shows tmux runs inside it (TERM tmux...), which
// takes Esc itself.
bool MouseHoldsLoneEsc(const char* sty, const char* term);

// How many milliseconds a lone Esc waits for the rest of a key's sequence: ESCDELAY
// when it is a number of milliseconds (as curses reads it; at most 1000), else 100, long
// enough for a key split over a slow link, short enough not to be felt.
int EscDelayMs(const char* escdelay);

}  // namespace varko
