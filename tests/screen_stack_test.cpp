#include "input/screen_stack.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "console/run_error.h"
#include "console/script_console.h"
#include "key_strings.h"
#include "role_attr.h"
#include "shared/frame.h"
#include "shared/screen_layout.h"

namespace varko {
namespace {

using testing::kF1;
using testing::RoleAttr;

// A screen that writes down every event and every return to it, and answers as told.
class Recorder : public InteractiveScreen {
 public:
  Recorder(std::vector<std::string>& log, std::string name, bool reads_mouse = true)
      : log_(log), name_(std::move(name)), reads_mouse_(reads_mouse) {}
  ~Recorder() override { log_.push_back(name_ + " gone"); }

  std::function<Outcome(const ScreenEvent&)> answer;
  std::function<std::optional<Outcome>(const RunError&)> trap;
  std::optional<ClockTime> wake_at;
  KeySections keys;
  std::optional<std::string> position;

  std::function<void()> begin_pass;
  std::string pass_mark;  // the word the next pass's beginning leaves

  void Start() override { log_.push_back(name_ + " opens"); }
  void BeginPass() override {
    if (begin_pass) begin_pass();
  }
  std::string TakePassMark() override { return std::exchange(pass_mark, {}); }
  std::optional<std::string> Position() const override { return position; }
  bool ReadsMouse() const override { return reads_mouse_; }
  std::optional<ClockTime> WakeAt() override { return wake_at; }
  KeySections KeysOfScreen() const override { return keys; }
  Outcome Handle(const ScreenEvent& event) override {
    log_.push_back(name_ + " " + Describe(event));
    return answer ? answer(event) : Outcome::Wait();
  }
  Outcome Resume(InteractiveScreen&) override {
    log_.push_back(name_ + " again");
    return Outcome::Stay();
  }
  std::optional<Outcome> Trap(const RunError& error) override {
    return trap ? trap(error) : std::nullopt;
  }

 private:
  static std::string Describe(const ScreenEvent& event) {
    const MouseEvent& m = event.mouse;
    const char* gestures[] = {"none", "press", "hold", "release", "move", "wheel"};
    if (!event.key.empty()) {
      const bool mouse = m.gesture != MouseGesture::kNone || m.button != MouseButton::kNone;
      return "key " + event.key + (mouse ? " with the mouse" : "");
    }
    const char* buttons[] = {"-", "left", "right", "middle", "several"};
    std::string text = std::string(gestures[static_cast<int>(m.gesture)]) + " " +
                       buttons[static_cast<int>(m.button)] + " " + std::to_string(m.col) + "," +
                       std::to_string(m.row);
    if (m.notch != 0) text += " notch " + std::to_string(m.notch);
    if (m.modifiers & kShiftModifier) text += " +S";
    return text;
  }

