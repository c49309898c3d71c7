/*
 * Turns the argument list into a CommandLine in two steps. A Reader first walks the arguments
 * once, collecting words and noting most options as flags; then Decide weighs the flags against
 * each other and the number of words to settle the action. Help, version and a bad option set the
 * action themselves and end the walk, so Decide is not run for them.
 */
#include "app/command_line.h"

#include <string_view>

#include "console/quoting.h"
#include "input/blanks.h"
#include "input/characters.h"

namespace varko {

namespace {

enum class Option { kHelp, kVersion, kFormat, kRaw, kList, kReport, kBatch, kFind, kCheck };

struct LongOption {
  std::string_view name;
  Option option;
};
// The order here is the order in which an ambiguous option's candidates are listed: "--r" gives
// --raw, --report.
constexpr LongOption kLongOptions[] = {
    {"help", Option::kHelp},   {"version", Option::kVersion}, {"format", Option::kFormat},
    {"raw", Option::kRaw},     {"list", Option::kList},       {"report", Option::kReport},
    {"batch", Option::kBatch}, {"find", Option::kFind},       {"check", Option::kCheck}};

struct FormatName {
  std::string_view name;
  DisplayFormat format;
};
constexpr FormatName kFormatNames[] = {{"short", DisplayFormat::kShort},
                                       {"commas", DisplayFormat::kCommas},
                                       {"sci", DisplayFormat::kScientific}};
constexpr char kFormatChoice[] = "short, commas or sci";

// The options that "--name" begins, all of them, or the one it names exactly.
std::vector<LongOption> Matching(std::string_view name) {
  std::vector<LongOption> found;
  for (const LongOption& option : kLongOptions) {
    // An exact name wins alone, even if a longer option should begin with it.
    if (option.name == name) return {option};
    if (option.name.substr(0, name.size()) == name) found.push_back(option);
  }
  return found;
}

// "-" before a digit or a point is a negative value, not an option: no option is a digit.
bool IsWord(const std::string& arg) {
  // The size test comes first: it makes "" and "-" words and guarantees that arg[1] exists for the
  // tests here and in Read. "-40" and "-.5" are words, "-x" is not.
  return arg.size() < 2 || arg[0] != '-' || arg[1] == '.' || IsDigit(arg[1]);
}

class Reader {
 public:
  explicit Reader(const std::vector<std::string>& args) : args_(args) {}

  CommandLine Read() {
    bool options_end = false;
    // The index is a member because TakeLong moves it on when it takes the next argument as the
    // format.
    for (next_ = 0; next_ < args_.size(); ++next_) {
      const std::string& arg = args_[next_];
      if (options_end || IsWord(arg)) {
        line_.words.push_back(arg);
      } else if (arg == "--") {
        // Only the first "--" is dropped; a later one is pushed as a word like the rest.
        options_end = true;
      } else if (arg[1] == '-' ? !TakeLong(arg) : !TakeShort(arg)) {
        return line_;  // help, version or an error: nothing after it counts
      }
    }
    Decide();
    return line_;
  }

