// The console on a real terminal: the Screen model is sent as escape sequences (changed
// cells only, when the program waits), keys and mouse reports are read in raw mode, and
// the terminal is given back as it was on every way out.
#pragma once

#include <termios.h>
#include <time.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/input_queue.h"
#include "console/input_wait.h"
#include "console/key_decoder.h"
#include "console/renderer.h"
#include "console/screen_fit.h"
#include "console/terminfo.h"

namespace varko {

// Whether to use colours: not where NO_COLOR is set (non-empty), TERM is unset or
// "dumb", or the terminal has fewer than 8 colours (-1: not known).
bool WantsColor(const char* no_color, const char* term, int terminal_colors);

// Raised by ReadKey when the terminal has gone (hung up, closed): nothing can be shown
// or read any more, and the program ends.
struct TerminalLost {};

// Raised by ReadKey when Esc was pressed while the terminal was too small for the screen
// and said so: the user chose to quit there.
struct QuitWhileTooSmall {};

class TerminalConsole : public Console {
 public:
  // The command tail is given as CommandTail returns it.
  explicit TerminalConsole(std::string command_tail);
  // Reads keys from input_fd and draws on output_fd instead of the standard input and
  // output.
  TerminalConsole(std::string command_tail, int input_fd, int output_fd);
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  // Why the program cannot run on this terminal ("" when it can), asked before Start.
  std::string Unusable() const;
  // The fields of the title row where the screens put marks: on a terminal that has no
  // row for the title, a mark is laid over the top or the bottom row while it shows.
  void set_title_fields(std::vector<TitleField> fields) { title_fields_ = std::move(fields); }
  // Raw mode, the alternate screen, mouse reports on, cursor hidden, Alt sent as Esc and
  // the key, and the handlers that give the terminal back when a signal ends or suspends
  // the program.
  void Start();
  // Gives the terminal back, then prints the screen's rows down to the last non-blank
  // one, so what the program showed last stays readable. Then the rest of the answers to
  // the questions asked at the start is read quietly (a moment at most; not at all where
  // a key came before any answer, as that terminal answers none), and input still
  // pending is dropped, so no answer reaches the shell.
  void Finish();

  bool IsColorDisplay() const override { return color_; }
  std::string ReadKey() override;
  std::string ReadKeyUntil(ClockTime wake_at) override;
  KeyboardFlags ReadKeyboardFlags() override;
  void ClearNumLock() override { num_lock_ = false; }
  void FlushKeyboard() override;
  void MouseReset() override;
  void MouseSetPosition(int x, int y) override;
  void PollMouse(MouseState& state) override { input_.Poll(state); }
  void IgnoreHeldButtons() override { input_.IgnoreHeldButtons(); }
  bool CopyToClipboard(std::string_view text) override;
  void PlayTone(int hertz, int ticks) override;
  std::string DateText() override;
  ClockTime Now() override { return std::chrono::system_clock::now(); }
  void Delay(double seconds) override;
  std::string CommandTail() override { return command_tail_; }
  std::string ProgramPath() override;
  void SetCtrlZSuspends(bool suspends) override { ctrl_z_suspends_ = suspends; }

 private:
  void Send(std::string_view bytes);
  void SendScreen();
  // ReadKey: blocks until an event came, a held button's repeat is due, or wake_at came.
  std::string NextKey(std::optional<ClockTime> wake_at);
  void CheckSize();
  // Blocks until input, a resize or a continue, the decoder's next timeout, or
  // timeout_ms (none: no end), and takes what came. True when timeout_ms ended it or the
  // clock was set.
  bool WaitForInput(std::optional<int> timeout_ms, bool watch_clock);
  // Reads what has come; false when nothing had.
  bool ReadAvailable(bool keep_keys);
  void TakeEvents(std::vector<InputEvent> events, bool keep_keys);
  void TakeModeReport(const ModeReport& report);
  // Stops the program as Ctrl+Z does in the shell, the terminal given back meanwhile.
  void Suspend();
  // What the signal handlers reported through the wake-up pipe: a resize, a continue.
  void TakeWakeUps();
  // Takes the terminal again after the program was stopped, and draws everything.
  void Resume();
  // Reads input (its keys dropped) until the answers asked for at the start have come,
  // or the time they may take is up; at once where a key came before any answer, as
  // then the terminal answers none.
  void AwaitAnswers();
  // After the screen is given back: the answers awaited, the modes put back, the
  // handlers and wake-up descriptors gone.
  void GiveBackInput();

  std::string command_tail_;
  int input_fd_;
  int output_fd_;
  bool color_;
  std::string term_;  // TERM, "" when not set
  TerminfoFacts terminal_;
  KeyDecoder decoder_;
  InputWaiter waiter_;
  bool started_ = false;
  termios saved_modes_{};  // the terminal's modes before Start
  termios raw_modes_{};
  bool modes_saved_ = false;
  bool input_closed_ = false;
  bool given_back_ = false;  // stopped, the terminal given back: to be taken again
  bool ctrl_z_suspends_ = true;
  const char* mouse_on_ = "";  // what switches mouse reports on, "" where they stay off
  RenderOptions options_;
  TerminalView view_;
  Screen sent_;  // the screen as last sent
  bool redraw_ = true;
  bool too_small_ = false;
  bool quit_asked_ = false;  // Esc while too small
  std::vector<TitleField> title_fields_;
  InputQueue input_;  // keys and mouse reports, in the order they came
  int last_modifiers_ = 0;
  bool num_lock_ = true;
  bool bell_rung_ = false;
  timespec last_bell_{};
  int wake_fds_[2] = {-1, -1};  // written by the resize signal
};

}  // namespace varko
