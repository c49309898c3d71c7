#include "app/command_line.h"

#include <gtest/gtest.h>

namespace varko {
namespace {

TEST(CommandLineTest, OptionsAndWords) {
  using A = CommandAction;
  struct Case {
    std::vector<std::string> args;
    CommandAction action;
    std::string words;
    std::string option;
  };
  const Case cases[] = {
      {{}, A::kRun, "", ""},
      {{"LEN"}, A::kRun, "LEN", ""},
      {{"flow", "(mass)"}, A::kRun, "flow (mass)", ""},
      {{"-h"}, A::kHelp, "", ""},
      {{"--help"}, A::kHelp, "", ""},
      {{"--he"}, A::kHelp, "", ""},  // cut short, still one option
      {{"-V"}, A::kVersion, "", ""},
      {{"--version"}, A::kVersion, "", ""},
      {{"--v"}, A::kVersion, "", ""},
      {{"len", "--help"}, A::kHelp, "len", ""},  // options anywhere
      {{"-hV"}, A::kHelp, "", ""},               // the first decides
      {{"--version", "--bogus"}, A::kVersion, "", ""},
      {{"--bogus"}, A::kUnknownOption, "", "--bogus"},
      {{"-x"}, A::kUnknownOption, "", "-x"},
      {{"-xh"}, A::kUnknownOption, "", "-x"},
      {{"-v"}, A::kUnknownOption, "", "-v"},  // the short option is -V
      {{"--help=x"}, A::kUnknownOption, "", "--help=x"},
      {{"--bogus", "--help"}, A::kUnknownOption, "", "--bogus"},
      {{"--", "--help"}, A::kRun, "--help", ""},  // "--" ends the options
      {{"-"}, A::kRun, "-", ""},
      {{"gt", "--", "-x"}, A::kRun, "gt -x", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.words, c.words);
    EXPECT_EQ(line.option, c.option);
  }
}

TEST(CommandLineTest, CommandTailTrimmedAndUpperCased) {
  const std::pair<std::string, std::string> tails[] = {
      {"", ""}, {"  len", "LEN"}, {"gt ", "GT "}, {" Mass/kg", "MASS/KG"}, {"\xE6m", "\xE6M"}};
  for (const auto& [given, read] : tails) EXPECT_EQ(CommandTailOf(given), read) << given;
}

}  // namespace
}  // namespace varko
