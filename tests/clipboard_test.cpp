#include "console/clipboard.h"

#include <gtest/gtest.h>

namespace varko {
namespace {

TEST(ClipboardTest, Base64) {
  struct Case {
    std::string bytes;
    std::string encoded;
  };
  const Case cases[] = {
      // RFC 4648, section 10
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      // every bit of a group, the last two letters of the alphabet among them
      {std::string("\xFF\xFF\xFF", 3), "////"},
      {std::string("\xFB\xEF\xBE", 3), "++++"},
      {std::string("\0\0\0", 3), "AAAA"},
      {std::string("\x00\x10\x83\x10\x51\x87", 6), "ABCDEFGH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.encoded);
    EXPECT_EQ(Base64(c.bytes), c.encoded);
  }
}

TEST(ClipboardTest, SequenceCarriesTheGlyphsAsUtf8) {
  EXPECT_EQ(ClipboardSequence("3.6576"), "\x1B]52;c;My42NTc2\x1B\\");
  EXPECT_EQ(ClipboardSequence(""), "\x1B]52;c;\x1B\\");
  // The degree sign of code page 437 goes as U+00B0 (C2 B0), a control code as its glyph
  // (1 is U+263A, E2 98 BA): the terminal never gets a control byte from the text.
  EXPECT_EQ(ClipboardSequence("\xF8"), "\x1B]52;c;wrA=\x1B\\");
  EXPECT_EQ(ClipboardSequence("\x01"), "\x1B]52;c;4pi6\x1B\\");
}

}  // namespace
}  // namespace varko
