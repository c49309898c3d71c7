// Terminal input bytes to keys in the form the screens read (one character, or
// character 0 and a PC scan code) and to mouse reports. Pure: bytes and the time that
// passed in, events out.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/modifiers.h"

namespace varko {

enum class MouseAction { kPress, kRelease, kMotion, kWheelUp, kWheelDown };

struct MouseReport {
  int button = 0;  // 0 left, 1 middle, 2 right; none for the wheel
  MouseAction action = MouseAction::kPress;
  int col = 0;  // 1-based cell
  int row = 0;
  int modifiers = 0;  // kShiftModifier ...
};

// The terminal's answer to a question about one of its private modes (DECRPM).
struct ModeReport {
  int mode = 0;
  int state = 0;  // 0 not known, 1 set, 2 reset, 3 always set, 4 always reset
};

enum class InputKind {
  kKey,
  kMouse,
  kModeReport,
  kAttributesReport,  // the answer to the primary device attributes question (DA1)
  kDropped,           // a whole sequence that means nothing here
  kIncomplete,        // the bytes so far may begin a longer sequence: wait for more
};

struct InputEvent {
  InputKind kind = InputKind::kIncomplete;
  size_t length = 0;  // bytes taken from the front of the input
  std::string key;
  int modifiers = 0;
  MouseReport mouse;
  ModeReport mode;
  // An Alt key sent as Esc and the key: this terminal does not send Alt as an eighth bit.
  bool alt_by_escape = false;
  // A string (OSC, DCS, APC, PM, SOS) longer than any reply: its rest up to the string
  // terminator is to be skipped as it comes.
  bool string_goes_on = false;
  // Device attributes that list clipboard access: the terminal takes OSC 52.
  bool clipboard = false;
};

// How the terminal sends characters and Alt.
struct InputForm {
  bool utf8 = true;  // characters come as UTF-8; else one byte each (Latin-1)
  // Alt may come as the eighth bit of the character (Alt+F as "\xE6", in UTF-8 "æ"), so
  // the characters U+00A0..U+00FF are Alt keys. C1 controls (U+0080..U+009F), which no
  // key types otherwise, are always Alt with a control key.
  bool meta8 = false;
  // The terminal said it sends Alt as Esc and the key, so Esc twice in one read is Alt+Esc
  // (typed apart, or where nothing is known, Esc twice is two presses of Esc).
  bool alt_escape_known = false;
};

// Decodes the event at the front of bytes. When no more bytes are coming soon
// (timed_out), an unfinished sequence is decoded as far as it goes: a lone ESC is the
// Esc key, ESC and one byte is Alt and that key, and anything longer that was cut is
// dropped whole, never read as Esc and stray keys. Strings the terminal sends (ESC ],
// ESC P, ESC _, ESC ^, ESC X up to BEL or ESC \) are dropped whole.
// Alt with any key is one key: its PC code where the PC has one, else kNoKey.
InputEvent DecodeInput(std::string_view bytes, bool timed_out, InputForm form = {});

// How long the decoder waits for the rest of what it holds, in milliseconds.
inline constexpr int kSequenceWaitMs = 25;  // a cut key sequence, at the least
inline constexpr int kReportWaitMs = 500;   // a cut report or string of the terminal's
// The answers to the start-up questions; until this time is over, bytes held that may
// begin one (a lone ESC among them) wait for their rest.
inline constexpr int kAnswerWaitMs = 500;

// The decoder with its waits: Feed gives it the bytes of one read, Timeout the time that
// passed since the last step, and each yields the events then complete (keys, mouse
// reports, mode reports; dropped sequences and answers it uses itself are not given).
// NextTimeoutMs says when the held bytes must be decided, so a caller blocks until then
// or until input comes, and never wakes while nothing is held.
class KeyDecoder {
 public:
  KeyDecoder(int esc_delay_ms, bool utf8);

  // The start-up questions are out: answers are due for kAnswerWaitMs.
  void ExpectAnswers();
  std::vector<InputEvent> Feed(std::string_view bytes);
  std::vector<InputEvent> Timeout(int ms);
  // Milliseconds until a Timeout decides something; nullopt while nothing waits.
  std::optional<int> NextTimeoutMs() const;

  bool answers_due() const { return answers_due_; }
  int answer_wait_left_ms() const { return answers_due_ ? answer_left_ms_ : 0; }
  // Answers are due and may still come: none is known not to. A terminal answers before
  // it sends any key typed after it was asked, so a key or mouse report that came
  // first shows it answers nothing.
  bool answers_may_come() const { return answers_due_ && (answering_ || !silent_); }
  const InputForm& form() const { return form_; }
  // The terminal's device attributes said it takes the clipboard sequence.
  bool clipboard_known() const { return clipboard_known_; }

 private:
  void Decode(bool timed_out, std::vector<InputEvent>& out);
  void Take(InputEvent event, std::vector<InputEvent>& out);
  // Skips the rest of a long string up to its terminator; the bytes after it stay.
  std::string_view SkipString(std::string_view bytes);
  int RestWaitMs() const;

  int esc_delay_ms_;
  InputForm form_;
  std::string pending_;
  int waited_ms_ = 0;  // since the last byte came
  bool answers_due_ = false;
  int answer_left_ms_ = 0;
  bool answering_ = false;  // some answer came
  bool silent_ = false;     // input came before any answer
  bool clipboard_known_ = false;
  bool skipping_string_ = false;
  bool skipped_esc_ = false;  // the last byte skipped was ESC: a backslash ends the string
};

// The key that no screen acts on (character 0, scan code 0), for Alt with a key the PC
// gives no code for.
inline constexpr std::string_view kNoKey{"\0\0", 2};

}  // namespace varko
