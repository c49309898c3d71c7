// The test back end: keys and mouse events from a queue, a settable clock, real files in
// a folder the test owns, and readers of the screen model. Running out of queued input
// ends the run with ScriptEnd, so a test can never hang. The queue is taken as the
// terminal's input is: one event a pass, a key or a mouse event, in the order queued.
#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"

namespace varko {

struct ScriptEnd : std::runtime_error {
  ScriptEnd() : std::runtime_error("script ran out of input") {}
};

struct Tone {
  int hertz;
  int ticks;
};

class ScriptConsole : public Console {
 public:
  ScriptConsole();

  // --- What the test queues -------------------------------------------
  // One key string: one character, or character 0 and a scan code ("a", "\r", "\0H").
  void Key(const std::string& key);
  // Every character of a text as its own key.
  void Type(const std::string& text);
  // The time "yyyy-mm-dd hh:mm:ss" (UTC).
  static ClockTime ClockAt(const std::string& utc);
  // The mouse state that one poll reports (buttons, 1-based column and row): the poll of
  // the pass that reaches it, which reads no key. A button held over several polls is
  // several calls in a row; polls between them read no button. A screen that does not
  // poll drops the event at its next key read.
  void Mouse(int buttons, int col, int row, int modifiers = 0);
  // The clock moves to this time ("yyyy-mm-dd hh:mm:ss", UTC) before the event queued
  // after it comes; a wait that ends by then ends first.
  void QueueClock(const std::string& utc);
  // One notch of the wheel (-1 up, 1 down) over a cell, taken like Mouse.
  void Wheel(int notch, int col, int row);

  // --- Settings -------------------------------------------------------
  void set_color_display(bool color) { color_ = color; }
  void set_clock(const std::string& utc) { now_ = ClockAt(utc); }
  void set_date(const std::string& mm_dd_yyyy) { date_ = mm_dd_yyyy; }
  void set_command_tail(const std::string& tail) { command_tail_ = tail; }
  void set_program_path(const std::string& path) { program_path_ = path; }
  void set_keyboard_flags(KeyboardFlags flags) { flags_ = flags; }

  // --- Readers --------------------------------------------------------
  std::string RowText(int row) const { return screen_.RowText(row); }
  // Columns first..last of a row.
  std::string Text(int row, int first, int last) const;
  uint8_t AttrAt(int row, int col) const { return screen_.at(row, col).attr; }
  const std::vector<Tone>& tones() const { return tones_; }
  // Every text put into the clipboard, in order.
  const std::vector<std::string>& copied() const { return copied_; }
  // Whether the terminal played is known to take the clipboard (it is unless told).
  void set_clipboard_known(bool known) { clipboard_known_ = known; }
  double delayed_seconds() const { return delayed_; }
  bool num_lock() const { return (flags_.flags1 & 0x20) != 0; }
  size_t pending_events() const { return events_.size(); }
  int flushes() const { return flushes_; }
  // How often Ctrl+Z suspended the program, and whether it does now.
  int suspensions() const { return suspensions_; }
  bool ctrl_z_suspends() const { return ctrl_z_suspends_; }

  // --- Console --------------------------------------------------------
  bool IsColorDisplay() const override { return color_; }
  std::string ReadKey() override;
  std::string ReadKeyUntil(ClockTime wake_at) override;
  KeyboardFlags ReadKeyboardFlags() override { return flags_; }
  void ClearNumLock() override { flags_.flags1 &= ~0x20; }
  void FlushKeyboard() override;
  void SetCtrlZSuspends(bool suspends) override { ctrl_z_suspends_ = suspends; }
  void MouseReset() override {}
  void MouseSetPosition(int, int) override {}
  void PollMouse(MouseState& state) override;
  void IgnoreHeldButtons() override { ignored_ |= held_; }
  bool CopyToClipboard(std::string_view text) override {
    copied_.emplace_back(text);
    return clipboard_known_;
  }
  void PlayTone(int hertz, int ticks) override { tones_.push_back({hertz, ticks}); }
  std::string DateText() override { return date_; }
  ClockTime Now() override { return now_; }
  void Delay(double seconds) override { delayed_ += seconds; }
  std::string CommandTail() override { return command_tail_; }
  std::string ProgramPath() override { return program_path_; }

 private:
  struct Event {
    bool is_mouse;
    std::string key;
    MouseState mouse;
    std::optional<ClockTime> clock;  // a clock change
  };
  // Drops a mouse event that no poll took, then applies the clock changes at the front
  // of the queue.
  void StartRead();
  std::deque<Event> events_;
  bool offered_ = false;  // the front event is a mouse event this pass's poll may take
  int held_ = 0;          // the buttons the last poll read
  int ignored_ = 0;       // held, but not to count until a poll reads them let go
  bool color_ = true;
  ClockTime now_ = ClockAt("2026-01-01 01:30:00");
  std::string date_ = "01-01-1995";
  std::string command_tail_;
  std::string program_path_ = "/tmp/VARKO";
  KeyboardFlags flags_{0x20, 0};
  std::vector<Tone> tones_;
  std::vector<std::string> copied_;
  bool clipboard_known_ = true;
  double delayed_ = 0;
  int flushes_ = 0;
  bool ctrl_z_suspends_ = true;
  int suspensions_ = 0;
};

}  // namespace varko
