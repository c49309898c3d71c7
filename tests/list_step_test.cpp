#include "input/list_step.h"

#include <gtest/gtest.h>

namespace varko {
namespace {

TEST(StepInList, MovesOneRowAndWrapsAtBothEnds) {
  constexpr ListStep kUp = ListStep::kUp;
  constexpr ListStep kDown = ListStep::kDown;
  struct Case {
    int current;
    ListStep step;
    int first;
    int last;
    int expected;
  } cases[] = {
      {5, kUp, 1, 9, 4},    {5, kDown, 1, 9, 6},   // inside the list
      {1, kUp, 1, 9, 9},    {9, kDown, 1, 9, 1},   // wrapping
      {2, kUp, 1, 9, 1},    {8, kDown, 1, 9, 9},   // to an end, no wrap yet
      {0, kUp, 0, 3, 3},    {3, kDown, 0, 3, 0},   // a list that starts at 0
      {12, kDown, 1, 9, 1},                        // past the last row (the list got shorter)
      {4, kUp, 4, 4, 4},    {4, kDown, 4, 4, 4},   // one row
      {0, kUp, 0, -1, -1},  {0, kDown, 0, -1, 0},  // an empty list: the caller clamps
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StepInList(c.current, c.step, c.first, c.last), c.expected)
        << c.current << (c.step == kUp ? " up in " : " down in ") << c.first << ".." << c.last;
  }
}

}  // namespace
}  // namespace varko
