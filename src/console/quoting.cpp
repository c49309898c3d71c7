#include "console/quoting.h"

#include <cstdint>

#include "console/cp437.h"

namespace varko {

namespace {

// The control codes, and the format characters that reorder or hide text on a terminal as
// they do (U+202E turns what follows around, U+200B shows nothing): the marks and
// embeddings of direction, the zero-width characters, the invisible operators, the BOM.
bool IsControl(char32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x061C || cp == 0x00AD ||
         (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x202A && cp <= 0x202E) ||
         (cp >= 0x2060 && cp <= 0x206F) || cp == 0xFEFF;
}

// Bytes as the shell writes them in $'...': octal, three digits, as ls does.
void AppendOctal(std::string& out, std::string_view bytes) {
  for (char byte : bytes) {
    // Unsigned first, since a negative char would shift to wrong digits: 0x9B gives 2, 3, 3.
    const auto code = static_cast<uint8_t>(byte);
    out += '\\';
    out += static_cast<char>('0' + (code >> 6));
    out += static_cast<char>('0' + ((code >> 3) & 7));
    out += static_cast<char>('0' + (code & 7));
  }
}

void AppendEscaped(std::string& out, char32_t cp, std::string_view bytes) {
  constexpr std::string_view kNamed = "\a\b\t\n\v\f\r\x1B";
  constexpr std::string_view kNames = "abtnvfre";
  // Without the range check the cast could cut U+0107 down to 0x07 and name it \a.
  const size_t named = cp < 0x80 ? kNamed.find(static_cast<char>(cp)) : std::string_view::npos;
  if (named != std::string_view::npos) {
    out += '\\';
    out += kNames[named];
  } else if (IsControl(cp)) {
    AppendOctal(out, bytes);
  } else {
    if (cp == '\\' || cp == '\'') out += '\\';
    out += bytes;
  }
}

bool IsPrintable(std::string_view text) {
  while (!text.empty()) {
    char32_t cp = 0;
    const int length = DecodeUtf8Char(text, cp);
    if (length <= 0 || IsControl(cp)) return false;
    text.remove_prefix(static_cast<size_t>(length));
  }
  return true;
}

std::string ShellEscaped(std::string_view text) {
  std::string out = "$'";
  while (!text.empty()) {
    char32_t cp = 0;
    const int length = DecodeUtf8Char(text, cp);
    if (length <= 0) {
      // Takes one byte only, so decoding resumes at the very next one and the loop always
      // advances.
      AppendOctal(out, text.substr(0, 1));
      text.remove_prefix(1);
    } else {
      AppendEscaped(out, cp, text.substr(0, static_cast<size_t>(length)));
      text.remove_prefix(static_cast<size_t>(length));
    }
  }
  return out + "'";
}

}  // namespace

std::string VisibleText(std::string_view text) {
  return IsPrintable(text) ? std::string(text) : ShellEscaped(text);
}

std::string QuotedText(std::string_view text) {
  return IsPrintable(text) ? "'" + std::string(text) + "'" : ShellEscaped(text);
}

}  // namespace varko
