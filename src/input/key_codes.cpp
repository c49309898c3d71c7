/*
 * Converts between key strings and codes, the first byte being the low one.
 */
#include "input/key_codes.h"

namespace varko {

int16_t KeyCodeOf(std::string_view key) {
  const uint8_t low = key.empty() ? 0 : static_cast<uint8_t>(key[0]);
  const uint8_t high = key.size() < 2 ? 0 : static_cast<uint8_t>(key[1]);
  return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
}

// The result is two bytes long for every code: 13 gives byte 13, then 0.
std::string KeyStringOf(int16_t code) {
  const uint16_t bits = static_cast<uint16_t>(code);
  return std::string{static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
}

}  // namespace varko
