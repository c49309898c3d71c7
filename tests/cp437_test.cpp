/*
 * Checks the conversions between code page 437 bytes, Unicode code points, UTF-8 text and plain
 * ASCII. The two directions differ for control codes: byte 0x1B becomes an arrow, while code point
 * U+001B goes back to byte 0x1B, just as the arrow does. The text conversions are held to the same
 * rule as the single-character ones. AppendUtf8 and DecodeUtf8Char are tested as a pair, the
 * second undoing the first.
 */
#include "console/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace varko {
namespace {

TEST(Cp437Test, GlyphsOfChosenCodes) {
  struct Case {
    uint8_t code;
    char32_t glyph;
  };
  const Case cases[] = {
      {0x00, U' '}, {0x01, U'☺'}, {0x07, U'•'}, {0x0D, U'♪'}, {0x1A, U'→'},
      {0x1B, U'←'}, {0x1F, U'▼'}, {0x41, U'A'}, {0x7E, U'~'}, {0x7F, U'⌂'},
      {0x80, U'Ç'}, {0x9E, U'₧'}, {0xB0, U'░'}, {0xB3, U'│'}, {0xC4, U'─'},
      {0xCD, U'═'}, {0xDA, U'┌'}, {0xDB, U'█'}, {0xE1, U'ß'}, {0xE6, U'µ'},
      {0xEA, U'Ω'}, {0xF8, U'°'}, {0xFD, U'²'}, {0xFE, U'■'}, {0xFF, U'\u00A0'},
  };
  for (const Case& c : cases) EXPECT_EQ(Cp437ToUnicode(c.code), c.glyph) << int(c.code);
}

// Every code but 0 has its own glyph, none of them a control character, and the glyph
// maps back to the code.
TEST(Cp437Test, EveryGlyphIsPrintableAndMapsBack) {
  // Code 0 is left out because it shares the space with 0x20, and a space can map back to one code
  // only.
  std::set<char32_t> seen;
  for (int code = 1; code < 256; ++code) {
    char32_t glyph = Cp437ToUnicode(static_cast<uint8_t>(code));
    // The second range is DEL and the C1 controls, 0x7F to 0x9F. The no-break space of code 0xFF,
    // U+00A0, lies just past it.
    EXPECT_TRUE(glyph >= 0x20 && !(glyph >= 0x7F && glyph < 0xA0)) << code;
    EXPECT_TRUE(seen.insert(glyph).second) << code;
    EXPECT_EQ(UnicodeToCp437(glyph), code) << code;
  }
}

TEST(Cp437Test, CodesOfOtherCodePoints) {
  struct Case {
    char32_t cp;
    uint8_t code;
  };
  // Several code points may share one code: U+03BC gives 0xE6, whose own glyph is U+00B5, so such
  // a character comes back changed from a round trip.
  const Case cases[] = {
      {0x1B, 0x1B},   {0x07, 0x07},   {0x00, 0x00},    // text bytes stay bytes
      {0x03BC, 0xE6}, {0x2126, 0xEA}, {0x212B, 0x8F},  // mu, ohm, angstrom
      {0x03B2, 0xE1}, {0x20AC, '?'},  {0x1F600, '?'},  // beta; euro and emoji have none
      {0x00C9, 0x90},
  };
  for (const Case& c : cases) EXPECT_EQ(UnicodeToCp437(c.cp), c.code) << std::hex << c.cp;
}

TEST(Cp437Test, Utf8Encoding) {
  struct Case {
    char32_t cp;
    std::string bytes;
  };
  // The rows sit on both sides of each change of length: 0x7F takes one byte and 0x80 two, 0x7FF
  // two and 0x800 three, 0xFFFF three and 0x10000 four.
  const Case cases[] = {
      {U'A', "A"},
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {U'µ', "\xC2\xB5"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {U'─', "\xE2\x94\x80"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
  };
  for (const Case& c : cases) {
    std::string out;
    AppendUtf8(out, c.cp);
    EXPECT_EQ(out, c.bytes) << std::hex << c.cp;
    char32_t back = 0;
    EXPECT_EQ(DecodeUtf8Char(out, back), static_cast<int>(out.size()));
    EXPECT_EQ(back, c.cp);
  }
}

TEST(Cp437Test, Utf8DecodingTellsIncompleteFromInvalid) {
  struct Case {
    std::string bytes;
    // A positive length counts the bytes of the first character alone, 2 in the last row, whatever
    // follows it.
    int length;  // 0 incomplete, -1 invalid
  };
  // Bytes that could still grow into a character give 0, as E2 94 does, but E0 80 is invalid at
  // once because no third byte could mend it.
  const Case cases[] = {
      {"", 0},
      {"\xC2", 0},
      {"\xE2\x94", 0},
      {"\xF0\x9F\x98", 0},
      {"\x80", -1},              // a continuation byte alone
      {"\xC0\x80", -1},          // overlong 0
      {"\xC1\xBF", -1},          // overlong 127
      {"\xE0\x80\x80", -1},      // overlong
      {"\xE0\x80", -1},          // overlong, seen before the end
      {"\xF0\x8F\xBF\xBF", -1},  // overlong
      {"\xED\xA0\x80", -1},      // surrogate
      {"\xF4\x90\x80\x80", -1},  // past U+10FFFF
      {"\xF5\x80\x80\x80", -1},
      {"\xFF", -1},
      {"\xE2\x28\xA1", -1},  // second byte not a continuation
      {"\xC2\xB5rest", 2},
  };
  for (const Case& c : cases) {
    char32_t cp;
    EXPECT_EQ(DecodeUtf8Char(c.bytes, cp), c.length) << ::testing::PrintToString(c.bytes);
  }
}

TEST(Cp437Test, TextConversions) {
  EXPECT_TRUE(IsValidUtf8("plain \x1B\x07 ascii"));
  EXPECT_TRUE(IsValidUtf8("\xC2\xB5m \xE2\x84\xA6"));
  EXPECT_FALSE(IsValidUtf8("\xE6m"));        // a code page 437 byte
  EXPECT_FALSE(IsValidUtf8("ok \xE2\x94"));  // cut inside a character

  // The literals are split before the C because a hex escape takes in every hex digit that follows
  // it.
  EXPECT_EQ(Utf8ToCp437("\xC2\xB5m \xC2\xB0"
                        "C \xE2\x84\xA6 \xE2\x82\xAC"),
            "\xE6m \xF8"
            "C \xEA ?");
  EXPECT_EQ(Utf8ToCp437("a\x1B\x07z"), "a\x1B\x07z");

  // Every code as its glyph, control codes included.
  EXPECT_EQ(Cp437ToUtf8(std::string("\x1B\x07\xC4"
                                    "A\0",
                                    5)),
            "←•─A ");
  EXPECT_EQ(Cp437ToUtf8("\xE6\xF8"), "µ°");
}

TEST(Cp437Test, AsciiStandIns) {
  for (int code = 0; code < 256; ++code) {
    char ascii = Cp437ToAscii(static_cast<uint8_t>(code));
    EXPECT_TRUE(ascii >= 0x20 && ascii < 0x7F) << code;
    if (code >= 0x20 && code < 0x7F) {
      EXPECT_EQ(ascii, code);
    }
  }
  struct Case {
    uint8_t code;
    char ascii;
  };
  const Case cases[] = {
      {0x00, ' '}, {0xC4, '-'}, {0xB3, '|'}, {0xBA, '|'}, {0xCD, '='}, {0xDA, '+'},
      {0xC5, '+'}, {0xBC, '+'}, {0xDB, '#'}, {0xB2, '#'}, {0x18, '^'}, {0x19, 'v'},
      {0x1A, '>'}, {0x1B, '<'}, {0x10, '>'}, {0x11, '<'}, {0x82, 'e'}, {0xFE, '#'},
  };
  for (const Case& c : cases) EXPECT_EQ(Cp437ToAscii(c.code), c.ascii) << int(c.code);
}

}  // namespace
}  // namespace varko
