#include "console/input_queue.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

namespace varko {
namespace {

using A = MouseAction;

MouseReport Press(int col, int row, int button = 0) { return {button, A::kPress, col, row}; }
MouseReport Release(int col, int row, int button = 0) { return {button, A::kRelease, col, row}; }
MouseReport Drag(int col, int row) { return {0, A::kMotion, col, row}; }
MouseReport WheelUp(int col, int row) { return {0, A::kWheelUp, col, row}; }
MouseReport WheelDown(int col, int row) { return {0, A::kWheelDown, col, row}; }

using Input = std::variant<std::string, MouseReport>;

// What one screen pass sees: the key it read ("" for none) and, when it polls, the
// buttons, the cell and the notch.
struct Pass {
  std::string key;
  int buttons = 0;
  int col = 0;
  int row = 0;
  int wheel = 0;
  bool polls = true;
};

void Push(InputQueue& queue, const std::vector<Input>& input) {
  for (const Input& item : input) {
    if (const std::string* key = std::get_if<std::string>(&item)) {
      queue.PushKey(*key, 0);
    } else {
      queue.PushMouse(std::get<MouseReport>(item));
    }
  }
}

void Expect(InputQueue& queue, const std::vector<Pass>& passes) {
  MouseState state{0, 40, 12, 0};
  int n = 0;
  for (const Pass& pass : passes) {
    std::optional<InputQueue::Key> key = queue.Next();
    EXPECT_EQ(key ? key->text : "", pass.key) << "pass " << n;
    if (pass.polls) {
      queue.Poll(state);
      EXPECT_EQ(state.buttons, pass.buttons) << "pass " << n;
      EXPECT_EQ(state.wheel, pass.wheel) << "pass " << n;
      if (pass.col != 0) {
        EXPECT_EQ(state.col, pass.col) << "pass " << n;
        EXPECT_EQ(state.row, pass.row) << "pass " << n;
      }
    }
    ++n;
  }
}

TEST(InputQueueTest, OneEventAPassInTheOrderTheyCame) {
  InputQueue queue;
  Push(queue, {"a", Press(10, 5), Release(10, 5), "b", Press(3, 4), Drag(4, 4), Drag(5, 4),
               Release(5, 4), Press(7, 7), Release(7, 7), Press(8, 8), Release(8, 8), "c"});
  Expect(queue, {
                    {"a"},
                    {"", 1, 10, 5},  // the click after a, before b
                    {"b", 0, 10, 5},
                    {"", 1, 5, 4},  // a drag let go: one pass, where it ended
                    {"", 1, 7, 7},  // each click has its own pass
                    {"", 1, 8, 8},
                    {"c"},
                    {"", 0, 8, 8},
                });
  EXPECT_TRUE(queue.empty());
}

// A button held while keys come: each key is read in its own pass, with no button, so
// no screen puts the button in its place; passes without a key see it held until the
// release, which comes after the keys, not before them.
TEST(InputQueueTest, KeysTypedWhileAButtonIsHeldAreAllRead) {
  InputQueue queue;
  Push(queue, {Press(30, 11)});
  Expect(queue, {{"", 1, 30, 11}, {"", 1, 30, 11}});
  std::vector<Input> keys;
  for (int i = 0; i < 60; ++i) keys.push_back(std::string(1, static_cast<char>('a' + i % 26)));
  keys.push_back(Release(30, 11));
  keys.push_back("z");
  Push(queue, keys);
  for (int i = 0; i < 60; ++i) {
    Expect(queue, {{std::string(1, static_cast<char>('a' + i % 26)), 0}});
    EXPECT_TRUE(queue.any_held()) << "key " << i << ": the release comes after it";
  }
  Expect(queue, {{"", 0, 30, 11}, {"z"}});
  EXPECT_FALSE(queue.any_held());
}

// A screen that reads keys and no mouse (the cell editor, the scan code viewer) reads on
// past a mouse event: the next key read drops it. A button it pressed counts only once it
// is let go, and again from its next press.
TEST(InputQueueTest, WhatNoPollSawIsDropped) {
  InputQueue queue;
  Push(queue, {"5", Press(60, 5), Release(60, 5), "\r"});
  Expect(queue, {{"5", 0, 0, 0, 0, false}, {"", 0, 0, 0, 0, false}, {"\r"}, {"", 0, 60, 5}});

  Push(queue, {"x", Press(60, 6), WheelDown(60, 6), "\x1b"});
  Expect(queue, {{"x", 0, 0, 0, 0, false}, {"", 0, 0, 0, 0, false}, {"\x1b"}, {"", 0}});
  EXPECT_FALSE(queue.any_held());
  Push(queue, {Drag(61, 6)});
  Expect(queue, {{"", 0, 61, 6}});  // still held, still not counted
  Push(queue, {Release(61, 6), Press(62, 6)});
  Expect(queue, {{"", 0, 61, 6}, {"", 1, 62, 6}});
  EXPECT_TRUE(queue.any_held());
}

// A screen opened by a press does not act on that press: the button held then counts
// again once let go. A quick click, already let go, leaves nothing to ignore.
TEST(InputQueueTest, HeldButtonsIgnoredUntilLetGo) {
  InputQueue queue;
  Push(queue, {Press(5, 3)});
  Expect(queue, {{"", 1, 5, 3}});
  queue.IgnoreHeldButtons();
  EXPECT_FALSE(queue.any_held());
  Push(queue, {Drag(6, 3)});
  Expect(queue, {{"", 0, 6, 3}, {"", 0}});
  Push(queue, {Press(7, 7, 2), Release(6, 3), Press(6, 4)});
  // The right button is a new press; the left one counts from its next press.
  Expect(queue, {{"", 2, 6, 3}, {"", 3, 6, 4}});

  InputQueue clicked;
  Push(clicked, {Press(5, 3), Release(5, 3)});
  Expect(clicked, {{"", 1, 5, 3}});
  clicked.IgnoreHeldButtons();
  Push(clicked, {Press(5, 3)});
  Expect(clicked, {{"", 1, 5, 3}});
}

// The keys held with a press, a drag or a notch reach the poll, so a screen sees Shift on
// a click; a release leaves them as the press had them.
TEST(InputQueueTest, ModifiersOfTheMouseReachThePoll) {
  InputQueue queue;
  MouseState state;
  queue.PushMouse({0, A::kPress, 10, 5, kShiftModifier});
  queue.PushMouse({0, A::kRelease, 10, 5, 0});
  queue.Next();
  queue.Poll(state);
  EXPECT_EQ(state.buttons, kLeftButton);
  EXPECT_EQ(state.modifiers, kShiftModifier);
  queue.PushMouse({0, A::kWheelDown, 10, 6, kCtrlModifier});
  queue.Next();
  queue.Poll(state);
  EXPECT_EQ(state.wheel, 1);
  EXPECT_EQ(state.modifiers, kCtrlModifier);
  queue.PushMouse({0, A::kPress, 12, 6, 0});
  queue.Next();
  queue.Poll(state);
  EXPECT_EQ(state.modifiers, 0);
}

TEST(InputQueueTest, WheelNotchesOneAPass) {
  InputQueue queue;
  Push(queue, {WheelDown(30, 10), WheelDown(30, 11), WheelUp(31, 11), WheelUp(81, 5), "q",
               WheelDown(5, 26)});
  Expect(queue, {{"", 0, 30, 10, 1},
                 {"", 0, 30, 11, 1},
                 {"", 0, 31, 11, -1},
                 {"", 0, 31, 11, 0},  // off the screen
                 {"q"},
                 {"", 0, 31, 11, 0},
                 {"", 0}});
}

TEST(InputQueueTest, DroppedKeysLeaveTheMouseReports) {
  InputQueue queue;
  Push(queue, {"a", Press(20, 7, 2), "b", Release(20, 7, 2), "c"});
  queue.DropKeys();
  Expect(queue, {{"", 2, 20, 7}, {"", 0, 20, 7}});
  EXPECT_TRUE(queue.empty());
}

}  // namespace
}  // namespace varko
