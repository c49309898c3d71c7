// The program in a temporary folder with the shipped unit file beside it, its command line
// run as main runs it: for the tests of what the command line prints.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/printing.h"
#include "shipped_data.h"
#include "test_support.h"

namespace varko::testing {

// The clock of the screen and of the command line alike.
inline constexpr char kShippedClock[] = "2026-07-01 03:00:00";

struct ShippedApp : AppFixture {
  ShippedApp() {
    std::ifstream shipped(ShippedPath("VARKO.UNT"), std::ios::binary);
    dir.Write("VARKO.UNT", std::string(std::istreambuf_iterator<char>(shipped), {}));
  }

  // On a console of its own, at the same clock.
  Printout Print(const std::vector<std::string>& args) {
    ScriptConsole printing;
    printing.set_program_path(dir.File("varko"));
    printing.set_clock(kShippedClock);
    return RunPrinting(printing, ParseCommandLine(args));
  }
};

}  // namespace varko::testing
