// The colours of the screens by role: the seven settings chosen once at start-up for a colour
// or monochrome display, and the few that every display shares.
#pragma once

#include "console/console.h"

namespace varko {

struct ColorScheme {
  int title_background;
  int unit_text;
  int file_category_text;
  int normal_text;
  int highlight_background;
  int accent_text;
  int highlight_text;
};

inline ColorScheme MakeColorScheme(bool color_display) {
  if (color_display) return ColorScheme{1, 10, 3, 11, 4, 12, 14};
  return ColorScheme{15, 7, 7, 15, 15, 15, 0};
}

// The colours that are the same on every display, by what they are for.
struct FixedColor {
  int foreground;
  int background;
};
constexpr FixedColor kGroundColor{7, 0};      // the cleared screen, the rule, plain text
constexpr FixedColor kLabelColor{15, 0};      // fixed labels, headings and notices
constexpr FixedColor kItemLetterColor{0, 7};  // the panel's item letters

inline void SetFixedColor(Console& console, FixedColor color) {
  console.SetColor(color.foreground, color.background);
}

}  // namespace varko
