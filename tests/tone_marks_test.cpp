// Every tone leaves its word over the title line's right end until the next key, since a
// terminal may keep the bell silent; what the word covered comes back then.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "builtin_screen.h"
#include "key_strings.h"

namespace varko {
namespace {

using testing::BuiltinScreen;
using testing::kAltC;
using testing::kAltP;

TEST(ToneMarks, EachToneNamesWhatWasRefused) {
  struct Case {
    const char* name;
    std::string grid_key;  // the row the grid opens
    bool open;             // Enter opens it
    std::vector<std::string> keys;
    std::string title_end;  // columns 70..80 after the keys
    int tones;
  };
  const Case cases[] = {
      {"a comma that is no thousands comma", "l", true, {"1,5\r"}, "<BAD VALUE>", 1},
      {"beyond a single", "l", true, {"1E40\r"}, "<OVERFLOW> ", 1},
      {"a division by zero", "l", true, {"8\r", "/0\r"}, "<DIV BY 0> ", 1},
      {"below absolute zero", "t", true, {"B-300\r"}, "<BELOW 0 K>", 1},
      {"not a time of day", "w", true, {"24:00\r"}, "<BAD TIME> ", 1},
      {"a character the cell does not take", "l", true, {"1x"}, "<NOT TAKEN>", 1},
      {"a row with nothing to copy", "n", true, {kAltC}, "<NO VALUE> ", 1},
      {"the finder with nothing listed", "/", false, {"zzqq", "\r"}, "<NOT FOUND>", 1},
      {"gone at the next key", "l", true, {"1E40\r", "5"}, "- KELDRAN  ", 1},
      {"what it covered comes back", "l", true, {"\r1E5\r*1E40\r", "5"}, "<CALCULATE>", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuiltinScreen screen(c.grid_key, c.keys, c.open);
    screen.RunToEnd();
    EXPECT_EQ(screen.console.Text(1, 70, 80), c.title_end);
    EXPECT_EQ(static_cast<int>(screen.console.tones().size()), c.tones);
  }
}

// Alt+P on the grid and on the conversion screen appends a file category's table and says
// so; the rows stay as they were; a report that cannot be written says that instead; a
// built-in category writes nothing.
TEST(ToneMarks, EachReportSaysWhetherItWrote) {
  constexpr char kReport[] =
      "\r\n"
      "<< Length >>                     m (metre)      mm             \r\n"
      "---------------------------------------------------------------\r\n"
      "m (metre)                    |   1              .001        \r\n"
      "mm                           |   1000           1           \r\n"
      "\r\n";
  struct Case {
    const char* name;
    std::string grid_key;
    bool open;
    std::vector<std::string> keys;
    bool writable;
    std::string written;    // VARKO.OUT after the keys
    std::string title_end;  // columns 70..80
    std::string row_3;      // columns 37..52
  };
  const std::string twice = std::string(kReport) + kReport;
  const Case cases[] = {
      {"grid", "l", false, {kAltP}, true, kReport, "- <PRINTED>", "A  1            "},
      {"conversion screen",
       "l",
       true,
       {"12\r", kAltP, kAltP},
       true,
       twice,
       "- <PRINTED>",
       "A  12           "},
      {"not written", "l", true, {kAltP}, false, "", "<NOT SAVED>", "A  1            "},
      {"gone at the next key", "l", true, {kAltP, "B"}, true, kReport, "- KELDRAN  ", ""},
      {"built-in", "t", true, {kAltP}, true, "", "- KELDRAN  ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuiltinScreen screen(c.grid_key, c.keys, c.open);
    if (!c.writable) std::filesystem::create_directory(screen.dir.File("VARKO.OUT"));
    screen.RunToEnd();
    if (c.writable) {
      const bool exists = std::filesystem::exists(screen.dir.File("VARKO.OUT"));
      EXPECT_EQ(exists ? screen.dir.Read("VARKO.OUT") : "", c.written);
    }
    EXPECT_EQ(screen.console.Text(1, 70, 80), c.title_end);
    if (!c.row_3.empty()) {
      EXPECT_EQ(screen.console.Text(3, 37, 52), c.row_3);
    }
    EXPECT_EQ(screen.console.tones().size(), c.writable ? 0u : 1u);
  }
}

}  // namespace
}  // namespace varko
