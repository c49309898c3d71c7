// The seven colour settings, chosen once at start-up for a colour or monochrome display.
#pragma once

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

}  // namespace varko