  std::vector<std::string>& log_;
  std::string name_;
  bool reads_mouse_;
};

// Esc closes a screen; any other event is waited past.
Outcome CloseOnEsc(const ScreenEvent& event) {
  return event.key == "\x1b" ? Outcome::Close() : Outcome::Wait();
}

// Runs `bottom` until it closes or the queued input runs out.
void RunUntilTheEnd(ScriptConsole& console, InteractiveScreen& bottom,
                    const KeysPageMaker& keys_page = nullptr) {
  MouseState mouse;
  try {
    RunScreens(console, MakeColorScheme(true), mouse, bottom, keys_page);
  } catch (const ScriptEnd&) {
  }
}

// The polls become typed events: a press, the same button held, let go; a notch; Shift
// kept on a click; in a key's pass the pointer's cell alone.
TEST(ScreenStackTest, PollsBecomeTypedMouseEvents) {
  std::vector<std::string> log;
  ScriptConsole console;
  console.Mouse(kLeftButton, 10, 5);
  console.Mouse(kLeftButton, 11, 5);
  console.Key("b");  // the button still held
  console.Mouse(0, 11, 5);
  console.Wheel(1, 12, 6);
  console.Key("a");
  console.Mouse(kRightButton | kLeftButton, 3, 4);
  console.Mouse(kMiddleButton, 3, 4);
  console.Mouse(kLeftButton, 7, 8, kShiftModifier);
  {
    Recorder screen(log, "s");
    RunUntilTheEnd(console, screen);
  }
  EXPECT_EQ(log,
            (std::vector<std::string>{"s opens", "s press left 10,5", "s hold left 11,5", "s key b",
                                      "s release left 11,5", "s wheel - 12,6 notch 1", "s key a",
                                      "s press several 3,4", "s press middle 3,4",
                                      "s press left 7,8 +S", "s gone"}));
}

// A button held as a screen opens, or as the screen below comes back, is no press there:
// the one press acts in one screen.
TEST(ScreenStackTest, AButtonHeldAcrossOpeningAndClosingActsOnce) {
  std::vector<std::string> log;
  ScriptConsole console;
  console.Mouse(kLeftButton, 10, 5);  // opens the page
  console.Mouse(kLeftButton, 10, 5);  // still held: nothing to the page
  console.Mouse(0, 10, 5);
  console.Mouse(kLeftButton, 10, 6);  // a new press closes it
  console.Mouse(kLeftButton, 10, 6);  // still held: nothing to the menu
  console.Mouse(0, 10, 6);
  console.Mouse(kLeftButton, 10, 7);
  {
    Recorder menu(log, "menu");
    menu.answer = [&log](const ScreenEvent& event) {
      if (!event.mouse.Down(MouseButton::kLeft) || event.mouse.row != 5) return Outcome::Wait();
      auto page = std::make_unique<Recorder>(log, "page");
      page->answer = [](const ScreenEvent& e) {
        return e.mouse.gesture == MouseGesture::kPress ? Outcome::Close() : Outcome::Wait();
      };
      return Outcome::Open(std::move(page));
    };
    RunUntilTheEnd(console, menu);
  }
  EXPECT_EQ(log, (std::vector<std::string>{
                     "menu opens", "menu press left 10,5", "page opens", "page none - 10,5",
                     "page none - 10,5", "page press left 10,6", "menu again", "page gone",
                     "menu none - 10,6", "menu none - 10,6", "menu press left 10,7", "menu gone"}));
}

// A screen that reads keys alone leaves the mouse unpolled (its pass shows no mouse): a
// click made while it is open does not act on the screen below once it has closed.
TEST(ScreenStackTest, AKeysOnlyScreenDropsTheMouse) {
  std::vector<std::string> log;
  ScriptConsole console;
  console.Key("x");
  console.Mouse(kLeftButton, 10, 5);
  console.Key("\x1b");
  console.Key("y");
  {
    Recorder below(log, "below");
    below.answer = [&log](const ScreenEvent& event) {
      if (event.key != "x") return Outcome::Wait();
      auto editor = std::make_unique<Recorder>(log, "editor", false);
      editor->answer = CloseOnEsc;
      return Outcome::Open(std::move(editor));
    };
    RunUntilTheEnd(console, below);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"below opens", "below key x", "editor opens",
                                           "editor none - 0,0", "editor key \x1b", "below again",
                                           "editor gone", "below key y", "below gone"}));
}

// F1 where the screen on top asks for it: the keys page the stack was given opens over
// it, made of that screen's keys, and the screen hears when it has closed. Pauses are the stack's;
// a screen's wake-up time ends the wait with no key.
TEST(ScreenStackTest, KeysPagePausesAndWakeUps) {
  std::vector<std::string> log;
  ScriptConsole console;
  console.set_clock("2026-01-01 10:00:00");
  console.Key(kF1);
  console.Key("\x1b");
  console.QueueClock("2026-01-01 10:01:00");
  console.Key("p");
  console.Key("\x1b");
  Recorder grid(log, "grid");
  grid.wake_at = ScriptConsole::ClockAt("2026-01-01 10:00:30");
  grid.answer = [&grid](const ScreenEvent& event) {
    if (event.key.empty()) grid.wake_at.reset();  // drawn again: nothing more is due
    if (event.key == kF1) return Outcome::KeysPage();
    if (event.key == "p") return Outcome::Stay(0.25);
    return CloseOnEsc(event);
  };
  grid.keys = {{"Grid", {{"F1", "this page"}}}};
  const KeysPageMaker keys_page = [&log](KeySections sections) {
    log.push_back(std::string("page of ") + sections.at(0).name);
    auto page = std::make_unique<Recorder>(log, "keys");
    page->answer = CloseOnEsc;
    return page;
  };
  MouseState mouse;
  RunScreens(console, MakeColorScheme(true), mouse, grid, keys_page);
  EXPECT_EQ(log, (std::vector<std::string>{"grid opens", "grid key " + kF1, "page of Grid",
                                           "keys opens", "keys key \x1b", "grid again", "keys gone",
                                           "grid none - 0,0", "grid key p", "grid key \x1b"}));
  EXPECT_DOUBLE_EQ(console.delayed_seconds(), 0.25);
}

