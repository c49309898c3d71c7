#include "console/terminal_signals.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace varko {

namespace {

// Signals whose default action ends the program: given back, then the default action
// ends it (with a core dump where that is the default), and so do the real-time signals.
constexpr int kEndingSignals[] = {
    SIGINT,    SIGTERM, SIGHUP,    SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE,
    SIGXFSZ,   SIGXCPU, SIGVTALRM, SIGPROF, SIGSYS,  SIGTRAP, SIGPOLL,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};
// Crash signals: given back, then raised again for whatever handled them before.
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kMaxSignal = NSIG;

// A signal handler can reach nothing but statics, so this one holds what it needs,
// prepared in advance: it may only make async-signal-safe calls.
struct Context {
  bool installed = false;
  int out_fd = -1;
  int modes_fd = -1;
  bool has_modes = false;
  termios modes;
  char restore[256];
  size_t restore_length = 0;
  int wake_fd = -1;
  bool replaced[kMaxSignal] = {};
  struct sigaction previous[kMaxSignal];
};
Context context;

void GiveBack() {
  size_t done = 0;
  while (done < context.restore_length) {
    ssize_t put = write(context.out_fd, context.restore + done, context.restore_length - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) break;
    done += static_cast<size_t>(put);
  }
  if (context.has_modes) tcsetattr(context.modes_fd, TCSANOW, &context.modes);
}

void OnEndingSignal(int sig) {
  GiveBack();
  signal(sig, SIG_DFL);
  raise(sig);
}

void OnCrashSignal(int sig) {
  GiveBack();
  sigaction(sig, &context.previous[sig], nullptr);
  raise(sig);
}

void Wake(char byte) {
  int saved_errno = errno;
  if (write(context.wake_fd, &byte, 1) < 0) {
    // The pipe is full: a wake-up is waiting already.
  }
  errno = saved_errno;
}

void OnResize(int) { Wake(kWakeResized); }

void OnContinue(int) { Wake(kWakeContinued); }

// Ctrl+Z or SIGTSTP: the terminal goes back to the shell, the default action stops the
// program here, and once continued the input loop takes the terminal again.
void OnSuspend(int sig) {
  int saved_errno = errno;
  GiveBack();
  signal(sig, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, sig);
  sigset_t before;
  sigprocmask(SIG_UNBLOCK, &only, &before);
  raise(sig);
  sigprocmask(SIG_SETMASK, &before, nullptr);
  struct sigaction mine;
  std::memset(&mine, 0, sizeof mine);
  mine.sa_handler = OnSuspend;
  sigemptyset(&mine.sa_mask);
  mine.sa_flags = SA_RESTART;
  sigaction(sig, &mine, nullptr);
  Wake(kWakeGivenBack);
  errno = saved_errno;
}

void Install(int sig, void (*handler)(int), bool keep_ignored) {
  struct sigaction previous;
  if (sigaction(sig, nullptr, &previous) != 0) return;
  // A program started to ignore a signal (nohup) goes on ignoring it.
  if (keep_ignored && previous.sa_handler == SIG_IGN) return;
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  if (sigaction(sig, &action, nullptr) != 0) return;
  context.previous[sig] = previous;
  context.replaced[sig] = true;
}

}  // namespace

void InstallSignalHandlers(int out_fd, int modes_fd, const termios* saved, std::string_view restore,
                           int wake_fd) {
  if (context.installed) RemoveSignalHandlers();
  context.out_fd = out_fd;
  context.modes_fd = modes_fd;
  context.has_modes = saved != nullptr;
  if (saved != nullptr) context.modes = *saved;
  context.restore_length = std::min(restore.size(), sizeof context.restore);
  std::memcpy(context.restore, restore.data(), context.restore_length);
  context.wake_fd = wake_fd;
  for (int sig : kEndingSignals) Install(sig, OnEndingSignal, true);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) Install(sig, OnEndingSignal, true);
  for (int sig : kCrashSignals) Install(sig, OnCrashSignal, false);
  Install(SIGTSTP, OnSuspend, true);
  Install(SIGCONT, OnContinue, false);
  Install(SIGWINCH, OnResize, false);
  context.installed = true;
}

void RemoveSignalHandlers() {
  for (int sig = 0; sig < kMaxSignal; ++sig) {
    if (!context.replaced[sig]) continue;
    sigaction(sig, &context.previous[sig], nullptr);
    context.replaced[sig] = false;
  }
  context.installed = false;
}

}  // namespace varko
