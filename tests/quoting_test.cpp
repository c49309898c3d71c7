#include "console/quoting.h"

#include <gtest/gtest.h>

#include <string>

namespace varko {
namespace {

// A text with a control code shows it as the shell's escape, which reads back to the
// text; any other shows as it is.
TEST(QuotingTest, ControlCodesShowAsEscapes) {
  struct Case {
    std::string text;
    std::string visible;
    std::string quoted;
  };
  const Case cases[] = {
      {"LEN", "LEN", "'LEN'"},
      {"/home/u/.config/varko/VARKO.UNT", "/home/u/.config/varko/VARKO.UNT",
       "'/home/u/.config/varko/VARKO.UNT'"},
      {"\xC2\xB5m \xC2\xB0"
       "C",
       "\xC2\xB5m \xC2\xB0"
       "C",
       "'\xC2\xB5m \xC2\xB0"
       "C'"},
      {"", "", "''"},
      {"\x1B[2J", "$'\\e[2J'", "$'\\e[2J'"},
      {"a\x07"
       "b\tc\nd\re",
       "$'a\\ab\\tc\\nd\\re'", "$'a\\ab\\tc\\nd\\re'"},
      {"\x01\x1F\x7F", "$'\\001\\037\\177'", "$'\\001\\037\\177'"},
      // C1 controls: as UTF-8 (U+009B) and as single bytes.
      {"x\xC2\x9B"
       "2J",
       "$'x\\302\\2332J'", "$'x\\302\\2332J'"},
      {"x\x9B"
       "2J",
       "$'x\\2332J'", "$'x\\2332J'"},
      // Format characters that turn text around or hide it: U+202E, U+200B, U+2066, BOM.
      {"m\xE2\x80\xAE"
       "tf",
       "$'m\\342\\200\\256tf'", "$'m\\342\\200\\256tf'"},
      {"a\xE2\x80\x8B"
       "b",
       "$'a\\342\\200\\213b'", "$'a\\342\\200\\213b'"},
      {"\xE2\x81\xA6"
       "x",
       "$'\\342\\201\\246x'", "$'\\342\\201\\246x'"},
      {"\xEF\xBB\xBF"
       "ft",
       "$'\\357\\273\\277ft'", "$'\\357\\273\\277ft'"},
      // Bytes that are not UTF-8 show as escapes too, so what shows is what was given.
      {"caf\xE9", "$'caf\\351'", "$'caf\\351'"},
      // In the escaped form a quote or a backslash is escaped itself.
      {"it's \\ \x1B", "$'it\\'s \\\\ \\e'", "$'it\\'s \\\\ \\e'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VisibleText(c.text), c.visible) << ::testing::PrintToString(c.text);
    EXPECT_EQ(QuotedText(c.text), c.quoted) << ::testing::PrintToString(c.text);
  }
}

}  // namespace
}  // namespace varko