// A mark stands over the maker's name from the event that asked for it to the screen's
// next event but a wait, and the maker's field is back then.
TEST(ScreenStackTest, AMarkStaysUntilTheNextEvent) {
  const ColorScheme colors = MakeColorScheme(true);
  std::vector<std::string> log;
  ScriptConsole console;
  DrawMakerField(console, colors, kMakerFieldCol);
  const std::string maker = console.Text(kTitleRow, kMakerNameCol, kCols);
  console.Key("m");
  console.Mouse(0, 10, 5);  // a pass the screen waits past
  console.Key("n");
  Recorder screen(log, "s");
  std::vector<std::string> shown;
  screen.answer = [&](const ScreenEvent& event) {
    shown.push_back(console.Text(kTitleRow, kMakerNameCol, kCols));
    if (event.key == "m") return Outcome::Marked("<MARK>");
    return event.key.empty() ? Outcome::Wait() : Outcome::Stay();
  };
  RunUntilTheEnd(console, screen);
  const std::string marked = "<MARK>" + maker.substr(6);
  EXPECT_EQ(shown, (std::vector<std::string>{maker, marked, marked}));
  EXPECT_EQ(console.Text(kTitleRow, kMakerNameCol, kCols), maker);
  EXPECT_EQ(console.AttrAt(kTitleRow, kMakerNameCol), RoleAttr(colors, ColorRole::kTitle));
}

// A tone sounded as a pass began (a click opening a screen on an item that takes no value)
// leaves its word from that pass until the next event but a wait, as an outcome's does.
TEST(ScreenStackTest, APassBeginningLeavesItsMark) {
  const ColorScheme colors = MakeColorScheme(true);
  std::vector<std::string> log;
  ScriptConsole console;
  DrawMakerField(console, colors, kMakerFieldCol);
  const std::string maker = console.Text(kTitleRow, kMakerNameCol, kCols);
  console.Mouse(0, 10, 5);  // a pass the screen waits past
  console.Key("n");
  console.Key("o");
  Recorder screen(log, "s");
  screen.pass_mark = "<MARK>";
  std::vector<std::string> shown;
  screen.answer = [&](const ScreenEvent& event) {
    shown.push_back(console.Text(kTitleRow, kMakerNameCol, kCols));
    return event.key.empty() ? Outcome::Wait() : Outcome::Stay();
  };
  RunUntilTheEnd(console, screen);
  const std::string marked = "<MARK>" + maker.substr(6);
  EXPECT_EQ(shown, (std::vector<std::string>{marked, marked, maker}));
}

// A mark is drawn once the pass has begun, over the whole maker's field when it is longer
// than the maker's name; the cursor stays where the screen left it; what the mark covered
// comes back at the next event, unless the screen drew over the mark itself meanwhile.
TEST(ScreenStackTest, AMarkPutsBackWhatItCovered) {
  const ColorScheme colors = MakeColorScheme(true);
  std::vector<std::string> log;
  ScriptConsole console;
  console.Key("m");
  console.Key("n");
  console.Key("m");
  console.Key("d");
  Recorder screen(log, "s");
  std::vector<std::string> shown;
  screen.answer = [&](const ScreenEvent& event) {
    shown.push_back(console.Text(kTitleRow, kMakerFieldCol, kCols));
    if (event.key == "m") return Outcome::Marked("<LONG MARK>");
    if (event.key == "d") DrawMakerField(console, colors, kMakerFieldCol);
    return Outcome::Stay();
  };
  bool drawn = false;  // the screen's own field, drawn in its first pass
  screen.begin_pass = [&] {
    if (!drawn) {
      console.SetCursor(kTitleRow, kMakerFieldCol);
      console.WriteText("own field");
    }
    drawn = true;
    console.SetCursor(5, 7);
  };
  RunUntilTheEnd(console, screen);
  EXPECT_EQ(shown,
            (std::vector<std::string>{"own field  ", "<LONG MARK>", "own field  ", "<LONG MARK>"}));
  EXPECT_EQ(console.Text(kTitleRow, kMakerFieldCol, kCols), std::string(kMakerField));
  EXPECT_EQ(console.screen().row(), 5);
  EXPECT_EQ(console.screen().col(), 7);
}

