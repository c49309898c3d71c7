#include "app/command_line.h"

#include <string_view>

#include "input/blanks.h"
#include "input/characters.h"

namespace varko {

namespace {

struct LongOption {
  std::string_view name;
  CommandAction action;
};
constexpr LongOption kLongOptions[] = {{"help", CommandAction::kHelp},
                                       {"version", CommandAction::kVersion}};

CommandAction ShortOption(char letter) {
  if (letter == 'h') return CommandAction::kHelp;
  if (letter == 'V') return CommandAction::kVersion;
  return CommandAction::kUnknownOption;
}

// The action of "--name", or kUnknownOption when name begins no option or more than one.
CommandAction Long(std::string_view name) {
  CommandAction found = CommandAction::kUnknownOption;
  int matches = 0;
  for (const LongOption& option : kLongOptions) {
    if (option.name == name) return option.action;
    if (option.name.substr(0, name.size()) == name) {
      found = option.action;
      ++matches;
    }
  }
  return matches == 1 ? found : CommandAction::kUnknownOption;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  bool options_end = false;
  for (const std::string& arg : args) {
    if (options_end || arg.size() < 2 || arg[0] != '-') {
      if (!line.words.empty()) line.words += ' ';
      line.words += arg;
      continue;
    }
    if (arg == "--") {
      options_end = true;
      continue;
    }
    if (arg[1] == '-') {
      line.action = Long(std::string_view(arg).substr(2));
      if (line.action == CommandAction::kUnknownOption) line.option = arg;
      return line;
    }
    // Joined short options: the first one decides.
    line.action = ShortOption(arg[1]);
    if (line.action == CommandAction::kUnknownOption) line.option = arg.substr(0, 2);
    return line;
  }
  return line;
}

std::string CommandTailOf(std::string_view words) { return UpperCase(TrimLeftBlanks(words)); }

}  // namespace varko
