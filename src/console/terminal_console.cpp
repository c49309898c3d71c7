#include "console/terminal_console.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "console/clipboard.h"
#include "console/cp437.h"
#include "console/host.h"
#include "console/key_decoder.h"
#include "console/terminal_env.h"
#include "console/terminal_signals.h"
#include "console/terminfo.h"

namespace varko {

namespace {

// Alternate screen, cursor hidden.
constexpr const char* kScreenOn = "\x1B[?1049h\x1B[?25l";
// Mouse reports on, with drags, in SGR form.
constexpr const char* kMouseOn = "\x1B[?1002h\x1B[?1006h";
// Alt as Esc and the key (xterm sends it as the eighth bit unless asked): the setting is
// saved first and put back when the terminal is given back.
constexpr const char* kAltSave = "\x1B[?1036;1039s";
constexpr const char* kAltOn = "\x1B[?1036h\x1B[?1039h";
// Whether the terminal has left and right margins (mode 69) and knows the Alt setting,
// answered as input if at all; the device attributes last, as every terminal answers
// them, and answers come in order: that one shows that all have come.
constexpr const char* kQuestions = "\x1B[?69$p\x1B[?1036$p\x1B[c";
constexpr const char* kMarginsOn = "\x1B[?69h";
constexpr int kMarginsMode = 69;
// Margins off, mouse off, Alt as it was, cursor shape reset and shown, attributes reset,
// autowrap on (the renderer turns it off), alternate screen left.
constexpr const char* kRestoreBytes =
    "\x1B[?69l\x1B[?7h\x1B[?1002l\x1B[?1006l\x1B[?1036;1039r\x1B[0 q\x1B[?25h\x1B[m\x1B[?1049l";
constexpr const char* kBell = "\a";
constexpr char kCtrlZ[] = "\x1A";

constexpr double kBellGapSeconds = 0.25;
constexpr double kLongestDelaySeconds = 86400;

double Seconds(const timespec& t) { return t.tv_sec + t.tv_nsec / 1e9; }

timespec Current(clockid_t clock) {
  timespec t;
  clock_gettime(clock, &t);
  return t;
}

bool IsBlank(uint8_t ch) { return ch == ' ' || ch == 0; }

}  // namespace

bool WantsColor(const char* no_color, const char* term, int terminal_colors) {
  if (no_color != nullptr && *no_color != '\0') return false;
  if (term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0) return false;
  return terminal_colors >= 8;
}

TerminalConsole::TerminalConsole(std::string command_tail)
    : TerminalConsole(std::move(command_tail), STDIN_FILENO, STDOUT_FILENO) {}

TerminalConsole::TerminalConsole(std::string command_tail, int input_fd, int output_fd)
    : command_tail_(std::move(command_tail)),
      input_fd_(input_fd),
      output_fd_(output_fd),
      decoder_(EscDelayMs(std::getenv("ESCDELAY")), true) {
  const char* term = std::getenv("TERM");
  term_ = term != nullptr ? term : "";
  terminal_ = LookUpTerminal(term);
  color_ = WantsColor(std::getenv("NO_COLOR"), term, terminal_.colors);
  options_.color = color_;
  options_.erases_with_background = terminal_.erases_with_background;
}

TerminalConsole::~TerminalConsole() { Finish(); }

std::string TerminalConsole::Unusable() const {
  return TerminalProblem(isatty(input_fd_) == 1, isatty(output_fd_) == 1,
                         term_.empty() ? nullptr : term_.c_str(), terminal_);
}

void TerminalConsole::Start() {
  if (started_) return;
  // Only the codeset is taken from the locale: it decides between glyphs and ASCII.
  // Numbers are read and written the same in every locale.
  bool locale_set = std::setlocale(LC_CTYPE, "") != nullptr;
  options_.utf8 = LocaleIsUtf8(locale_set, nl_langinfo(CODESET), std::getenv("LC_ALL"),
                               std::getenv("LC_CTYPE"), std::getenv("LANG"));

  modes_saved_ = tcgetattr(input_fd_, &saved_modes_) == 0;
  if (pipe2(wake_fds_, O_NONBLOCK | O_CLOEXEC) != 0) wake_fds_[0] = wake_fds_[1] = -1;
  // The handlers come first: from the moment the modes change, every way out restores.
  InstallSignalHandlers(output_fd_, input_fd_, modes_saved_ ? &saved_modes_ : nullptr,
                        kRestoreBytes, wake_fds_[1]);
  if (modes_saved_) {
    raw_modes_ = saved_modes_;
    // Every key reaches the program, Ctrl+C, Ctrl+S and Ctrl+Z included (Ctrl+Z suspends
    // it unless a screen shows it as a key); output goes out as sent.
    raw_modes_.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    raw_modes_.c_oflag &= ~OPOST;
    raw_modes_.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    raw_modes_.c_cflag = (raw_modes_.c_cflag & ~(CSIZE | PARENB)) | CS8;
    raw_modes_.c_cc[VMIN] = 1;
    raw_modes_.c_cc[VTIME] = 0;
    tcsetattr(input_fd_, TCSADRAIN, &raw_modes_);
  }
  waiter_.Open();
  decoder_ = KeyDecoder(EscDelayMs(std::getenv("ESCDELAY")), options_.utf8);
  started_ = true;
  mouse_on_ = MouseHoldsLoneEsc(std::getenv("STY"), term_.c_str()) ? "" : kMouseOn;
  Send(std::string(kScreenOn) + mouse_on_ + kAltSave + kAltOn + kQuestions);
  decoder_.ExpectAnswers();
  CheckSize();
}

void TerminalConsole::AwaitAnswers() {
  ctrl_z_suspends_ = false;
  while (decoder_.answers_may_come() && !input_closed_) {
    const Woken woken = waiter_.Wait(input_fd_, -1, decoder_.answer_wait_left_ms(), false);
    TakeEvents(decoder_.Timeout(woken.waited_ms), false);
    if (woken.input && !ReadAvailable(false)) break;
  }
}

void TerminalConsole::Finish() {
  if (!started_) return;
  started_ = false;
  // The user sees the terminal given back at once; what is still to come of the answers
  // is read afterwards (GiveBackInput), while input is still kept from being echoed.
  Send(kRestoreBytes);
  if (modes_saved_) {
    termios quiet = saved_modes_;
    quiet.c_lflag &= ~(ECHO | ECHONL | ICANON);
    tcsetattr(input_fd_, TCSADRAIN, &quiet);
  }
  std::string out;
  std::string blank_rows;
  for (int r = 1; r <= kRows; ++r) {
    std::string row = screen_.RowText(r);
    while (!row.empty() && IsBlank(static_cast<uint8_t>(row.back()))) row.pop_back();
    if (row.empty()) {
      blank_rows += '\n';  // printed only when a non-blank row follows
      continue;
    }
    out += blank_rows;
    blank_rows.clear();
    if (options_.utf8) {
      out += Cp437ToUtf8(row);
    } else {
      for (char ch : row) out += Cp437ToAscii(static_cast<uint8_t>(ch));
    }
    out += '\n';
  }
  Send(out);
  GiveBackInput();
}

void TerminalConsole::GiveBackInput() {
  AwaitAnswers();
  // An answer that is still on its way is dropped with the input pending.
  if (modes_saved_) {
    tcsetattr(input_fd_, decoder_.answers_due() ? TCSAFLUSH : TCSADRAIN, &saved_modes_);
  }
  RemoveSignalHandlers();
  for (int* fd : {&wake_fds_[0], &wake_fds_[1]}) {
    if (*fd >= 0) close(*fd);
    *fd = -1;
  }
  waiter_.Close();
}

void TerminalConsole::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t put = write(output_fd_, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return;  // the terminal is gone; nothing to show it on
    bytes.remove_prefix(static_cast<size_t>(put));
  }
}