// Between marks the top screen's position stands over the maker's name from the start of
// each pass; a screen without one leaves it as it is, an empty one puts the maker's field
// back.
TEST(ScreenStackTest, APositionStandsBetweenMarks) {
  const ColorScheme colors = MakeColorScheme(true);
  std::vector<std::string> log;
  ScriptConsole console;
  DrawMakerField(console, colors, kMakerFieldCol);
  const std::string maker = console.Text(kTitleRow, kMakerNameCol, kCols);
  for (const char* key : {"m", "n", "o", "x", "\x1b", "e", "z"}) console.Key(key);
  std::vector<std::string> shown;
  Recorder bottom(log, "b");
  bottom.position = "(1/2)";
  bottom.answer = [&](const ScreenEvent& event) {
    shown.push_back(console.Text(kTitleRow, kMakerNameCol, kCols));
    if (event.key == "m") return Outcome::Marked("<MARK>");
    if (event.key == "e") bottom.position = "";
    if (event.key != "o") return Outcome::Stay();
    auto top = std::make_unique<Recorder>(log, "t");
    top->answer = [&](const ScreenEvent& on_top) {
      shown.push_back(console.Text(kTitleRow, kMakerNameCol, kCols));
      return CloseOnEsc(on_top).next == Next::kClose ? Outcome::Close() : Outcome::Stay();
    };
    return Outcome::Open(std::move(top));
  };
  RunUntilTheEnd(console, bottom);
  const std::string position = "(1/2)    ";
  EXPECT_EQ(shown, (std::vector<std::string>{position, "<MARK>   ", position, position, position,
                                             position, maker}));
  EXPECT_EQ(console.AttrAt(kTitleRow, kMakerNameCol), RoleAttr(colors, ColorRole::kTitle));
}

// A run-time error goes to the nearest screen below that traps it: the screens over that
// one close, unheard, and its outcome goes on; one that none traps leaves the run.
TEST(ScreenStackTest, AnErrorGoesToTheNearestTrap) {
  std::vector<std::string> log;
  ScriptConsole console;
  console.Key("o");
  console.Key("o");
  console.Key("!");
  console.Key("x");
  Recorder bottom(log, "bottom");
  bottom.answer = [&log](const ScreenEvent& event) {
    if (event.key == "x") throw RunError(kOverflow);
    auto middle = std::make_unique<Recorder>(log, "middle");
    middle->answer = [&log](const ScreenEvent&) {
      auto top = std::make_unique<Recorder>(log, "top");
      top->answer = [](const ScreenEvent&) -> Outcome { throw RunError(kDivisionByZero); };
      return Outcome::Open(std::move(top));
    };
    return Outcome::Open(std::move(middle));
  };
  bottom.trap = [&log](const RunError& error) -> std::optional<Outcome> {
    if (error.code != kDivisionByZero) return std::nullopt;
    log.push_back("trapped");
    return Outcome::Stay();
  };
  MouseState mouse;
  try {
    RunScreens(console, MakeColorScheme(true), mouse, bottom);
    ADD_FAILURE() << "the untrapped error was lost";
  } catch (const RunError& error) {
    EXPECT_EQ(error.code, kOverflow);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"bottom opens", "bottom key o", "middle opens",
                                           "middle key o", "top opens", "top key !", "trapped",
                                           "top gone", "middle gone", "bottom key x"}));
}

}  // namespace
}  // namespace varko
