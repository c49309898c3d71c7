// varko: a full-screen unit converter for an 80 x 25 text screen.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/batch.h"
#include "app/command_line.h"
#include "app/printing.h"
#include "app/unit_modes.h"
#include "console/headless_console.h"
#include "console/terminal_console.h"
#include "shared/screen_layout.h"

namespace {

// Output that did not all get written (a full disk) is no success: status 1, and why.
int Flushed(int status) {
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "varko: cannot write the output: %s\n", std::strerror(errno));
    return 1;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const varko::CommandLine line =
      varko::ParseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  switch (line.action) {
    case varko::CommandAction::kHelp:
      std::fputs(varko::kUsageText, stdout);
      return Flushed(0);
    case varko::CommandAction::kVersion:
      std::fputs(varko::VersionText().c_str(), stdout);
      return Flushed(0);
    case varko::CommandAction::kUsageError:
      std::fprintf(stderr, "varko: %s\n%s", line.error.c_str(), varko::kUsageHint);
      return 2;
    case varko::CommandAction::kConvert:
    case varko::CommandAction::kList:
    case varko::CommandAction::kReport:
    case varko::CommandAction::kFind: {
      // Printed, with no terminal touched.
      varko::HeadlessConsole console;
      const varko::Printout printout = varko::RunPrinting(console, line);
      std::fwrite(printout.output.data(), 1, printout.output.size(), stdout);
      if (Flushed(0) != 0) return 1;
      if (!printout.error.empty()) std::fprintf(stderr, "varko: %s\n", printout.error.c_str());
      return printout.status;
    }
    case varko::CommandAction::kBatch:
    case varko::CommandAction::kCheck: {
      // Lines printed as they are made, none held; the streams buffer their own bytes, no
      // call to the C library's a character.
      std::ios::sync_with_stdio(false);
      // Messages are flushed with the answers, not a write each (see RunBatch).
      std::cerr.unsetf(std::ios_base::unitbuf);
      varko::HeadlessConsole console;
      const int status = line.action == varko::CommandAction::kBatch
                             ? varko::RunBatch(console, line, std::cin, std::cout, std::cerr)
                             : varko::RunCheck(console, line, std::cout, std::cerr);
      std::cout.flush();
      std::cerr.flush();
      if (std::fflush(stdout) != 0 || std::ferror(stdout) || !std::cout) {
        std::fprintf(stderr, "varko: cannot write the output: %s\n", std::strerror(errno));
        return 1;
      }
      return status;
    }
    case varko::CommandAction::kRun:
      break;
  }
  varko::TerminalConsole console(
      varko::CommandTailOf(line.words.empty() ? std::string() : line.words[0]));
  // Nothing is sent to a terminal that cannot show the screen, or to what is no terminal.
  const std::string unusable = console.Unusable();
  if (!unusable.empty()) {
    std::fprintf(stderr, "varko: %s\n", unusable.c_str());
    return 1;
  }
  // Where the title row is left out, the maker's field's marks (a position, a date,
  // "<INVERSE>") go over the top row's right end; the note in the middle, which world time
  // shows, over the bottom row, blank below its 20 zones.
  console.set_title_fields(
      {{varko::kMakerFieldCol, std::string(varko::kMakerField), false},
       {varko::kTitleNoteCol, std::string(varko::kTitleNoteWidth, ' '), true}});
  varko::AppParts parts;
  int status = 1;
  bool lost = false;
  try {
    console.Start();
    status = varko::RunApp(console, parts);
  } catch (const varko::TerminalLost&) {
    lost = true;
  } catch (const varko::QuitWhileTooSmall&) {
    status = 0;
  }
  console.Finish();
  if (lost) std::fputs("varko: the terminal went away\n", stderr);
  return status;
}
