// The command line, read as GNU programs read theirs: options anywhere before "--", the
// other arguments words. No word or one opens the screen (the word pre-selects a
// category); two to four are a conversion, printed without the screen; "-" or --batch
// reads conversions from standard input.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/screen_layout.h"
#include "shared/settings.h"

namespace varko {

inline constexpr char kVersionNotice[] =
    "Copyright (C) 2026 The Varkoconverter developers\n"
    "License MIT: the MIT licence <https://opensource.org/license/mit>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";
// What --version prints: the version (shared/screen_layout.h), the copyright, the licence.
inline std::string VersionText() {
  return "varko " + std::string(kVersion) + "\n" + kVersionNotice;
}
inline constexpr char kUsageText[] =
    "Usage: varko [WORD]\n"
    "  or:  varko [--format FORMAT | --raw] CATEGORY VALUE [UNIT [UNIT]]\n"
    "  or:  varko [--format FORMAT | --raw] VALUE UNIT [UNIT]\n"
    "  or:  varko [--format FORMAT | --raw] --batch | -\n"
    "  or:  varko --list [CATEGORY]\n"
    "  or:  varko --report CATEGORY\n"
    "  or:  varko --find WORD\n"
    "  or:  varko --check [FILE]\n"
    "A full-screen unit converter for an 80 x 25 terminal.\n"
    "WORD opens the screen on the first category whose name begins with it, else on\n"
    "one whose name contains it (varko LEN, varko gt).\n"
    "Two to four words print a conversion instead, with no terminal: every unit of\n"
    "CATEGORY for VALUE in UNIT (the first unit when left out), UNIT marked \"*\";\n"
    "with a second UNIT the value in that unit alone. Words are taken by their\n"
    "place: the first is the category, matched as WORD is, unless it is a value (a\n"
    "digit, a point or a sign before one comes first): then the units name the\n"
    "category. The value is any expression a cell takes (2*3+4, -40); a unit is its\n"
    "abbreviation (the name before \" (\"), in its own case (ms, Ms; Mm is none), its\n"
    "long name (in its brackets, up to a comma: foot, mile), in any case and also as\n"
    "its plural or other spelling (FEET, meters), a spelling people type (tbsp, kph,\n"
    "sq ft, um, m^2), or the start of a word of that long name no other unit has.\n"
    "A word of two units (pint, gallon, ton) is refused with both: name one. A\n"
    "temperature scale (C, degC, celsius) is the temperature; a difference is\n"
    "'delta C'. A world time is hh:mm, its unit the zone's row (1 to 20, varko\n"
    "--list world) or a place or city (japan, tokyo); 'time' with a value hh:mm is\n"
    "world time, else the Time category.\n"
    "  varko LEN 12 ft       varko temp 100 C  (K, C, R, F)     varko time 12:00 11\n"
    "  varko 12 ft m         varko 12 feet\n"
    "  varko LEN 2*3+4       varko base FF hex (bin, oct, dec, hex)\n"
    "  --format FORMAT  short (the default), commas or sci: the formats of Alt+F\n"
    "  --raw            value<TAB>unit lines, each value in full double precision,\n"
    "                   the shortest text that reads back exactly\n"
    "  --batch, -       read conversions from standard input, one a line: VALUE UNIT\n"
    "                   [UNIT] or CATEGORY VALUE [UNIT [UNIT]] (fields split at tabs\n"
    "                   where the line has one); print the value alone for each\n"
    "  --list           print the categories, or the units of CATEGORY\n"
    "  --report         print the conversion table of CATEGORY, the bytes that Alt+P\n"
    "                   appends to VARKO.OUT\n"
    "  --find           list every unit whose name, or a word it answers to, holds\n"
    "                   WORD, with its category\n"
    "  --check          list the problems of a unit file (the one the screen reads,\n"
    "                   and the units added to it, when FILE is not named)\n"
    "  -h, --help       show this text and exit\n"
    "  -V, --version    show the version and exit\n"
    "The data files are VARKO.UNT and VARKO.TBL in ~/.config/varko/ when there, else\n"
    "beside the program, else in the installed data folder (FILES in varko(1)).\n"
    "Exit status: 0 on success (the screen: after Esc); 1 when a data file is\n"
    "missing or malformed, the terminal cannot show the program or the output cannot\n"
    "be written; 2 for a command line it cannot use (an unknown option, category or\n"
    "unit, a unit word that more than one name holds, a value that does not read or\n"
    "that a single cannot hold), with nothing on standard output.\n";
inline constexpr char kUsageHint[] = "Try 'varko --help' for more information.\n";

enum class CommandAction {
  kRun,      // the screen; words holds the pre-selection word, if any
  kConvert,  // words: [category,] value, unit and the unit to convert to (see ConversionWords)
  kBatch,    // conversions from standard input
  kList,     // words: nothing, or the category
  kReport,   // words: the category
  kFind,     // words: the word a unit's name holds
  kCheck,    // words: nothing, or the unit file
  kHelp,
  kVersion,
  kUsageError,  // error says what cannot be used
};

struct CommandLine {
  CommandAction action = CommandAction::kRun;
  std::vector<std::string> words;                // the arguments that are not options, in order
  DisplayFormat format = DisplayFormat::kShort;  // --format
  bool raw = false;
  std::string error;  // for "varko: <error>"
};

// The arguments after the program name. -h and --help, -V and --version, --format FORMAT
// (or --format=FORMAT), --raw, --list, --report, --batch (or "-" as the only word), --find,
// --check; a long
// option may be cut short while it
// names one option (--vers), and short options may be joined (-hV). "--" ends the
// options; "-" alone, and "-" before a digit or "." (a negative value), are words. Help,
// version and an option it does not know end the reading: the first of them wins.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The command tail as the program reads it: the words with leading blanks removed and
// a..z upper-cased.
std::string CommandTailOf(std::string_view words);

}  // namespace varko
