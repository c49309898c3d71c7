// The decoder's waits: how long held bytes wait for the rest of their sequence, and what
// they are once the wait is over.
#include <algorithm>
#include <string_view>

#include "console/key_decoder.h"

namespace varko {

namespace {

constexpr char kEsc = '\x1B';
constexpr int kAltEscapeMode = 1036;
constexpr int kLongestWaitMs = 1 << 30;

bool IsReportStart(std::string_view bytes) {
  if (bytes.size() < 3 || bytes[0] != kEsc) return false;
  if (bytes[1] == '[') return std::string_view("?<>=").find(bytes[2]) != std::string_view::npos;
  return std::string_view("]P_^X").find(bytes[1]) != std::string_view::npos;
}

}  // namespace

KeyDecoder::KeyDecoder(int esc_delay_ms, bool utf8) : esc_delay_ms_(esc_delay_ms) {
  form_.utf8 = utf8;
}

void KeyDecoder::ExpectAnswers() {
  answers_due_ = true;
  answer_left_ms_ = kAnswerWaitMs;
}

std::vector<InputEvent> KeyDecoder::Feed(std::string_view bytes) {
  std::vector<InputEvent> out;
  if (bytes.empty()) return out;
  // A key's bytes come in one write: an ESC held from an earlier read and another ESC now
  // are two presses, not Alt+Esc.
  if (pending_.size() == 1 && pending_[0] == kEsc && bytes[0] == kEsc) Decode(true, out);
  pending_.append(bytes);
  waited_ms_ = 0;
  Decode(false, out);
  return out;
}

std::vector<InputEvent> KeyDecoder::Timeout(int ms) {
  std::vector<InputEvent> out;
  ms = std::clamp(ms, 0, kLongestWaitMs);
  waited_ms_ = std::min(waited_ms_ + ms, kLongestWaitMs);
  if (answers_due_) {
    answer_left_ms_ -= ms;
    if (answer_left_ms_ <= 0) answers_due_ = false;
  }
  if (skipping_string_ && waited_ms_ >= kReportWaitMs) skipping_string_ = false;
  if (!pending_.empty() && waited_ms_ >= RestWaitMs()) Decode(true, out);
  return out;
}

std::optional<int> KeyDecoder::NextTimeoutMs() const {
  if (skipping_string_) return std::max(0, kReportWaitMs - waited_ms_);
  if (pending_.empty()) return std::nullopt;
  return std::max(0, RestWaitMs() - waited_ms_);
}

int KeyDecoder::RestWaitMs() const {
  int wait = std::max(esc_delay_ms_, kSequenceWaitMs);
  if (pending_.size() == 1) wait = esc_delay_ms_;  // a lone ESC is the Esc key
  // The terminal's report or string: its rest is surely coming.
  if (IsReportStart(pending_)) wait = kReportWaitMs;
  // While answers may come what is held may be the start of one, however slowly its
  // bytes come: it is decided once the time answers may take is over.
  if (answers_may_come()) wait = std::max(wait, waited_ms_ + answer_left_ms_);
  return wait;
}

void KeyDecoder::Decode(bool timed_out, std::vector<InputEvent>& out) {
  std::string held = std::move(pending_);
  std::string_view rest = held;
  for (;;) {
    if (skipping_string_) rest = SkipString(rest);
    if (rest.empty() || skipping_string_) break;
    InputEvent event = DecodeInput(rest, timed_out, form_);
    if (event.kind == InputKind::kIncomplete) break;
    rest.remove_prefix(event.length);
    Take(std::move(event), out);
  }
  pending_ = std::string(rest);
}

void KeyDecoder::Take(InputEvent event, std::vector<InputEvent>& out) {
  if (event.alt_by_escape) form_.meta8 = false;
  switch (event.kind) {
    case InputKind::kDropped:
      skipping_string_ = event.string_goes_on;
      skipped_esc_ = false;
      return;
    case InputKind::kAttributesReport:
      answers_due_ = false;
      answering_ = true;
      clipboard_known_ = clipboard_known_ || event.clipboard;
      return;
    case InputKind::kModeReport:
      answering_ = true;
      if (event.mode.mode == kAltEscapeMode) {
        // The program switched Alt as Esc on: a terminal that knows the mode and says so
        // sends Esc and the key; one that keeps it off sends the eighth bit.
        const int state = event.mode.state;
        if (state == 1 || state == 3) form_.alt_escape_known = true;
        form_.meta8 = state == 2 || state == 4;
      }
      break;
    case InputKind::kKey:
    case InputKind::kMouse:
      if (answers_due_ && !answering_) silent_ = true;
      break;
    default:
      break;
  }
  out.push_back(std::move(event));
}

std::string_view KeyDecoder::SkipString(std::string_view bytes) {
  while (!bytes.empty()) {
    const char ch = bytes.front();
    if (skipped_esc_) {
      // ESC and a backslash end the string; ESC and anything else broke it off.
      skipping_string_ = false;
      if (ch == '\\') bytes.remove_prefix(1);
      return bytes;
    }
    bytes.remove_prefix(1);
    if (ch == '\a') {
      skipping_string_ = false;
      return bytes;
    }
    skipped_esc_ = ch == kEsc;
  }
  return bytes;
}

}  // namespace varko
