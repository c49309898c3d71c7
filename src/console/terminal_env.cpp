/*
 * Turns environment strings and terminal facts handed in by the caller into decisions, keeping no
 * state between calls. A null environment string and an empty one both count as unset.
 */
#include "console/terminal_env.h"

#include <strings.h>

#include <cstring>

#include "console/quoting.h"

namespace varko {

namespace {

constexpr int kDefaultEscDelayMs = 100;
constexpr int kLongestEscDelayMs = 1000;

bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

// Tries every position and ignores case, so en_US.utf8@euro matches through its middle.
bool NamesUtf8(const char* name) {
  for (const char* at = name; *at != '\0'; ++at) {
    if (strncasecmp(at, "UTF-8", 5) == 0 || strncasecmp(at, "UTF8", 4) == 0) return true;
  }
  return false;
}

}  // namespace

std::string TerminalProblem(bool input_is_tty, bool output_is_tty, const char* term,
                            const TerminfoFacts& facts) {
  if (!input_is_tty || !output_is_tty) return "standard input and output must be a terminal";
  if (!IsSet(term)) return "TERM is not set, so the terminal type is not known";
  if (std::strcmp(term, "dumb") == 0 || (facts.known && !facts.full_screen)) {
    return "the terminal (TERM=" + VisibleText(term) + ") cannot show a full screen";
  }
  return {};
}

bool LocaleIsUtf8(bool locale_set, const char* codeset, const char* lc_all, const char* lc_ctype,
                  const char* lang) {
  if (locale_set) return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
  // The first name that is set decides alone: LC_ALL=C gives false even when LANG=en_US.UTF-8.
  for (const char* name : {lc_all, lc_ctype, lang}) {
    if (IsSet(name)) return NamesUtf8(name);
  }
  return false;
}

bool MouseHoldsLoneEsc(const char* sty, const char* term) {
  // A prefix test, so tmux-256color counts too.
  return IsSet(sty) && !(IsSet(term) && std::strncmp(term, "tmux", 4) == 0);
}

int EscDelayMs(const char* escdelay) {
  if (!IsSet(escdelay)) return kDefaultEscDelayMs;
  long value = 0;
  for (const char* at = escdelay; *at != '\0'; ++at) {
    if (*at < '0' || *at > '9') return kDefaultEscDelayMs;
    value = value * 10 + (*at - '0');
    // Capping at each digit keeps value from overflowing on long input, while the loop still
    // checks the rest: 5000 gives 1000, but 5000x gives 100.
    if (value > kLongestEscDelayMs) value = kLongestEscDelayMs;
  }
  return static_cast<int>(value);
}

}  // namespace varko
