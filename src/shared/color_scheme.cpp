#include "shared/color_scheme.h"

namespace varko {

namespace {

using R = ColorRole;

constexpr RoleColor kColorDisplay[] = {
    {R::kGround, {7, 0}},
    {R::kLabel, {15, 0}},
    {R::kItemLetter, {0, 7}},
    {R::kTitle, {14, 1}},
    {R::kTitleMark, {14, 7, true}},
    {R::kHighlight, {14, 4}},
    {R::kReciprocalHighlight, {14, 7}},
    {R::kOperation, {14, 7}},
    {R::kNormalText, {11, 0}},
    {R::kItemName, {10, 0}},
    {R::kFileCategory, {3, 0}},
    {R::kMarkedDay, {12, 0}},
    {R::kSectionTitle, {14, 0}},
    {R::kKeyboardFlags, {14, 0}},
    {R::kBanner, {14, 7}},
    {R::kWaitingDots, {14, 7, true}},
};

// Black, light grey and white only: the light background shows as reverse video. Where
// the colour display writes yellow on black, this one writes white: black on black would
// hide the keys page's section titles, the calendar's year and the keyboard's status bits.
constexpr RoleColor kMonochromeDisplay[] = {
    {R::kGround, {7, 0}},
    {R::kLabel, {15, 0}},
    {R::kItemLetter, {0, 7}},
    {R::kTitle, {0, 7}},
    {R::kTitleMark, {0, 7, true}},
    {R::kHighlight, {0, 7}},
    {R::kReciprocalHighlight, {0, 7}},
    {R::kOperation, {0, 7}},
    {R::kNormalText, {15, 0}},
    {R::kItemName, {7, 0}},
    {R::kFileCategory, {7, 0}},
    {R::kMarkedDay, {15, 0}},
    {R::kSectionTitle, {15, 0}},
    {R::kKeyboardFlags, {15, 0}},
    {R::kBanner, {0, 7}},
    {R::kWaitingDots, {0, 7, true}},
};

// A scheme is looked up by role: its table has one row per role, in order.
template <size_t N>
constexpr bool HasEveryRoleInOrder(const RoleColor (&table)[N]) {
  if (N != kColorRoleCount) return false;
  for (size_t i = 0; i < N; ++i) {
    if (static_cast<size_t>(table[i].role) != i) return false;
  }
  return true;
}
static_assert(HasEveryRoleInOrder(kColorDisplay));
static_assert(HasEveryRoleInOrder(kMonochromeDisplay));

}  // namespace

ColorScheme MakeColorScheme(bool color_display) {
  return ColorScheme(color_display ? kColorDisplay : kMonochromeDisplay);
}

}  // namespace varko
