#include "console/input_wait.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace varko {
namespace {

// What ends a wait, over a pipe for the terminal and one for the wake-ups: each thing
// that came is told, and a wait that timed out counts its whole time.
TEST(InputWaitTest, TellsWhatEndedTheWait) {
  struct Case {
    const char* name;
    bool typed, woken, hung_up;
    std::optional<int> wait_ms;
    bool input, signalled, timed_out;
  };
  const Case cases[] = {
      {"a key", true, false, false, std::nullopt, true, false, false},
      {"a wake-up", false, true, false, std::nullopt, false, true, false},
      {"both", true, true, false, 50, true, true, false},
      {"the terminal hung up", false, false, true, std::nullopt, true, false, false},
      {"nothing in time", false, false, false, 5, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int terminal[2], wake[2];
    ASSERT_EQ(pipe(terminal), 0);
    ASSERT_EQ(pipe(wake), 0);
    if (c.typed) {
      ASSERT_EQ(write(terminal[1], "a", 1), 1);
    }
    if (c.woken) {
      ASSERT_EQ(write(wake[1], "r", 1), 1);
    }
    if (c.hung_up) close(terminal[1]);
    InputWaiter waiter;
    waiter.Open();
    const Woken woken = waiter.Wait(terminal[0], wake[0], c.wait_ms, true);
    EXPECT_EQ(woken.input, c.input);
    EXPECT_EQ(woken.signalled, c.signalled);
    EXPECT_EQ(woken.timed_out, c.timed_out);
    EXPECT_FALSE(woken.clock_set);
    if (c.timed_out) {
      EXPECT_GE(woken.waited_ms, *c.wait_ms);
    }
    for (int fd : {terminal[0], wake[0], wake[1]}) close(fd);
    if (!c.hung_up) close(terminal[1]);
  }
}

}  // namespace
}  // namespace varko
