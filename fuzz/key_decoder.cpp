// The terminal input decoder on any bytes, fed the way the terminal console feeds it: the
// events must not depend on how the bytes were split into reads, a printable character
// that starts an event is that character's key, an event led by Esc takes nothing but an
// escape sequence (a lone Esc gives back the bytes after it), and a mouse cell is the one
// the report carries.
#include "console/key_decoder.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/cp437.h"
#include "console/mouse_tracker.h"
#include "console/screen.h"
#include "fuzz_check.h"

namespace varko {
namespace {

struct Decoded {
  size_t start;  // where its bytes begin in the input
  InputEvent event;
};

bool SameEvent(const Decoded& a, const Decoded& b) {
  const InputEvent& x = a.event;
  const InputEvent& y = b.event;
  return a.start == b.start && x.kind == y.kind && x.length == y.length && x.key == y.key &&
         x.modifiers == y.modifiers && x.mouse.button == y.mouse.button &&
         x.mouse.action == y.mouse.action && x.mouse.col == y.mouse.col &&
         x.mouse.row == y.mouse.row;
}

// The console's loop over what has arrived: events until one needs more bytes.
class Feeder {
 public:
  explicit Feeder(InputForm form) : form_(form) {}
  void Arrive(std::string_view bytes) {
    pending_ += bytes;
    Decode(false);
  }
  // No more bytes came within the wait: whatever is pending must now decode.
  void TimeOut() {
    Decode(true);
    Require(pending_.empty(), "after the wait nothing stays pending");
  }
  const std::vector<Decoded>& events() const { return events_; }

 private:
  void Decode(bool timed_out) {
    size_t at = 0;
    while (at < pending_.size()) {
      InputEvent event = DecodeInput(std::string_view(pending_).substr(at), timed_out, form_);
      if (event.kind == InputKind::kIncomplete) {
        Require(!timed_out, "after the wait no sequence is left unfinished");
        break;
      }
      Require(event.length >= 1 && event.length <= pending_.size() - at,
              "an event takes bytes that are there");
      events_.push_back({consumed_ + at, std::move(event)});
      at += events_.back().event.length;
    }
    pending_.erase(0, at);
    consumed_ += at;
  }

