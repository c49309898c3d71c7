// The colours of the screens by role. A scheme, chosen once at start-up for a colour or a
// monochrome display, gives every role a whole colour: foreground, background and blink.
// A screen asks for a role, never for a number.
#pragma once

#include <cstddef>

#include "console/console.h"

namespace varko {

// What a colour is for.
enum class ColorRole {
  kGround,               // the cleared screen, the rules, the finder's headings, plain text
  kLabel,                // fixed labels: the usage panels, notices, the scan code labels
  kItemLetter,           // the panel's item letters
  kTitle,                // the title line and what is written back over it
  kTitleMark,            // a blinking mark over the title line: <INVERSE>, <CALCULATE>, the date
  kHighlight,            // the selected cell, item, entry or line; the cell being typed in
  kReciprocalHighlight,  // the selected value while the values show as reciprocals
  kOperation,            // the cell while an operation is typed into it
  kNormalText,           // built-in categories and entries, values, the text of a page
  kItemName,             // names of the panel's items and the finder's units, months, key actions
  kFileCategory,         // file categories in the grid and the finder, file tables in the menu
  kMarkedDay,            // the calendar's Sundays
  kSectionTitle,         // the keys page's section titles, the calendar's year
  kKeyboardFlags,        // the scan code viewer's status bits, shown as they change
  kBanner,               // the scan code viewer's heading and prompt
  kWaitingDots,          // the blinking dots after that prompt
  kCount
};

constexpr size_t kColorRoleCount = static_cast<size_t>(ColorRole::kCount);

// A whole text colour: foreground 0..15 on background 0..7, steady or blinking.
struct Color {
  int foreground;
  int background;
  bool blinks = false;
};

// One row of a scheme's table.
struct RoleColor {
  ColorRole role;
  Color color;
};

class ColorScheme {
 public:
  // `table` holds one row per role, in the order of ColorRole; it outlives the scheme.
  explicit constexpr ColorScheme(const RoleColor* table) : table_(table) {}
  constexpr Color operator[](ColorRole role) const {
    return table_[static_cast<size_t>(role)].color;
  }

 private:
  const RoleColor* table_;
};

// The scheme of a colour display, or of a monochrome one.
ColorScheme MakeColorScheme(bool color_display);

inline void SetColor(Console& console, Color color) {
  console.SetColor(color.foreground + (color.blinks ? kBlink : 0), color.background);
}

// Sets the console's colour to the role's colour in the scheme.
inline void SetColor(Console& console, const ColorScheme& colors, ColorRole role) {
  SetColor(console, colors[role]);
}

// The colour the console writes in now, for a drawing that puts back its caller's.
inline Color CurrentColor(const Console& console) {
  const uint8_t attr = console.screen().attr();
  return {attr & 0x0F, (attr >> 4) & 7, (attr & 0x80) != 0};
}

}  // namespace varko
