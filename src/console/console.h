// The machine the screens run on: the text screen (a Screen model that every screen
// draws into), keyboard, mouse, clipboard, clock, tone, command line and text files. Two back
// ends feed and show it: TerminalConsole (a real terminal) and ScriptConsole (tests).
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/modifiers.h"
#include "console/screen.h"
#include "console/text_file.h"

namespace varko {

// Buttons: bit 0 left, bit 1 right, bit 2 middle. Column and row are 1-based text cells.
// Wheel: the notch this poll took, -1 up (away from the user), 1 down, 0 none. Modifiers:
// the keys held with the last press, move or notch (kShiftModifier ...).
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;

// The time of the clock (UTC): world time shows it, and a wait can end at such a time.
using ClockTime = std::chrono::system_clock::time_point;

struct MouseState {
  int buttons = 0;
  int col = 0;
  int row = 0;
  int wheel = 0;
  int modifiers = 0;
};

// The two keyboard status bytes of the PC (shift and lock states, keys held).
struct KeyboardFlags {
  uint8_t flags1 = 0;
  uint8_t flags2 = 0;
};

class Console {
 public:
  virtual ~Console() = default;

  // --- Screen -----------------------------------------------------------
  void SetCursor(int row, int col) { screen_.Locate(row, col); }
  void SetCursor(int row, int col, CursorShape shape) {
    screen_.Locate(row, col);
    screen_.ShowCursor(shape);
  }
  void HideCursor() { screen_.HideCursor(); }
  void SetColor(int fg, int bg) { screen_.SetColor(fg, bg); }
  void SetAttr(uint8_t attr) { screen_.set_attr(attr); }
  void WriteText(std::string_view text) { screen_.WriteText(text); }
  void WriteLine(std::string_view text = {}) { screen_.WriteLine(text); }
  void ClearScreen() { screen_.Clear(); }
  void SetTextViewport(int top, int bottom) { screen_.SetViewport(top, bottom); }
  void ClearTextViewport() { screen_.ClearViewport(); }
  void ScrollWindow(int top, int left, int bottom, int right, int lines, bool up) {
    screen_.ScrollWindow(top, left, bottom, right, lines, up);
  }
  uint8_t ReadCell(int row, int col) const { return screen_.at(row, col).ch; }
  void WriteCell(int row, int col, uint8_t ch) { screen_.at(row, col).ch = ch; }
  // A cell as it was read, its colours with it.
  void PutCell(int row, int col, Cell cell) { screen_.at(row, col) = cell; }
  const Screen& screen() const { return screen_; }
  // Every cell, the cursor and the colour as `screen` holds them (a page over the screen
  // gives it back as it was).
  void PutScreen(const Screen& screen) { screen_ = screen; }
  virtual bool IsColorDisplay() const = 0;

  // --- Keyboard ---------------------------------------------------------
  // Waits until something comes (blocking, with no wake-up while nothing is due): one
  // character, character 0 and a scan code, or an empty text when the mouse spoke or a
  // held button's repeat is due.
  virtual std::string ReadKey() = 0;
  // The same, but a wait for input ends at wake_at at the latest, or when the clock is
  // set: a screen whose values follow the clock redraws them on time.
  virtual std::string ReadKeyUntil(ClockTime wake_at) = 0;
  virtual KeyboardFlags ReadKeyboardFlags() = 0;
  virtual void ClearNumLock() = 0;
  virtual void FlushKeyboard() = 0;
  // Ctrl+Z suspends the program (the terminal goes back to the shell until it is
  // continued), unless a screen that shows every key as it comes turns this off.
  virtual void SetCtrlZSuspends(bool suspends) = 0;

  // --- Mouse ------------------------------------------------------------
  virtual void MouseReset() = 0;
  virtual void MouseSetPosition(int x, int y) = 0;
  // Keys and mouse events come in the order they were made, one a pass: a screen's pass
  // reads a key, then polls the mouse. A pass that gave a key polls no button and no
  // notch (a held button does not stand in for a key); a mouse event that no poll took
  // before the next key read is dropped, so a click made while a screen that reads no
  // mouse is open does not act after it closes.
  // Buttons held now, the notch, and the cell; without a mouse, buttons 0 and the cell
  // unchanged.
  virtual void PollMouse(MouseState& state) = 0;
  // The buttons held now count no more until they are let go: a screen that a press
  // opened does not act on that press too.
  virtual void IgnoreHeldButtons() = 0;

  // --- Clipboard --------------------------------------------------------
  // Puts a code page 437 text, as the glyphs the screen shows, into the terminal's
  // clipboard where the terminal allows it. True where the terminal is known to take it;
  // false where it was only sent (a terminal that refuses it says nothing).
  virtual bool CopyToClipboard(std::string_view text) = 0;

  // --- Tone and clock ---------------------------------------------------
  virtual void PlayTone(int hertz, int ticks) = 0;
  virtual std::string DateText() = 0;  // mm-dd-yyyy
  virtual ClockTime Now() = 0;
  virtual void Delay(double seconds) = 0;

  // --- Command line and files ------------------------------------------
  virtual std::string CommandTail() = 0;
  virtual std::string ProgramPath() = 0;
  // Reads a data file the program found by itself (see FileTrust); raises 53 when it
  // does not exist. Names match without regard to case.
  TextReader OpenForReading(const std::string& path) {
    return ReadTextFile(path, FileTrust::kFoundFile);
  }
  // Appends lines (each ended by CR LF) to a file, created when missing; on failure the
  // file is left as it was and the error is raised.
  void AppendToFile(const std::string& path, const std::vector<std::string>& lines) {
    AppendTextLines(path, lines);
  }

 protected:
  Screen screen_;
};

}  // namespace varko
