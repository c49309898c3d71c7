/*
 * Feeds tables of argument lists to ParseCommandLine and compares what comes back with the
 * expected values, then does the same for CommandTailOf with plain strings. The first table checks
 * the action, the words and the error text, and the second only the display format and the raw
 * flag. Each row is parsed on its own, so rows depend on neither their order nor each other. The
 * checks are EXPECT ones, so a failing row does not hide the results of the rows after it.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace varko {
namespace {

using Words = std::vector<std::string>;

TEST(CommandLineTest, OptionsAndWords) {
  using A = CommandAction;
  // The arguments go in without a program name: the first element already counts as a word or an
  // option, and an empty list is a plain start.
  struct Case {
    // One element is one argument, blanks included: "flow (mass)" is a single word and gives kRun,
    // while "flow" and "(mass)" are two and give kConvert.
    Words args;
    // Without a mode option the number of words decides: none or one gives kRun, two to four give
    // kConvert, and five are refused. A lone "-" is the exception and gives kBatch.
    CommandAction action;
    // Checked on errors too. A bad option ends the reading, so only the words before it are kept:
    // "LEN", "-a" leaves LEN, and "--format=x", "LEN", "1" leaves none. A wrong count or
    // combination is found after the reading, so there all the words remain.
    Words words;
    std::string error;
  };
  // A long option may be shortened as long as one option fits: "--fi" can only be --find, but
  // "--f" also fits --format. A new option that shares a prefix used here would make that row
  // ambiguous. A dash before a digit or a point and digit starts a value, as in "-40" and "-.5",
  // while "-a" is an option.
  const Case cases[] = {
      {{}, A::kRun, {}, ""},
      {{"LEN"}, A::kRun, {"LEN"}, ""},
      {{"flow (mass)"}, A::kRun, {"flow (mass)"}, ""},
      {{"-h"}, A::kHelp, {}, ""},
      {{"--help"}, A::kHelp, {}, ""},
      {{"--he"}, A::kHelp, {}, ""},  // cut short, still one option
      {{"-V"}, A::kVersion, {}, ""},
      {{"--version"}, A::kVersion, {}, ""},
      {{"--v"}, A::kVersion, {}, ""},
      {{"len", "--help"}, A::kHelp, {"len"}, ""},  // options anywhere
      {{"-hV"}, A::kHelp, {}, ""},                 // the first decides
      {{"--version", "--bogus"}, A::kVersion, {}, ""},
      {{"LEN", "12", "ft", "--help"}, A::kHelp, {"LEN", "12", "ft"}, ""},
      {{"--bogus"}, A::kUsageError, {}, "unknown option '--bogus'"},
      {{"-x"}, A::kUsageError, {}, "unknown option '-x'"},
      {{"-xh"}, A::kUsageError, {}, "unknown option '-x'"},
      {{"-v"}, A::kUsageError, {}, "unknown option '-v'"},  // the short option is -V
      {{"--help=x"}, A::kUsageError, {}, "unknown option '--help=x'"},
      {{"--bogus", "--help"}, A::kUsageError, {}, "unknown option '--bogus'"},
      {{"--r"}, A::kUsageError, {}, "option '--r' is ambiguous (--raw, --report)"},
      // Control codes in an option show as escapes.
      {{"--\x1B[2J"}, A::kUsageError, {}, "unknown option $'--\\e[2J'"},
      {{"-\x07"}, A::kUsageError, {}, "unknown option $'-\\a'"},
      {{"--", "--help"}, A::kRun, {"--help"}, ""},  // "--" ends the options
      {{"-"}, A::kBatch, {}, ""},                   // standard input
      {{"--batch"}, A::kBatch, {}, ""},
      {{"--raw", "--ba"}, A::kBatch, {}, ""},
      {{"--format=sci", "-"}, A::kBatch, {}, ""},
      {{"--batch", "LEN"},
       A::kUsageError,
       {"LEN"},
       "--batch reads its conversions from standard input"},
      {{"--batch", "--list"},
       A::kUsageError,
       {},
       "--list, --report and --batch cannot go together"},
      {{"--list", "-"}, A::kList, {"-"}, ""},
      {{"gt", "--", "-x"}, A::kConvert, {"gt", "-x"}, ""},

      // Two or three words are a conversion; a negative value is a word.
      {{"LEN", "12", "ft"}, A::kConvert, {"LEN", "12", "ft"}, ""},
      {{"LEN", "12"}, A::kConvert, {"LEN", "12"}, ""},
      {{"flow", "(mass)"}, A::kConvert, {"flow", "(mass)"}, ""},
      {{"temp", "-40", "F"}, A::kConvert, {"temp", "-40", "F"}, ""},
      {{"temp", "-.5", "C"}, A::kConvert, {"temp", "-.5", "C"}, ""},
      {{"LEN", "-a"}, A::kUsageError, {"LEN"}, "unknown option '-a'"},
      {{"LEN", "1", "m", "km"}, A::kConvert, {"LEN", "1", "m", "km"}, ""},
      {{"12", "ft", "m"}, A::kConvert, {"12", "ft", "m"}, ""},
      {{"LEN", "1", "m", "km", "mi"},
       A::kUsageError,
       {"LEN", "1", "m", "km", "mi"},
       "too many words: a conversion is CATEGORY VALUE [UNIT [UNIT]] or VALUE UNIT [UNIT]"},

      // --list and --report take their category as a word.
      {{"--list"}, A::kList, {}, ""},
      {{"--list", "LEN"}, A::kList, {"LEN"}, ""},
      {{"LEN", "--li"}, A::kList, {"LEN"}, ""},
      {{"--list", "LEN", "12"}, A::kUsageError, {"LEN", "12"}, "--list takes one category at most"},
      {{"--report", "LEN"}, A::kReport, {"LEN"}, ""},
      {{"--report"}, A::kUsageError, {}, "--report takes one category"},
      {{"--report", "LEN", "ft"}, A::kUsageError, {"LEN", "ft"}, "--report takes one category"},
      {{"--list", "--report", "LEN"},
       A::kUsageError,
       {"LEN"},
       "--list, --report and --batch cannot go together"},

      // --find takes its word, --check its file, if any; neither goes with another mode.
      {{"--find", "foot"}, A::kFind, {"foot"}, ""},
      {{"--fi", "nautical mile"}, A::kFind, {"nautical mile"}, ""},
      {{"--find"}, A::kUsageError, {}, "--find takes one word"},
      {{"--find", "a", "b"}, A::kUsageError, {"a", "b"}, "--find takes one word"},
      {{"--f"}, A::kUsageError, {}, "option '--f' is ambiguous (--format, --find)"},
      {{"--check"}, A::kCheck, {}, ""},
      {{"--check", "my.unt"}, A::kCheck, {"my.unt"}, ""},
      {{"--check", "a", "b"}, A::kUsageError, {"a", "b"}, "--check takes one unit file at most"},
      {{"--check", "--list"},
       A::kUsageError,
       {},
       "--check goes with no other of --list, --report, --batch, --find and --check"},
      {{"--find", "ft", "--check"},
       A::kUsageError,
       {"ft"},
       "--find goes with no other of --list, --report, --batch, --find and --check"},
      {{"--raw", "--find", "ft"},
       A::kUsageError,
       {"ft"},
       "--raw goes with a conversion: CATEGORY VALUE [UNIT [UNIT]] or VALUE UNIT [UNIT]"},

      // --format and --raw shape a conversion, and nothing else.
      {{"--raw", "LEN", "12"}, A::kConvert, {"LEN", "12"}, ""},
      {{"--format", "sci", "LEN", "12"}, A::kConvert, {"LEN", "12"}, ""},
      {{"--format"}, A::kUsageError, {}, "option '--format' needs a format: short, commas or sci"},
      {{"--format=x", "LEN", "1"}, A::kUsageError, {}, "unknown format 'x' (short, commas or sci)"},
      {{"--format", "SCI", "LEN", "1"},
       A::kUsageError,
       {},
       "unknown format 'SCI' (short, commas or sci)"},
      {{"--format", "--raw", "LEN", "12"},  // the value is the next argument
       A::kUsageError,
       {},
       "unknown format '--raw' (short, commas or sci)"},
      {{"--format=\x1B]0;x\x07", "LEN", "1"},
       A::kUsageError,
       {},
       "unknown format $'\\e]0;x\\a' (short, commas or sci)"},
      {{"--raw", "--format=sci", "LEN", "1"},
       A::kUsageError,
       {"LEN", "1"},
       "--raw and --format cannot go together"},
      {{"--raw", "LEN"},
       A::kUsageError,
       {"LEN"},
       "--raw goes with a conversion: CATEGORY VALUE [UNIT [UNIT]] or VALUE UNIT [UNIT]"},
      {{"--format=sci", "--list"},
       A::kUsageError,
       {},
       "--format goes with a conversion: CATEGORY VALUE [UNIT [UNIT]] or VALUE UNIT [UNIT]"},
  };
  for (const Case& c : cases) {
    // The checks below sit on the same lines for every row, so a failure is told apart only by the
    // arguments printed here.
    SCOPED_TRACE(::testing::PrintToString(c.args));
    CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.words, c.words);
    // Rows that succeed expect an empty text, so a message left beside a valid action fails as
    // well.
    EXPECT_EQ(line.error, c.error);
  }
}

TEST(CommandLineTest, FormatAndRaw) {
  using F = DisplayFormat;
  // The action is not compared here; the first table covers which combinations are refused.
  struct Case {
    Words args;
    // kShort is expected without an option, with an explicit "short" and with --raw.
    DisplayFormat format;
    bool raw;
  };
  // The value may follow "=" or be the next argument, and the two spellings can be mixed:
  // "--format=commas" and then "--format", "sci" ends as kScientific. The option also counts after
  // the words.
  const Case cases[] = {
      {{"LEN", "12"}, F::kShort, false},
      {{"--format", "short", "LEN", "12"}, F::kShort, false},
      {{"--format", "commas", "LEN", "12"}, F::kCommas, false},
      {{"LEN", "12", "--format=sci"}, F::kScientific, false},
      {{"--form=commas", "LEN", "12"}, F::kCommas, false},  // cut short with its value
      {{"--format=commas", "--format", "sci", "LEN", "12"},
       F::kScientific,
       false},  // the last wins
      {{"--raw", "LEN", "12"}, F::kShort, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.format, c.format);
    EXPECT_EQ(line.raw, c.raw);
  }
}

// Only leading blanks go: "gt " keeps its last one and becomes "GT ". Bytes outside ASCII pass
// unchanged, so "\xE6m" becomes "\xE6M".
TEST(CommandLineTest, CommandTailTrimmedAndUpperCased) {
  // A hex escape takes in every hex digit after it. The "m" ends "\xE6" here, but a letter from a
  // to f in its place would be read as part of the number.
  const std::pair<std::string, std::string> tails[] = {
      {"", ""}, {"  len", "LEN"}, {"gt ", "GT "}, {" Mass/kg", "MASS/KG"}, {"\xE6m", "\xE6M"}};
  // There is no scoped trace in this loop, so the input is appended to the message to name the
  // failing pair.
  for (const auto& [given, read] : tails) EXPECT_EQ(CommandTailOf(given), read) << given;
}

}  // namespace
}  // namespace varko