  InputForm form_;
  std::string pending_;
  size_t consumed_ = 0;
  std::vector<Decoded> events_;
};

std::vector<Decoded> DecodeInChunks(std::string_view bytes, const std::vector<size_t>& sizes,
                                    InputForm form) {
  Feeder feeder(form);
  size_t at = 0;
  for (size_t i = 0; at < bytes.size(); ++i) {
    const size_t size = sizes.empty() ? bytes.size() : sizes[i % sizes.size()];
    feeder.Arrive(bytes.substr(at, size));
    at += size;
  }
  feeder.TimeOut();
  return feeder.events();
}

// Chunk sizes of 1..16 bytes, drawn from the input itself so each input has its own split.
std::vector<size_t> SplitOf(std::string_view bytes) {
  uint32_t state = 2166136261u;
  for (char ch : bytes) state = (state ^ static_cast<uint8_t>(ch)) * 16777619u;
  std::vector<size_t> sizes;
  for (int i = 0; i < 32; ++i) {
    state = state * 1103515245u + 12345u;
    sizes.push_back(1 + (state >> 16) % 16);
  }
  return sizes;
}

// Reads the decimal number of a report field as far as it fits below `limit`.
int FieldValue(std::string_view digits, int limit, bool& over) {
  long value = 0;
  over = false;
  for (char ch : digits) {
    value = value * 10 + (ch - '0');
    if (value >= limit) {
      over = true;
      return limit;
    }
  }
  return static_cast<int>(value);
}

// A mouse event must come from "ESC [ < button ; col ; row" and "M" or "m", and carry the
// button (1 to 3, or the wheel's notch) and the cell written there (numbers past 99999
// are off any screen and only have to stay so).
void CheckMouse(std::string_view sequence, const MouseReport& mouse) {
  Require(sequence.substr(0, 3) == "\x1B[<", "a mouse event is an SGR report");
  const char final = sequence.back();
  Require(final == 'M' || final == 'm', "a mouse report ends in M or m");
  std::string_view fields = sequence.substr(3, sequence.size() - 4);
  std::vector<std::string_view> parts;
  for (size_t semicolon; (semicolon = fields.find(';')) != std::string_view::npos;) {
    parts.push_back(fields.substr(0, semicolon));
    fields.remove_prefix(semicolon + 1);
  }
  parts.push_back(fields);
  Require(parts.size() == 3, "a mouse report has three fields");
  for (std::string_view part : parts) {
    Require(part.find_first_not_of("0123456789") == std::string_view::npos,
            "mouse report fields are digits");
  }
  constexpr int kLimit = 100000;
  bool over = false;
  const int code = FieldValue(parts[0], kLimit, over);
  const bool wheel =
      mouse.action == MouseAction::kWheelUp || mouse.action == MouseAction::kWheelDown;
  if (!over) {
    Require((code & 128) == 0, "buttons 8 to 11 are no event");
    Require(wheel == ((code & 64) != 0), "the wheel is buttons 4 to 7");
    if (wheel) {
      Require(final == 'M' && (code & 3) < 2, "a notch is button 4 or 5 pressed");
      Require((mouse.action == MouseAction::kWheelDown) == ((code & 1) != 0), "the notch's way");
    } else {
      Require(mouse.button == (code & 3) && mouse.button <= 2, "the button reported");
    }
  }
  Require((final == 'm') == (mouse.action == MouseAction::kRelease), "release is m");
  const int col = FieldValue(parts[1], kLimit, over);
  Require(over ? mouse.col >= kLimit : mouse.col == col, "the column reported");
  const int row = FieldValue(parts[2], kLimit, over);
  Require(over ? mouse.row >= kLimit : mouse.row == row, "the row reported");
}

// What an event that starts with Esc may take: Esc and one more byte or character (Alt
// and a key), a string up to its terminator, or
// a control sequence, "ESC [" or "ESC O", then parameter bytes and at most one final byte,
// the last. Only the old mouse report ("ESC [ M" and three raw bytes) and "ESC [ [" and a
// letter end in bytes of any kind.
bool IsEscapeForm(std::string_view taken) {
  if (taken.size() <= 2) return true;
  if (static_cast<uint8_t>(taken[1]) >= 0x80) {  // Alt and a character beyond ASCII
    char32_t cp;
    const int length = DecodeUtf8Char(taken.substr(1), cp);
    // or the start of one, cut off by the wait
    return length == static_cast<int>(taken.size() - 1) || length == 0;
  }
  // A string the terminal sends (OSC, DCS, APC, PM, SOS), skipped whole.
  if (std::string_view("]P_^X").find(taken[1]) != std::string_view::npos) return true;
  if (taken[1] != '[' && taken[1] != 'O') return false;
  if (taken.substr(0, 3) == "\x1B[M") return taken.size() <= 6;
  if (taken.substr(0, 3) == "\x1B[[") return taken.size() <= 4;
  for (size_t i = 2; i < taken.size(); ++i) {
    const uint8_t ch = static_cast<uint8_t>(taken[i]);
    const bool parameter = ch >= 0x20 && ch <= 0x3F;
    const bool final = ch >= 0x40 && ch <= 0x7E && i + 1 == taken.size();
    if (!parameter && !final) return false;
  }
  return true;
}

void CheckEvents(std::string_view bytes, const std::vector<Decoded>& events) {
  MouseTracker tracker;
  bool placed = false;
  int last_col = 0;
  int last_row = 0;
  size_t at = 0;
  for (const Decoded& decoded : events) {
    const InputEvent& event = decoded.event;
    Require(decoded.start == at, "the events cover the input without a gap");
    at += event.length;
    const uint8_t first = static_cast<uint8_t>(bytes[decoded.start]);
    const std::string_view taken = bytes.substr(decoded.start, event.length);
    if (event.kind == InputKind::kKey) {
      Require(event.key.size() == 1 || (event.key.size() == 2 && event.key[0] == '\0'),
              "a key is one character or 0 and a scan code");
    }
    if (first >= 0x20 && first < 0x7F) {
      Require(event.kind == InputKind::kKey && event.key == taken && event.length == 1,
              "a printable character comes out as itself");
    }
    if (first == 0x1B) {
      Require(IsEscapeForm(taken), "an event led by Esc takes only an escape sequence");
    }
    if (event.kind == InputKind::kKey && event.key == "\x1B") {
      Require(event.length == 1, "Esc alone takes only its own byte");
    }
    if (event.kind == InputKind::kMouse) {
      CheckMouse(taken, event.mouse);
      tracker.Apply(event.mouse);
      const MouseReport& m = event.mouse;
      if (m.col >= 1 && m.col <= kCols && m.row >= 1 && m.row <= kRows) {
        placed = true;
        last_col = m.col;
        last_row = m.row;
      }
    }
  }
  Require(at == bytes.size(), "every byte of the input is decoded");
  MouseState state;
  tracker.Poll(state);
  Require(placed ? state.col == last_col && state.row == last_row : state.col == 0,
          "the pointer is on the last cell reported on the screen");
}

}  // namespace
}  // namespace varko

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varko;
  const std::string_view bytes = BytesOf(data, size);
  // Each input is decoded in one of the terminal's forms, drawn from its length.
  const InputForm form{size % 3 != 2, size % 2 == 1};
  const std::vector<Decoded> whole = DecodeInChunks(bytes, {}, form);
  CheckEvents(bytes, whole);
  for (const std::vector<size_t>& sizes : {std::vector<size_t>{1}, SplitOf(bytes)}) {
    const std::vector<Decoded> split = DecodeInChunks(bytes, sizes, form);
    Require(split.size() == whole.size(), "a split read gives as many events");
    for (size_t i = 0; i < whole.size(); ++i) {
      Require(SameEvent(split[i], whole[i]), "a split read gives the same events");
    }
  }
  return 0;
}
