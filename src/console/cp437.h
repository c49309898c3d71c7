// Code page 437 and Unicode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace varko {

// The Unicode code point of the glyph of a code page 437 code (0 draws as a blank).
char32_t Cp437ToUnicode(uint8_t code);
// The code page 437 code for a code point, or '?' when it has none.
uint8_t UnicodeToCp437(char32_t cp);
// UTF-8 text of one code page 437 text, every code as its glyph: what the screen shows
// and the report file holds.
std::string Cp437ToUtf8(std::string_view text);
// Appends the UTF-8 bytes of a code point.
void AppendUtf8(std::string& out, char32_t cp);
// A plain ASCII stand-in for a glyph, for terminals without UTF-8.
char Cp437ToAscii(uint8_t code);
// Decodes the UTF-8 character at the start of bytes into cp: its length in bytes, 0 when
// bytes end inside it (or are empty), -1 when it is not valid UTF-8.
int DecodeUtf8Char(std::string_view bytes, char32_t& cp);
// How many bytes at the front are ASCII (below 0x80).
size_t AsciiPrefixLength(std::string_view bytes);
// True when the bytes are valid UTF-8.
bool IsValidUtf8(std::string_view bytes);
// Decodes valid UTF-8 into code page 437 ('?' for code points without a code).
std::string Utf8ToCp437(std::string_view utf8);

}  // namespace varko