 private:
  // Returns false when the option ends the reading.
  bool TakeLong(const std::string& arg) {
    std::string_view name = std::string_view(arg).substr(2);
    std::string_view value;
    const size_t equals = name.find('=');
    // Only --format takes a value; "--help=x" names no option.
    if (equals != std::string_view::npos &&
        std::string_view("format").substr(0, equals) == name.substr(0, equals)) {
      // "--fo=sci" splits into the name "fo" and the value "sci". In "--help=x" the text before
      // the sign does not begin "format", so the name stays "help=x" and matches nothing.
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    // An empty name, as in "--=x", is kept from Matching, where it would begin every option.
    const std::vector<LongOption> found = name.empty() ? std::vector<LongOption>{} : Matching(name);
    if (found.empty()) return Fail("unknown option " + QuotedText(arg));
    if (found.size() > 1) {
      std::string names;
      for (const LongOption& option : found)
        names += std::string(names.empty() ? "" : ", ") + "--" + std::string(option.name);
      return Fail("option " + QuotedText(arg) + " is ambiguous (" + names + ")");
    }
    // Tests for the sign, not for an empty value: "--format=" fails as an unknown format instead
    // of taking the next argument.
    if (found[0].option == Option::kFormat && equals == std::string_view::npos) {
      if (next_ + 1 == args_.size())
        return Fail("option '--format' needs a format: " + std::string(kFormatChoice));
      // The next argument is the value whatever it looks like, so "--format --raw" fails on the
      // format "--raw".
      value = args_[++next_];
    }
    return Take(found[0].option, value);
  }

  // Joined short options: the first one decides.
  bool TakeShort(const std::string& arg) {
    if (arg[1] == 'h') return Take(Option::kHelp, {});
    if (arg[1] == 'V') return Take(Option::kVersion, {});
    // Names just the dash and the first letter: "-xyz" is reported as "-x".
    return Fail("unknown option " + QuotedText(arg.substr(0, 2)));
  }

  // Returns whether reading goes on. The mode options only raise flags here, as whether they fit
  // together depends on options and words still to come.
  bool Take(Option option, std::string_view value) {
    switch (option) {
      case Option::kHelp:
        line_.action = CommandAction::kHelp;
        return false;
      case Option::kVersion:
        line_.action = CommandAction::kVersion;
        return false;
      case Option::kFormat:
        for (const FormatName& format : kFormatNames) {
          if (format.name == value) {
            line_.format = format.format;
            // Records that the option was given, which line_.format cannot show: "--format short"
            // leaves it at its default, yet must still clash with --raw.
            format_ = true;
            return true;
          }
        }
        return Fail("unknown format " + QuotedText(value) + " (" + kFormatChoice + ")");
      case Option::kRaw:
        line_.raw = true;
        return true;
      case Option::kList:
        list_ = true;
        return true;
      case Option::kReport:
        report_ = true;
        return true;
      case Option::kFind:
        find_ = true;
        return true;
      case Option::kCheck:
        check_ = true;
        return true;
      case Option::kBatch:
        batch_ = true;
        return true;
    }
    return true;
  }

  // Returns false so that TakeLong, TakeShort and Take can end the reading with the same
  // statement; Decide ignores the result.
  bool Fail(std::string error) {
    line_.action = CommandAction::kUsageError;
    line_.error = std::move(error);
    return false;
  }

  // What the options and the number of words ask for, once all are read.
  void Decide() {
    // Counted before "-" is taken out below, so for a lone "-" it stays 1 while line_.words is
    // empty; the batch branch therefore tests line_.words itself.
    const size_t words = line_.words.size();
    // "-" alone is the batch's standard input, as for most programs.
    if (words == 1 && line_.words[0] == "-" && !list_ && !report_ && !find_ && !check_) {
      batch_ = true;
      line_.words.clear();
    }
    // The flags add up as 0 or 1, so a sum above 1 means that a second mode was given.
    if ((find_ || check_) && find_ + check_ + list_ + report_ + batch_ > 1) {
      Fail(std::string(find_ ? "--find" : "--check") +
           " goes with no other of --list, --report, --batch, --find and --check");
    } else if (find_) {
      line_.action = CommandAction::kFind;
      if (words != 1) Fail("--find takes one word");
    } else if (check_) {
      line_.action = CommandAction::kCheck;
      if (words > 1) Fail("--check takes one unit file at most");
    } else if (list_ + report_ + batch_ > 1) {
      Fail("--list, --report and --batch cannot go together");
    } else if (batch_) {
      line_.action = CommandAction::kBatch;
      if (!line_.words.empty()) Fail("--batch reads its conversions from standard input");
    } else if (list_) {
      line_.action = CommandAction::kList;
      if (words > 1) Fail("--list takes one category at most");
    } else if (report_) {
      line_.action = CommandAction::kReport;
      if (words != 1) Fail("--report takes one category");
    } else if (words > 4) {
      Fail("too many words: a conversion is CATEGORY VALUE [UNIT [UNIT]] or VALUE UNIT [UNIT]");
    } else if (words >= 2) {
      // With no word or one, no branch applies and the action keeps its default, kRun.
      line_.action = CommandAction::kConvert;
    }
    // Keeps the first message: "--list a b --raw" reports the extra category, which the checks
    // below would otherwise overwrite.
    if (line_.action == CommandAction::kUsageError) return;
    // These checks need the final action, so they come last. "--raw LEN" is still kRun here and is
    // refused.
    if (line_.raw && format_) {
      Fail("--raw and --format cannot go together");
    } else if ((line_.raw || format_) && line_.action != CommandAction::kConvert &&
               line_.action != CommandAction::kBatch) {
      Fail(std::string(line_.raw ? "--raw" : "--format") +
           " goes with a conversion: CATEGORY VALUE [UNIT [UNIT]] or VALUE UNIT [UNIT]");
    }
  }

  // A reference, not a copy: the argument vector must outlive the Reader, as it does within the
  // single expression in ParseCommandLine.
  const std::vector<std::string>& args_;
  size_t next_ = 0;
  CommandLine line_;
  bool format_ = false;
  bool list_ = false;
  bool report_ = false;
  bool batch_ = false;
  bool find_ = false;
  bool check_ = false;
};

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) { return Reader(args).Read(); }

// Blanks at the end stay: "  len " becomes "LEN ".
std::string CommandTailOf(std::string_view words) { return UpperCase(TrimLeftBlanks(words)); }

}  // namespace varko
