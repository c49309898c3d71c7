// The attribute byte of a cell drawn in a role's colour, for the screen tests that check
// which role a screen draws a cell in.
#pragma once

#include <cstdint>

#include "console/script_console.h"
#include "shared/color_scheme.h"

namespace varko::testing {

inline uint8_t RoleAttr(const ColorScheme& colors, ColorRole role) {
  ScriptConsole console;
  SetColor(console, colors, role);
  return console.screen().attr();
}

}  // namespace varko::testing