namespace {

bool SameCursor(const Screen& a, const Screen& b) {
  return a.cursor_visible() == b.cursor_visible() &&
         (!a.cursor_visible() ||
          (a.row() == b.row() && a.col() == b.col() && a.cursor_shape() == b.cursor_shape()));
}

}  // namespace

void TerminalConsole::SendScreen() {
  if (!started_ || too_small_) return;
  // A program waiting for a key asks for this many times a second: a screen that has not
  // changed since it was sent costs only the comparison.
  if (!redraw_ && screen_ == sent_ && SameCursor(screen_, sent_)) return;
  const Screen shown = FitScreen(screen_, options_.rows, title_fields_);
  Send(redraw_ ? RenderFull(shown, options_, view_) : RenderChanges(shown, options_, view_));
  sent_ = screen_;
  redraw_ = false;
}

void TerminalConsole::CheckSize() {
  winsize size;
  bool known = ioctl(output_fd_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0;
  const int rows = known ? FittedRows(size.ws_col, size.ws_row) : kRows;
  too_small_ = rows == 0;
  if (!too_small_) {
    options_.rows = rows;
    options_.cols = known ? size.ws_col : kCols;
  }
  redraw_ = true;
  if (too_small_) {
    std::string notice = "\x1B[m\x1B[2J\x1B[?25l";
    int row = 0;
    for (const std::string& line : SizeNotice(size.ws_col, size.ws_row)) {
      notice += "\x1B[" + std::to_string(++row) + "H" + line;
    }
    Send(notice);
  }
}

bool TerminalConsole::ReadAvailable(bool keep_keys) {
  char buffer[4096];
  for (;;) {
    ssize_t got = read(input_fd_, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && errno == EAGAIN) return false;
    if (got <= 0) {
      // End of input or an error: the terminal hung up or went away.
      input_closed_ = true;
      return false;
    }
    TakeEvents(decoder_.Feed(std::string_view(buffer, static_cast<size_t>(got))), keep_keys);
    return true;
  }
}

bool TerminalConsole::WaitForInput(std::optional<int> timeout_ms, bool watch_clock) {
  std::optional<int> wait = InputWaitMs(decoder_.NextTimeoutMs(), timeout_ms, false);
  const Woken woken = waiter_.Wait(input_closed_ ? -1 : input_fd_, wake_fds_[0], wait, watch_clock);
  TakeEvents(decoder_.Timeout(woken.waited_ms), true);
  if (woken.timed_out) return timeout_ms && *wait >= *timeout_ms;
  if (woken.signalled) TakeWakeUps();
  if (woken.input) ReadAvailable(true);
  // What follows the clock is due at once.
  return woken.clock_set;
}

void TerminalConsole::TakeEvents(std::vector<InputEvent> events, bool keep_keys) {
  for (InputEvent& event : events) {
    if (event.kind == InputKind::kKey && event.key == kCtrlZ && ctrl_z_suspends_) {
      Suspend();
    } else if (event.kind == InputKind::kKey && keep_keys) {
      // Behind the size notice keys do nothing, but Esc quits, as the notice says.
      if (!too_small_) input_.PushKey(std::move(event.key), event.modifiers);
      if (too_small_ && event.key == "\x1B") quit_asked_ = true;
    } else if (event.kind == InputKind::kMouse) {
      // Reports come in the terminal's rows; behind the notice only a release counts.
      event.mouse.row = ScreenRow(options_.rows, event.mouse.row);
      if (!too_small_ || event.mouse.action == MouseAction::kRelease) {
        input_.PushMouse(event.mouse);
      }
    } else if (event.kind == InputKind::kModeReport) {
      TakeModeReport(event.mode);
    }
  }
}

void TerminalConsole::TakeModeReport(const ModeReport& report) {
  // Set, reset or always set: the terminal knows the mode.
  if (report.state < 1 || report.state > 3 || report.mode != kMarginsMode) return;
  // The terminal has the margins, and they are switched on.
  if (report.state == 2) Send(kMarginsOn);
  options_.margins = true;
}

void TerminalConsole::Suspend() {
  // The handler gives the terminal back and stops the program; it goes on from here when
  // continued (at once, if the shell has no job control).
  raise(SIGTSTP);
  TakeWakeUps();
}

void TerminalConsole::TakeWakeUps() {
  bool resized = false;
  bool continued = false;
  char bytes[64];
  ssize_t got;
  while ((got = read(wake_fds_[0], bytes, sizeof bytes)) > 0) {
    for (ssize_t i = 0; i < got; ++i) {
      resized = resized || bytes[i] == kWakeResized;
      continued = continued || bytes[i] != kWakeResized;
      given_back_ = given_back_ || bytes[i] == kWakeGivenBack;
    }
  }
  if (continued) {
    Resume();
  } else if (resized) {
    CheckSize();
  }
}

void TerminalConsole::Resume() {
  // Continued in the background (bg, or SIGCONT from outside): a shell brings a running
  // job to the foreground with no signal, so the program stops as a background reader of
  // its terminal does (an orphan goes on), and fg's continue brings it here again.
  pid_t foreground = tcgetpgrp(input_fd_);
  if (foreground != -1 && foreground != getpgrp()) {
    raise(SIGTTIN);
    return;
  }
  if (modes_saved_) tcsetattr(input_fd_, TCSADRAIN, &raw_modes_);
  // Stopped by another signal, the terminal was not given back: the Alt setting saved at
  // the start is still the one to put back.
  Send(std::string(kScreenOn) + mouse_on_ + (given_back_ ? kAltSave : "") + kAltOn +
       (options_.margins ? kMarginsOn : ""));
  given_back_ = false;
  CheckSize();  // the size may have changed meanwhile; everything is drawn again
}

std::string TerminalConsole::ReadKey() { return NextKey(std::nullopt); }

std::string TerminalConsole::ReadKeyUntil(ClockTime wake_at) { return NextKey(wake_at); }

std::string TerminalConsole::NextKey(std::optional<ClockTime> wake_at) {
  // Blocks in the kernel: no wake-up while nothing comes and nothing is due.
  while (input_.empty() && !quit_asked_) {
    if (input_closed_) throw TerminalLost();
    SendScreen();
    std::optional<int> wake_in_ms;
    if (wake_at) {
      using std::chrono::milliseconds;
      const auto left = std::chrono::ceil<milliseconds>(*wake_at - Now()).count();
      if (left <= 0) {
        WaitForInput(0, false);  // what has come is still read
        break;
      }
      wake_in_ms = static_cast<int>(std::min<decltype(left)>(left, INT_MAX));
    }
    if (WaitForInput(InputWaitMs(std::nullopt, wake_in_ms, input_.any_held()),
                     wake_at.has_value())) {
      break;
    }
  }
  if (quit_asked_) {
    screen_ = Screen();  // it was not shown: nothing of it is printed at the end
    throw QuitWhileTooSmall();
  }
  std::optional<InputQueue::Key> key = input_.Next();
  if (!key) return {};
  last_modifiers_ = key->modifiers;
  return std::move(key->text);
}

KeyboardFlags TerminalConsole::ReadKeyboardFlags() {
  KeyboardFlags flags;
  if (num_lock_) flags.flags1 |= 0x20;
  if (last_modifiers_ & kShiftModifier) flags.flags1 |= 0x02;  // left Shift
  if (last_modifiers_ & kCtrlModifier) {
    flags.flags1 |= 0x04;
    flags.flags2 |= 0x01;
  }
  if (last_modifiers_ & kAltModifier) {
    flags.flags1 |= 0x08;
    flags.flags2 |= 0x02;
  }
  return flags;
}

void TerminalConsole::FlushKeyboard() {
  // Keys typed ahead go; mouse reports among them still count, or a release is lost.
  input_.DropKeys();
  pollfd fds = {input_closed_ ? -1 : input_fd_, POLLIN, 0};
  while (!input_closed_ && poll(&fds, 1, 0) > 0 && ReadAvailable(false)) {
  }
}

void TerminalConsole::MouseReset() { input_.ResetMouse(); }

void TerminalConsole::MouseSetPosition(int x, int y) { input_.SetPosition(x / 8 + 1, y / 8 + 1); }

bool TerminalConsole::CopyToClipboard(std::string_view text) {
  // A terminal that does not take the sequence drops it whole: nothing shows.
  if (!started_) return false;
  Send(ClipboardSequence(text));
  return decoder_.clipboard_known() || HostTmuxTakesClipboard();
}

void TerminalConsole::PlayTone(int, int) {
  // The terminal has a bell, not a speaker: ring it, but not in a stream.
  timespec now = Current(CLOCK_MONOTONIC);
  if (bell_rung_ && Seconds(now) - Seconds(last_bell_) < kBellGapSeconds) return;
  bell_rung_ = true;
  last_bell_ = now;
  Send(kBell);
}

std::string TerminalConsole::DateText() { return HostDateText(); }

void TerminalConsole::Delay(double seconds) {
  SendScreen();
  if (!(seconds > 0)) return;
  if (seconds > kLongestDelaySeconds) seconds = kLongestDelaySeconds;
  // The monotonic clock: a pause ends however the time of day jumps (midnight too).
  timespec until = Current(CLOCK_MONOTONIC);
  double whole = static_cast<double>(static_cast<long>(seconds));
  until.tv_sec += static_cast<time_t>(whole);
  until.tv_nsec += static_cast<long>((seconds - whole) * 1e9);
  if (until.tv_nsec >= 1000000000L) {
    until.tv_sec += 1;
    until.tv_nsec -= 1000000000L;
  }
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
}

std::string TerminalConsole::ProgramPath() { return HostProgramPath(); }

}  // namespace varko
