#include "shared/color_scheme.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace varko {
namespace {

// Text in its own background's colour cannot be read (a monochrome terminal shows
// nothing there at all), so no role of either display may have one: a row of a table left
// black on black, or a monochrome row that copies the colour display's yellow text as
// black where the background is black too.
TEST(ColorScheme, EveryRoleOfEitherDisplayShowsItsText) {
  for (const bool color_display : {true, false}) {
    SCOPED_TRACE(color_display ? "colour display" : "monochrome display");
    const ColorScheme colors = MakeColorScheme(color_display);
    for (size_t role = 0; role < kColorRoleCount; ++role) {
      const Color color = colors[static_cast<ColorRole>(role)];
      EXPECT_NE(color.foreground, color.background) << "role " << role;
    }
  }
}

}  // namespace
}  // namespace varko
