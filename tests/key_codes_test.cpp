/*
 * Checks that key strings and 16-bit codes convert both ways, the first byte being the code's low
 * half and the second its high half.
 */
#include "input/key_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varko {
namespace {

TEST(KeyCodesTest, KeyStringsAndCodes) {
  struct Case {
    std::string key;
    int16_t code;
  };
  const std::vector<Case> cases = {
      {"\r", 13},
      {"\x1b", 27},
      {" ", 32},
      {"A", 65},
      {std::string("\0G", 2), 18176},
      {std::string("\0O", 2), 20224},
      {std::string("\0K", 2), 19200},
      {std::string("\0M", 2), 19712},
      {std::string("\0R", 2), 20992},
      {std::string("\0S", 2), 21248},
      {std::string("\0u", 2), 29952},
      {std::string("\0w", 2), 30464},
      {std::string("\0\x84", 2), static_cast<int16_t>(0x8400)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeyCodeOf(c.key), c.code) << c.code;
    // Compares codes, not strings, because a one-byte key comes back as two bytes.
    EXPECT_EQ(KeyCodeOf(KeyStringOf(c.code)), c.code);
  }
  // A second byte of 0x80 or more sets the sign bit: 0x8400 is -31744.
  EXPECT_LT(KeyCodeOf(std::string("\0\x84", 2)), 0);
  EXPECT_EQ(KeyStringOf(13), std::string("\r\0", 2));
  EXPECT_EQ(KeyStringOf(18176), std::string("\0G", 2));
}

}  // namespace
}  // namespace varko
