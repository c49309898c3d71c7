// The wait for input on a terminal: poll on the terminal, the wake-up pipe of the signal
// handlers and, while a screen waits for a time of day, a timer that fires only when the
// clock of the day is set; and how long each wait took, for the key decoder, whose
// timeouts count only the time spent waiting.
#pragma once

#include <optional>

namespace varko {

// How long a wait for input may block, in milliseconds (nullopt: until input comes):
// until the decoder must decide what it holds, the screen's wake-up time, or the next
// repeat of a held button, whichever comes first.
std::optional<int> InputWaitMs(std::optional<int> decoder_ms, std::optional<int> wake_in_ms,
                               bool button_held);

// What ended a wait, and how long it took.
struct Woken {
  bool timed_out = false;  // the time given passed and nothing came
  bool input = false;      // the terminal has bytes, or hung up
  bool signalled = false;  // the wake-up pipe has bytes
  bool clock_set = false;  // the clock of the day was set
  // The time waited in whole milliseconds, what is short of one kept for the next wait:
  // many short waits add up. A wait that timed out took its time, whatever the clock says.
  int waited_ms = 0;
};

class InputWaiter {
 public:
  InputWaiter() = default;
  ~InputWaiter() { Close(); }
  InputWaiter(const InputWaiter&) = delete;
  InputWaiter& operator=(const InputWaiter&) = delete;

  // The clock watch's timer; until it is open, or where it cannot be made, the clock is
  // not watched.
  void Open();
  void Close();

  // Blocks until input_fd has bytes or hangs up, wake_fd has bytes (-1: either not
  // waited on), wait_ms passed (none: no end), or, with watch_clock, the clock of the day
  // is set. A signal that cuts the wait short ends it with nothing come.
  Woken Wait(int input_fd, int wake_fd, std::optional<int> wait_ms, bool watch_clock);

 private:
  void ArmClockWatch();

  int clock_fd_ = -1;  // readable when the clock of the day is set
  long us_left_ = 0;   // waited, not yet counted in a whole millisecond
};

}  // namespace varko
