/*
 * Checks the decisions made about the terminal before and while the program draws on it: whether
 * it can run there, whether text is UTF-8, whether the mouse interferes with a lone Esc, and how
 * long to wait after one. Most checks pass environment values and terminal facts in as plain
 * arguments, so they need no real terminal and leave the environment alone. Only the terminfo test
 * asks the system, so its result depends on the terminal types installed on the machine.
 */
#include "console/terminal_env.h"

#include <gtest/gtest.h>

namespace varko {
namespace {

TEST(TerminalEnvTest, WhereTheProgramCannotRun) {
  const TerminfoFacts xterm{true, 256, true};
  const TerminfoFacts unknown{};
  const TerminfoFacts printing{true, -1, false};
  struct Case {
    bool input_tty, output_tty;
    const char* term;
    TerminfoFacts facts;
    std::string problem;
  };
  // The rows also fix which problem is reported first: with no terminal and no TERM, the message
  // is about input and output. The name "dumb" is refused even with default facts, while another
  // unknown name is let through. A control byte in TERM must come out escaped, as \e, so that
  // printing the message cannot clear the screen.
  const Case cases[] = {
      {true, true, "xterm-256color", xterm, ""},
      {true, true, "no-such-terminal", unknown, ""},  // taken to speak as xterm does
      {false, true, "xterm", xterm, "standard input and output must be a terminal"},
      {true, false, "xterm", xterm, "standard input and output must be a terminal"},
      {false, false, nullptr, unknown, "standard input and output must be a terminal"},
      {true, true, nullptr, unknown, "TERM is not set, so the terminal type is not known"},
      {true, true, "", unknown, "TERM is not set, so the terminal type is not known"},
      {true, true, "dumb", printing, "the terminal (TERM=dumb) cannot show a full screen"},
      {true, true, "dumb", unknown, "the terminal (TERM=dumb) cannot show a full screen"},
      {true, true, "lpr", printing, "the terminal (TERM=lpr) cannot show a full screen"},
      {true, true, "lpr\x1B[2J", printing,
       "the terminal (TERM=$'lpr\\e[2J') cannot show a full screen"},
  };
  // EXPECT_EQ does not stop the test, so one run reports every failing row.
  for (const Case& c : cases) {
    EXPECT_EQ(TerminalProblem(c.input_tty, c.output_tty, c.term, c.facts), c.problem)
        << (c.term ? c.term : "(no TERM)") << c.input_tty << c.output_tty;
  }
}

// The real database: the types the program runs on, and the ones it cannot draw on.
TEST(TerminalEnvTest, TerminfoTellsFullScreenTypes) {
  for (const char* term : {"xterm-256color", "xterm", "screen", "tmux-256color", "linux"}) {
    TerminfoFacts facts = LookUpTerminal(term);
    EXPECT_TRUE(facts.known) << term;
    EXPECT_TRUE(facts.full_screen) << term;
  }
  EXPECT_EQ(LookUpTerminal("xterm-256color").colors, 256);
  EXPECT_FALSE(LookUpTerminal("dumb").full_screen);
  EXPECT_FALSE(LookUpTerminal("no-such-terminal").known);
}

TEST(TerminalEnvTest, Utf8FromTheLocaleOrItsName) {
  struct Case {
    bool set;
    const char* codeset;
    const char* lc_all;
    const char* lc_ctype;
    const char* lang;
    bool utf8;
  };
  // When the locale is not set, the first non-empty name is final even if it is not UTF-8:
  // "de_DE@euro" gives false although the last name ends in UTF-8.
  const Case cases[] = {
      {true, "UTF-8", nullptr, nullptr, "C.UTF-8", true},
      {true, "ANSI_X3.4-1968", nullptr, nullptr, nullptr, false},
      {true, "ISO-8859-1", nullptr, nullptr, "de_DE.UTF-8", false},  // set: its codeset rules
      // Not installed here: the name tells, the first one set of the three.
      {false, "ANSI_X3.4-1968", nullptr, nullptr, "en_US.UTF-8", true},
      {false, "ANSI_X3.4-1968", nullptr, nullptr, "en_US.utf8", true},
      {false, "ANSI_X3.4-1968", nullptr, "fr_FR.Utf-8", "C", true},
      {false, "ANSI_X3.4-1968", "de_DE@euro", nullptr, "en_US.UTF-8", false},
      {false, "ANSI_X3.4-1968", "", "", "en_US.UTF-8", true},  // empty counts as not set
      {false, "ANSI_X3.4-1968", "xx_XX.UTF-8", "C", "C", true},
      {false, "ANSI_X3.4-1968", nullptr, nullptr, "en_US.ISO-8859-1", false},
      {false, "ANSI_X3.4-1968", nullptr, nullptr, nullptr, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LocaleIsUtf8(c.set, c.codeset, c.lc_all, c.lc_ctype, c.lang), c.utf8)
        << c.set << " " << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_ctype ? c.lc_ctype : "-")
        << " " << (c.lang ? c.lang : "-");
  }
}

TEST(TerminalEnvTest, MouseOffOnlyInGnuScreen) {
  // Both signs are needed: a session name, and a TERM that is absent or starts with "screen".
  EXPECT_TRUE(MouseHoldsLoneEsc("1234.pts-0.host", "screen"));
  EXPECT_TRUE(MouseHoldsLoneEsc("1234.pts-0.host", "screen.xterm-256color"));
  EXPECT_TRUE(MouseHoldsLoneEsc("1234.pts-0.host", nullptr));
  EXPECT_FALSE(MouseHoldsLoneEsc("1234.pts-0.host", "tmux-256color"));  // tmux inside it
  EXPECT_FALSE(MouseHoldsLoneEsc(nullptr, "screen"));                   // tmux's default type
  EXPECT_FALSE(MouseHoldsLoneEsc("", "xterm-256color"));
}

TEST(TerminalEnvTest, EscDelay) {
  // Text that is not wholly a plain number falls back to 100, as "2x" and " 5" do. Larger numbers
  // are capped at 1000, and 1000000000000, too big for a 32-bit int, must reach that cap rather
  // than wrap.
  const std::pair<const char*, int> cases[] = {
      {nullptr, 100}, {"", 100},      {"0", 0},    {"10", 10},  {"25", 25},
      {"1000", 1000}, {"1001", 1000}, {"-5", 100}, {"2x", 100}, {"1000000000000", 1000},
      {" 5", 100},
  };
  for (const auto& [value, ms] : cases) EXPECT_EQ(EscDelayMs(value), ms) << (value ? value : "-");
}

}  // namespace
}  // namespace varko
