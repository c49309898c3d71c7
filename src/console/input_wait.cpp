#include "console/input_wait.h"

#include <poll.h>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

namespace varko {

namespace {

// While a button is held the screens poll it this often (a held button repeats).
constexpr int kHeldWaitMs = 10;

// The sooner of two timeouts, none being no end.
std::optional<int> Sooner(std::optional<int> a, std::optional<int> b) {
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

timespec Current(clockid_t clock) {
  timespec t;
  clock_gettime(clock, &t);
  return t;
}

}  // namespace

std::optional<int> InputWaitMs(std::optional<int> decoder_ms, std::optional<int> wake_in_ms,
                               bool button_held) {
  std::optional<int> wait = Sooner(decoder_ms, wake_in_ms);
  // A held button repeats: the screen polls it again soon.
  return button_held ? Sooner(wait, kHeldWaitMs) : wait;
}

void InputWaiter::Open() {
  if (clock_fd_ < 0) clock_fd_ = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
}

void InputWaiter::Close() {
  if (clock_fd_ >= 0) close(clock_fd_);
  clock_fd_ = -1;
}

Woken InputWaiter::Wait(int input_fd, int wake_fd, std::optional<int> wait_ms, bool watch_clock) {
  if (watch_clock) ArmClockWatch();
  pollfd fds[3] = {
      {input_fd, POLLIN, 0}, {wake_fd, POLLIN, 0}, {watch_clock ? clock_fd_ : -1, POLLIN, 0}};
  // Only the time spent waiting counts: bytes that came while the program was busy came
  // in time.
  const timespec before = Current(CLOCK_MONOTONIC);
  const int ready = poll(fds, 3, wait_ms ? std::max(*wait_ms, 0) : -1);
  const timespec after = Current(CLOCK_MONOTONIC);
  Woken woken;
  woken.timed_out = ready == 0 && wait_ms.has_value();
  if (ready > 0) {
    woken.input = (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
    woken.signalled = (fds[1].revents & POLLIN) != 0;
    // Readable only when the clock was set.
    woken.clock_set = (fds[2].revents & POLLIN) != 0;
  }
  long us = (after.tv_sec - before.tv_sec) * 1000000L + (after.tv_nsec - before.tv_nsec) / 1000L;
  const long at_least_ms = woken.timed_out ? *wait_ms : 0;
  us = std::clamp(us, 1000L * at_least_ms, 1000L * INT_MAX) + us_left_;
  us_left_ = us % 1000;
  woken.waited_ms = static_cast<int>(std::min(us / 1000, static_cast<long>(INT_MAX)));
  return woken;
}

void InputWaiter::ArmClockWatch() {
  if (clock_fd_ < 0) return;
  // Far off, so it never fires by itself; setting the clock cancels it.
  itimerspec far = {};
  far.it_value.tv_sec = Current(CLOCK_REALTIME).tv_sec + 86400L * 365;
  timerfd_settime(clock_fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &far, nullptr);
}

}  // namespace varko
