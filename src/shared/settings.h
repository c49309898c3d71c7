// The settings every screen reads: the colours chosen at start-up, and the display format
// that Alt+F steps in the grid and in the conversion screen.
#pragma once

#include "shared/color_scheme.h"

namespace varko {

// How a value is shown: its short form, the short form with thousands commas, or always
// the scientific pattern.
enum class DisplayFormat { kShort, kCommas, kScientific };

// Alt+F: the three formats in turn.
constexpr DisplayFormat NextFormat(DisplayFormat format) {
  switch (format) {
    case DisplayFormat::kShort:
      return DisplayFormat::kCommas;
    case DisplayFormat::kCommas:
      return DisplayFormat::kScientific;
    case DisplayFormat::kScientific:
      break;
  }
  return DisplayFormat::kShort;
}

struct Settings {
  ColorScheme colors = MakeColorScheme(true);
  DisplayFormat format = DisplayFormat::kShort;
};

}  // namespace varko
