#include "console/terminal_console.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "console/cp437.h"
#include "console/key_decoder.h"
#include "console/terminal_signals.h"
#include "console/terminfo.h"

namespace varko {

namespace {

// Alternate screen, cursor hidden, mouse reports on, and the question whether the
// terminal has left and right margins (mode 69), answered as input if at all.
constexpr const char* kStartBytes = "\x1B[?1049h\x1B[?25l\x1B[?1002h\x1B[?1006h\x1B[?69$p";
constexpr const char* kMarginsOn = "\x1B[?69h";
constexpr int kMarginsMode = 69;
// Margins off, mouse off, cursor shape reset and shown, attributes reset, alternate
// screen left.
constexpr const char* kRestoreBytes =
    "\x1B[?69l\x1B[?1002l\x1B[?1006l\x1B[0 q\x1B[?25h\x1B[m\x1B[?1049l";
constexpr const char* kTooSmallNotice = "Please enlarge the terminal to 80 x 25";
constexpr const char* kBell = "\a";

constexpr int kIdleWaitMs = 50;
constexpr int kHeldWaitMs = 10;  // a drag must follow the pointer closely
// How long an unfinished sequence waits for its rest. The terminal sends a key's bytes
// in one write, so a lone ESC with nothing after it is the Esc key, given a moment in
// case a slow link splits a sequence; a sequence cut after its ESC, or a read that filled
// the buffer, means more is on its way.
constexpr int kLoneEscWaitMs = 2;
constexpr int kSequenceWaitMs = 25;
constexpr double kBellGapSeconds = 0.25;
constexpr double kLongestDelaySeconds = 86400;

double Seconds(const timespec& t) { return t.tv_sec + t.tv_nsec / 1e9; }

timespec Now(clockid_t clock) {
  timespec t;
  clock_gettime(clock, &t);
  return t;
}

std::string TwoDigits(int n) {
  return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

std::string TimeOfDay(const tm& t) {
  return TwoDigits(t.tm_hour) + ":" + TwoDigits(t.tm_min) + ":" + TwoDigits(t.tm_sec);
}

tm LocalNow() {
  time_t now = time(nullptr);
  tm local;
  localtime_r(&now, &local);
  return local;
}

bool IsBlank(uint8_t ch) { return ch == ' ' || ch == 0; }

}  // namespace

std::string NormalizeCommandTail(std::string tail) {
  tail.erase(0, std::min(tail.find_first_not_of(' '), tail.size()));
  for (char& ch : tail) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return tail;
}

bool WantsColor(const char* no_color, const char* term, int terminal_colors) {
  if (no_color != nullptr && *no_color != '\0') return false;
  if (term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0) return false;
  return terminal_colors >= 8;
}

TerminalConsole::TerminalConsole(std::string command_tail)
    : TerminalConsole(std::move(command_tail), STDIN_FILENO, STDOUT_FILENO) {}

TerminalConsole::TerminalConsole(std::string command_tail, int input_fd, int output_fd)
    : command_tail_(NormalizeCommandTail(std::move(command_tail))),
      input_fd_(input_fd),
      output_fd_(output_fd) {
  const char* term = std::getenv("TERM");
  color_ = WantsColor(std::getenv("NO_COLOR"), term, term ? TerminfoColors(term) : -1);
  options_.color = color_;
}

TerminalConsole::~TerminalConsole() { Finish(); }

void TerminalConsole::Start() {
  if (started_) return;
  // Only the codeset is taken from the locale: it decides between glyphs and ASCII.
  // Numbers are read and written the same in every locale.
  std::setlocale(LC_CTYPE, "");
  options_.utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;

  modes_saved_ = tcgetattr(input_fd_, &saved_modes_) == 0;
  if (pipe2(wake_fds_, O_NONBLOCK | O_CLOEXEC) != 0) wake_fds_[0] = wake_fds_[1] = -1;
  // The handlers come first: from the moment the modes change, every way out restores.
  InstallSignalHandlers(output_fd_, input_fd_, modes_saved_ ? &saved_modes_ : nullptr,
                        kRestoreBytes, wake_fds_[1]);
  if (modes_saved_) {
    termios raw = saved_modes_;
    // Every key reaches the program, Ctrl+C and Ctrl+S included; output goes out as sent.
    raw.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    raw.c_oflag &= ~OPOST;
    raw.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    raw.c_cflag = (raw.c_cflag & ~(CSIZE | PARENB)) | CS8;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(input_fd_, TCSADRAIN, &raw);
  }
  started_ = true;
  Send(kStartBytes);
  CheckSize();
}

void TerminalConsole::Finish() {
  if (!started_) return;
  started_ = false;
  Send(kRestoreBytes);
  if (modes_saved_) tcsetattr(input_fd_, TCSADRAIN, &saved_modes_);
  RemoveSignalHandlers();
  for (int& fd : wake_fds_) {
    if (fd >= 0) close(fd);
    fd = -1;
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
  Send(redraw_ ? RenderFull(screen_, options_, view_) : RenderChanges(screen_, options_, view_));
  sent_ = screen_;
  redraw_ = false;
}

void TerminalConsole::CheckSize() {
  winsize size;
  bool known = ioctl(output_fd_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0;
  too_small_ = known && (size.ws_col < kCols || size.ws_row < kRows);
  redraw_ = true;
  if (too_small_) {
    std::string notice = std::string(kTooSmallNotice).substr(0, size.ws_col);
    Send("\x1B[m\x1B[2J\x1B[H\x1B[?25l" + notice);
  }
}

bool TerminalConsole::ReadAvailable() {
  char buffer[4096];
  for (;;) {
    ssize_t got = read(input_fd_, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      // End of input (the terminal hung up): stop watching it, or poll would spin.
      input_closed_ = true;
      return false;
    }
    pending_.append(buffer, static_cast<size_t>(got));
    read_filled_ = got == static_cast<ssize_t>(sizeof buffer);
    return true;
  }
}

void TerminalConsole::WaitForInput(int timeout_ms) {
  pollfd fds[2] = {{input_closed_ ? -1 : input_fd_, POLLIN, 0}, {wake_fds_[0], POLLIN, 0}};
  if (poll(fds, 2, timeout_ms) <= 0) return;
  if (fds[1].revents & POLLIN) {
    char drain[64];
    while (read(wake_fds_[0], drain, sizeof drain) > 0) {
    }
    CheckSize();
  }
  if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
    if (!ReadAvailable()) return;
    Decode(false, true);
    while (!pending_.empty()) {
      pollfd more = {input_fd_, POLLIN, 0};
      bool lone_esc = pending_ == "\x1B" && !read_filled_;
      if (poll(&more, 1, lone_esc ? kLoneEscWaitMs : kSequenceWaitMs) > 0 && ReadAvailable()) {
        Decode(false, true);
      } else {
        Decode(true, true);
      }
    }
  }
}

void TerminalConsole::Decode(bool timed_out, bool keep_keys) {
  size_t at = 0;
  while (at < pending_.size()) {
    InputEvent event = DecodeInput(std::string_view(pending_).substr(at), timed_out);
    if (event.kind == InputKind::kIncomplete) break;
    if (event.kind == InputKind::kKey && keep_keys) {
      input_.PushKey(std::move(event.key), event.modifiers);
    } else if (event.kind == InputKind::kMouse) {
      input_.PushMouse(event.mouse);
    } else if (event.kind == InputKind::kModeReport) {
      TakeModeReport(event.mode);
    }
    at += event.length;
  }
  pending_.erase(0, at);
}

void TerminalConsole::TakeModeReport(const ModeReport& report) {
  // Set, reset or always set: the terminal has the margins, and they are switched on.
  if (report.mode != kMarginsMode || report.state < 1 || report.state > 3) return;
  if (report.state == 2) Send(kMarginsOn);
  options_.margins = true;
}

std::string TerminalConsole::ReadKey() {
  if (input_.empty()) {
    SendScreen();
    WaitForInput(input_.any_held() ? kHeldWaitMs : kIdleWaitMs);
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
  Decode(false, false);
  pollfd fds = {input_closed_ ? -1 : input_fd_, POLLIN, 0};
  while (!input_closed_ && poll(&fds, 1, 0) > 0 && ReadAvailable()) Decode(false, false);
}

bool TerminalConsole::MouseReset() {
  input_.ResetMouse();
  return true;
}

void TerminalConsole::MouseSetPosition(int x, int y) { input_.SetPosition(x / 8 + 1, y / 8 + 1); }

void TerminalConsole::PlayTone(int, int) {
  // The terminal has a bell, not a speaker: ring it, but not in a stream.
  timespec now = Now(CLOCK_MONOTONIC);
  if (bell_rung_ && Seconds(now) - Seconds(last_bell_) < kBellGapSeconds) return;
  bell_rung_ = true;
  last_bell_ = now;
  Send(kBell);
}

std::string TerminalConsole::TimeText() { return TimeOfDay(LocalNow()); }

std::string TerminalConsole::DateText() {
  tm t = LocalNow();
  return TwoDigits(t.tm_mon + 1) + "-" + TwoDigits(t.tm_mday) + "-" +
         std::to_string(t.tm_year + 1900);
}

float TerminalConsole::ClockSeconds() {
  timespec now = Now(CLOCK_REALTIME);
  tm t;
  localtime_r(&now.tv_sec, &t);
  return static_cast<float>(t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec + now.tv_nsec / 1e9);
}

std::string TerminalConsole::UtcTimeText() {
  time_t now = time(nullptr);
  tm utc;
  gmtime_r(&now, &utc);
  return TimeOfDay(utc);
}

void TerminalConsole::Delay(double seconds) {
  SendScreen();
  if (!(seconds > 0)) return;
  if (seconds > kLongestDelaySeconds) seconds = kLongestDelaySeconds;
  // The monotonic clock: a pause ends however the time of day jumps (midnight too).
  timespec until = Now(CLOCK_MONOTONIC);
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

std::string TerminalConsole::ProgramPath() {
  char path[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  return std::string(path, static_cast<size_t>(length));
}

}  // namespace varko
