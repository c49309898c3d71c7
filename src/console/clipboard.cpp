#include "console/clipboard.h"

#include <cstdint>

#include "console/cp437.h"

namespace varko {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The clipboard ("c") rather than the selection the terminal's settings pick; the string
// ends with ST, which every terminal that reads these sequences takes.
constexpr char kSetClipboard[] = "\x1B]52;c;";
constexpr char kStringTerminator[] = "\x1B\\";

}  // namespace

std::string Base64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t left = bytes.size() - i;
    uint32_t group = static_cast<uint8_t>(bytes[i]) << 16;
    if (left > 1) group |= static_cast<uint8_t>(bytes[i + 1]) << 8;
    if (left > 2) group |= static_cast<uint8_t>(bytes[i + 2]);
    out += kAlphabet[group >> 18];
    out += kAlphabet[(group >> 12) & 63];
    out += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
    out += left > 2 ? kAlphabet[group & 63] : '=';
  }
  return out;
}

std::string ClipboardSequence(std::string_view text) {
  return kSetClipboard + Base64(Cp437ToUtf8(text)) + kStringTerminator;
}

}  // namespace varko
