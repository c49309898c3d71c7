// varko: a full-screen unit converter for an 80 x 25 text screen.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/app.h"
#include "app/app_state.h"
#include "console/terminal_console.h"

namespace {

constexpr char kUsage[] =
    "Usage: varko [WORD]\n"
    "A full-screen unit converter for an 80 x 25 terminal.\n"
    "WORD pre-selects the first category whose name begins with it, else one that\n"
    "contains it (varko LEN, varko gt).\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("varko %s\n", VARKO_VERSION);
    return 0;
  }
  std::string tail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) tail += ' ';
    tail += argv[i];
  }
  varko::TerminalConsole console(tail);
  varko::AppState state;
  console.Start();
  int status = varko::RunApp(console, state);
  console.Finish();
  return status;
}
