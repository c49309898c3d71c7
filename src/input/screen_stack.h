// The screens open one over another, and the one loop that waits for input: each pass
// it waits, reads the key or the mouse, and hands the event to the screen on top, whose
// Handle says what happens next.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/run_error.h"
#include "input/key_map.h"
#include "input/screen_event.h"
#include "shared/color_scheme.h"

namespace varko {

class InteractiveScreen;

// What happens after a screen took an event.
enum class Next {
  kWait,      // it took nothing: wait on, the pass goes on
  kStay,      // it stays on top: a new pass begins
  kOpen,      // the screen given opens over it
  kKeysPage,  // the keys page of it opens over it
  kClose,     // it closes; the screen below goes on
  kQuit,      // every screen closes
};

struct Outcome {
  Next next = Next::kStay;
  std::unique_ptr<InteractiveScreen> opened;  // for kOpen
  // Seconds to pause before the next pass: a held button's repeat, a leave the user sees.
  double pause = 0;
  // A mark over the title line's right end (<INVERSE>, <COPIED>, the word of a tone: at
  // most 11 columns, over the maker's name where it takes 9 or fewer), shown from the next
  // pass until the screen takes its next event but a wait.
  std::string mark;

  static Outcome Wait() { return {Next::kWait, nullptr, 0, {}}; }
  static Outcome Stay(double pause = 0) { return {Next::kStay, nullptr, pause, {}}; }
  static Outcome Marked(std::string mark) { return {Next::kStay, nullptr, 0, std::move(mark)}; }
  static Outcome Open(std::unique_ptr<InteractiveScreen> screen) {
    return {Next::kOpen, std::move(screen), 0, {}};
  }
  static Outcome KeysPage() { return {Next::kKeysPage, nullptr, 0, {}}; }
  static Outcome Close(double pause = 0) { return {Next::kClose, nullptr, pause, {}}; }
  static Outcome Quit() { return {Next::kQuit, nullptr, 0, {}}; }
};

// A screen on the stack. It draws itself when it opens (Start) and at the start of each
// pass (BeginPass), takes one event at a time, and hears when the screen it opened closes.
class InteractiveScreen {
 public:
  virtual ~InteractiveScreen() = default;

  virtual void Start() {}
  virtual void BeginPass() {}
  // The word of a tone that the pass's beginning sounded (a click that opened the screen
  // on an item that takes no value), taken once: it stands as an outcome's mark does.
  virtual std::string TakePassMark() { return {}; }
  // When what the screen shows changes by itself (a clock): the wait ends then.
  virtual std::optional<ClockTime> WakeAt() { return std::nullopt; }
  // A screen that reads keys alone leaves the mouse unpolled: what the mouse did while it
  // was open does not act on the screen below after it closes.
  virtual bool ReadsMouse() const { return true; }
  virtual Outcome Handle(const ScreenEvent& event) = 0;
  // What the keys page it opens (F1) shows: its own key map's part, and those of the
  // screens it opens that take its keys meanwhile. None: the keys of every screen.
  virtual KeySections KeysOfScreen() const { return {}; }
  // What stands over the title line's maker's name while no mark does, from the start of
  // each pass: a position, such as a page's "(1/2)", or empty for the maker's name; none
  // where the screen leaves the title line as it is.
  virtual std::optional<std::string> Position() const { return std::nullopt; }
  // The screen this one opened has closed (and is gone after this call).
  virtual Outcome Resume(InteractiveScreen& /*closed*/) { return Outcome::Stay(); }
  // A run-time error raised on this screen or on one opened over it: the outcome, where
  // this screen is the trap for it (the screens over it close), or nullopt.
  virtual std::optional<Outcome> Trap(const RunError& /*error*/) { return std::nullopt; }
};

// Makes the keys page (F1) of the screen on top, from what its KeysOfScreen gives.
using KeysPageMaker = std::function<std::unique_ptr<InteractiveScreen>(KeySections)>;

// Runs `bottom` and the screens it opens until it closes. Every screen that opens or comes
// back to the top ignores the buttons held then, so a press acts in one screen only; a
// mark an outcome carries is shown in the scheme's colours once the screen on top has
// begun its pass, until that screen's next event but a wait, and what it covered put back
// then (unless the screen drew over the mark meanwhile); between marks the top screen's
// position stands there. `mouse` keeps the pointer's cell from pass to pass and from run
// to run.
void RunScreens(Console& console, const ColorScheme& colors, MouseState& mouse,
                InteractiveScreen& bottom, const KeysPageMaker& keys_page = nullptr);

}  // namespace varko
