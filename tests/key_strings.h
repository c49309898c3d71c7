// The key strings the screens read, as the terminal's decoder gives them: one character, or
// character 0 and the PC scan code of an extended key. Written from the scan codes, so the
// tests do not take them from the code they test.
#pragma once

#include <string>
#include <vector>

#include "console/script_console.h"

namespace varko::testing {

// An extended key: character 0 followed by the scan code.
inline std::string Extended(int scan_code) {
  return std::string(1, '\0') + static_cast<char>(scan_code);
}

inline const std::string kEnter = "\r";
inline const std::string kEsc = "\x1b";
inline const std::string kBackspace = "\b";
inline const std::string kCtrlC = "\x03";
inline const std::string kCtrlY = "\x19";
inline const std::string kF1 = Extended(0x3B);
inline const std::string kHome = Extended(0x47);
inline const std::string kUp = Extended(0x48);
inline const std::string kPgUp = Extended(0x49);
inline const std::string kLeft = Extended(0x4B);
inline const std::string kRight = Extended(0x4D);
inline const std::string kEnd = Extended(0x4F);
inline const std::string kDown = Extended(0x50);
inline const std::string kPgDn = Extended(0x51);
inline const std::string kIns = Extended(0x52);
inline const std::string kDel = Extended(0x53);
inline const std::string kCtrlEnd = Extended(0x75);
inline const std::string kCtrlHome = Extended(0x77);
inline const std::string kCtrlPgUp = Extended(0x84);
inline const std::string kAltI = Extended(0x17);
inline const std::string kAltP = Extended(0x19);
inline const std::string kAltC = Extended(0x2E);
inline const std::string kAltF = Extended(0x21);

// Queues the keys: an extended key as one key, any other text character by character.
inline void QueueKeys(ScriptConsole& console, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    if (!key.empty() && key[0] == '\0') {
      console.Key(key);
    } else {
      console.Type(key);
    }
  }
}

}  // namespace varko::testing
