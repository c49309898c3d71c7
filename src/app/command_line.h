// The command line, read as GNU programs read theirs: options anywhere before "--",
// the other arguments the words that pre-select a category.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varko {

// The version is set here alone: the Debian package takes its own from --version.
inline constexpr char kVersionText[] = "varko 2.4a\n";
inline constexpr char kUsageText[] =
    "Usage: varko [OPTION] [WORD]\n"
    "A full-screen unit converter for an 80 x 25 terminal.\n"
    "WORD pre-selects the first category whose name begins with it, else one that\n"
    "contains it (varko LEN, varko gt).\n"
    "  -h, --help     show this text and exit\n"
    "  -V, --version  show the version and exit\n"
    "Exit status: 0 after Esc, 1 when a data file is missing or malformed or the\n"
    "terminal cannot show the program, 2 for a command line it does not know.\n";
inline constexpr char kUsageHint[] = "Try 'varko --help' for more information.\n";

enum class CommandAction { kRun, kHelp, kVersion, kUnknownOption };

struct CommandLine {
  CommandAction action = CommandAction::kRun;
  std::string words;   // the arguments that are not options, joined by blanks
  std::string option;  // the unknown option, as given ("--bogus", "-x")
};

// The arguments after the program name. -h and --help, -V and --version (a long option
// may be cut short while it names one option: --vers); short options may be joined
// (-hV); "--" ends the options, and "-" alone is a word. The first option that decides
// what to do wins, as it ends the reading.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The command tail as the program reads it: the words with leading blanks removed and
// a..z upper-cased.
std::string CommandTailOf(std::string_view words);

}  // namespace varko
