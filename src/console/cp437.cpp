#include "console/cp437.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace varko {

namespace {

// The glyph of every code. 0 shows as a blank; the control codes and 127 have the
// graphic glyphs the display shows for them.
constexpr std::array<char16_t, 256> kGlyphs = {
    // 0x00
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  //
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  //
    // 0x10
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  //
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  //
    // 0x20..0x7E: ASCII
    0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F,
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F,
    0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F,
    0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F,
    0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F,
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E,
    0x2302,
    // 0x80
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  //
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  //
    // 0x90
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  //
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  //
    // 0xA0
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  //
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  //
    // 0xB0
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  //
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  //
    // 0xC0
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  //
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  //
    // 0xD0
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  //
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  //
    // 0xE0
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  //
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  //
    // 0xF0
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  //
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  //
};
static_assert(kGlyphs[255] == 0x00A0, "a glyph for every code");

// Plain ASCII for each code: symbols, arrows, lines and blocks by their look, letters by
// their base letter.
constexpr char kAscii[] =
    " ********oo*****"                   // 0x00
    "><|!PS_|^v><L-^v"                   // 0x10
    " !\"#$%&'()*+,-./0123456789:;<=>?"  // 0x20
    "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"  // 0x40
    "`abcdefghijklmnopqrstuvwxyz{|}~^"   // 0x60
    "CueaaaaceeeiiiAA"                   // 0x80
    "EaAooouuyOUcLYPf"                   // 0x90
    "aiounNao?--?\?!<>"                  // 0xA0
    ".:#|++++++|+++++"                   // 0xB0
    "++++-++++++++=++"                   // 0xC0
    "+++++++++++#_||^"                   // 0xD0
    "aBGpSsutFTOd8fen"                   // 0xE0
    "=+><||/~o..vn2# ";                  // 0xF0
static_assert(sizeof(kAscii) == 257, "one stand-in per code");

// Code points outside the table's glyphs that still have an obvious code.
struct Alternate {
  char32_t cp;
  uint8_t code;
};
constexpr Alternate kAlternates[] = {
    {0x03BC, 0xE6},  // Greek mu: the micro sign's code
    {0x2126, 0xEA},  // ohm sign
    {0x212B, 0x8F},  // angstrom sign
    {0x03B2, 0xE1},  // Greek beta: drawn like sharp s
};

bool IsContinuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

// Every code point beyond ASCII with its code, sorted by code point (the lower code
// first, and a glyph before an alternate), so a file's text is decoded by binary search:
// start-up reads whole files through it.
struct CodeOf {
  char32_t cp;
  uint8_t code;
};
// Code 0 and 0x20..0x7E show ASCII glyphs; every other code does not.
constexpr size_t kNonAscii = 256 - 96 + sizeof(kAlternates) / sizeof(kAlternates[0]);

constexpr std::array<CodeOf, kNonAscii> SortedCodes() {
  std::array<CodeOf, kNonAscii> codes{};
  size_t n = 0;
  for (int code = 1; code < 256; ++code) {
    if (kGlyphs[code] >= 0x80) codes[n++] = {kGlyphs[code], static_cast<uint8_t>(code)};
  }
  for (const Alternate& alt : kAlternates) codes[n++] = {alt.cp, alt.code};
  // Insertion sort keeps equal code points in the order they were put in.
  for (size_t i = 1; i < n; ++i) {
    CodeOf moved = codes[i];
    size_t j = i;
    for (; j > 0 && codes[j - 1].cp > moved.cp; --j) codes[j] = codes[j - 1];
    codes[j] = moved;
  }
  return codes;
}
constexpr std::array<CodeOf, kNonAscii> kSortedCodes = SortedCodes();

constexpr bool FilledAndSorted() {
  for (size_t i = 0; i < kNonAscii; ++i) {
    if (kSortedCodes[i].cp < 0x80 || (i > 0 && kSortedCodes[i - 1].cp > kSortedCodes[i].cp)) {
      return false;
    }
  }
  return true;
}
static_assert(FilledAndSorted(), "one entry for each code beyond ASCII, in order");

}  // namespace

size_t AsciiPrefixLength(std::string_view bytes) {
  constexpr uint64_t kHighBits = 0x8080808080808080u;
  size_t n = 0;
  for (uint64_t word; n + sizeof word <= bytes.size(); n += sizeof word) {
    std::memcpy(&word, bytes.data() + n, sizeof word);
    if (word & kHighBits) break;
  }
  while (n < bytes.size() && static_cast<uint8_t>(bytes[n]) < 0x80) ++n;
  return n;
}

char32_t Cp437ToUnicode(uint8_t code) { return kGlyphs[code]; }

uint8_t UnicodeToCp437(char32_t cp) {
  // Text bytes stay as they are: a control byte in a file is that byte, not a glyph.
  if (cp < 0x80) return static_cast<uint8_t>(cp);
  const CodeOf* found =
      std::lower_bound(kSortedCodes.begin(), kSortedCodes.end(), cp,
                       [](const CodeOf& entry, char32_t wanted) { return entry.cp < wanted; });
  return found != kSortedCodes.end() && found->cp == cp ? found->code : '?';
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Cp437ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 3);
  for (char ch : text) AppendUtf8(out, Cp437ToUnicode(static_cast<uint8_t>(ch)));
  return out;
}

char Cp437ToAscii(uint8_t code) { return kAscii[code]; }

int DecodeUtf8Char(std::string_view bytes, char32_t& cp) {
  if (bytes.empty()) return 0;
  uint8_t lead = static_cast<uint8_t>(bytes[0]);
  int length;
  char32_t min;
  if (lead < 0x80) {
    cp = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, min = 0x80, cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, min = 0x800, cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, min = 0x10000, cp = lead & 0x07;
  } else {
    return -1;
  }
  for (int i = 1; i < length; ++i) {
    if (i >= static_cast<int>(bytes.size())) return 0;
    uint8_t byte = static_cast<uint8_t>(bytes[i]);
    if (!IsContinuation(byte)) return -1;
    cp = (cp << 6) | (byte & 0x3F);
    // Overlong forms, surrogates and code points past U+10FFFF show at the second byte.
    if (i == 1) {
      char32_t top = cp << (6 * (length - 2));
      if (top < min || (top >= 0xD800 && top <= 0xDFFF) || top > 0x10FFFF) return -1;
    }
  }
  return length;
}

bool IsValidUtf8(std::string_view bytes) {
  char32_t cp;
  while (!bytes.empty()) {
    bytes.remove_prefix(AsciiPrefixLength(bytes));
    if (bytes.empty()) break;
    int length = DecodeUtf8Char(bytes, cp);
    if (length <= 0) return false;
    bytes.remove_prefix(length);
  }
  return true;
}

std::string Utf8ToCp437(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  char32_t cp;
  while (!utf8.empty()) {
    // Most of a file is ASCII, which stays as it is.
    size_t ascii = AsciiPrefixLength(utf8);
    out.append(utf8.data(), ascii);
    utf8.remove_prefix(ascii);
    if (utf8.empty()) break;
    int length = DecodeUtf8Char(utf8, cp);
    if (length <= 0) {
      out += '?';
      length = 1;
    } else {
      out += static_cast<char>(UnicodeToCp437(cp));
    }
    utf8.remove_prefix(length);
  }
  return out;
}

}  // namespace varko
