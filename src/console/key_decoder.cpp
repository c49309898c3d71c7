#include "console/key_decoder.h"

#include <iterator>
#include <vector>

#include "console/cp437.h"

namespace varko {

namespace {

constexpr char kEsc = '\x1B';
// A sequence this long without its final byte is garbage, not a key or a report still
// arriving (a terminal's list of its features runs to some 40 bytes).
constexpr size_t kMaxSequence = 128;
// No reply the terminal sends is longer; a longer string is skipped as it comes.
constexpr size_t kMaxString = 4096;
// The feature a terminal lists in its device attributes when programs may set its
// clipboard.
constexpr int kClipboardFeature = 52;

enum NamedKey { kUp, kDown, kLeft, kRight, kHome, kEnd, kPgUp, kPgDn, kIns, kDel, kF1 };

// Scan codes of a named key plain and with Shift, Ctrl or Alt (0: the PC has none).
struct ScanCodes {
  int plain, shift, ctrl, alt;
};
constexpr ScanCodes kScanCodes[] = {
    {0x48, 0, 0x8D, 0x98},  // Up
    {0x50, 0, 0x91, 0xA0},  // Down
    {0x4B, 0, 0x73, 0x9B},  // Left
    {0x4D, 0, 0x74, 0x9D},  // Right
    {0x47, 0, 0x77, 0x97},  // Home
    {0x4F, 0, 0x75, 0x9F},  // End
    {0x49, 0, 0x84, 0x99},  // PgUp
    {0x51, 0, 0x76, 0xA1},  // PgDn
    {0x52, 0, 0x92, 0xA2},  // Ins
    {0x53, 0, 0x93, 0xA3},  // Del
    {0x3B, 0x54, 0x5E, 0x68}, {0x3C, 0x55, 0x5F, 0x69}, {0x3D, 0x56, 0x60, 0x6A},
    {0x3E, 0x57, 0x61, 0x6B}, {0x3F, 0x58, 0x62, 0x6C}, {0x40, 0x59, 0x63, 0x6D},
    {0x41, 0x5A, 0x64, 0x6E}, {0x42, 0x5B, 0x65, 0x6F}, {0x43, 0x5C, 0x66, 0x70},
    {0x44, 0x5D, 0x67, 0x71},  // F1..F10
    {0x85, 0x87, 0x89, 0x8B},  // F11
    {0x86, 0x88, 0x8A, 0x8C},  // F12
};

// Alt+A .. Alt+Z.
constexpr int kAltLetters[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                 0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
constexpr int kAltDigitOne = 0x78;  // Alt+1 .. Alt+9, then Alt+0
constexpr int kShiftTab = 0x0F;
constexpr int kCtrlAt = 0x03;
constexpr int kAltEsc = 0x01;
constexpr int kAltBackspace = 0x0E;
constexpr int kAltEnter = 0x1C;
constexpr int kAltTab = 0xA5;

// Alt with the other keys of the main block, by the character the key types plain or
// with Shift (Alt+Shift gives the PC's Alt code, as Alt+Shift+F gives Alt+F's).
struct AltSymbol {
  char ch;
  int scan;
};
constexpr AltSymbol kAltSymbols[] = {
    {'-', 0x82},  {'_', 0x82}, {'=', 0x83}, {'+', 0x83},  {'[', 0x1A}, {'{', 0x1A}, {']', 0x1B},
    {'}', 0x1B},  {';', 0x27}, {':', 0x27}, {'\'', 0x28}, {'"', 0x28}, {'`', 0x29}, {'~', 0x29},
    {'\\', 0x2B}, {'|', 0x2B}, {',', 0x33}, {'<', 0x33},  {'.', 0x34}, {'>', 0x34}, {'/', 0x35},
    {'?', 0x35},  {'!', 0x78}, {'@', 0x79}, {'#', 0x7A},  {'$', 0x7B}, {'%', 0x7C}, {'^', 0x7D},
    {'&', 0x7E},  {'*', 0x7F}, {'(', 0x80}, {')', 0x81},
};

std::string Extended(int scan_code) { return std::string(1, '\0') + static_cast<char>(scan_code); }

InputEvent Key(std::string key, size_t length, int modifiers = 0) {
  InputEvent event;
  event.kind = InputKind::kKey;
  event.key = std::move(key);
  event.length = length;
  event.modifiers = modifiers;
  return event;
}

InputEvent Dropped(size_t length) {
  InputEvent event;
  event.kind = InputKind::kDropped;
  event.length = length;
  return event;
}

InputEvent Incomplete() { return InputEvent{}; }

// Alt with the key that types the ASCII character ch (a control character: Ctrl+Alt and
// a letter, or Enter, Backspace, Tab, Esc), taking length bytes.
InputEvent AltKey(unsigned char ch, size_t length) {
  if (ch >= 'a' && ch <= 'z') return Key(Extended(kAltLetters[ch - 'a']), length, kAltModifier);
  if (ch >= 'A' && ch <= 'Z') return Key(Extended(kAltLetters[ch - 'A']), length, kAltModifier);
  if (ch >= '1' && ch <= '9') return Key(Extended(kAltDigitOne + ch - '1'), length, kAltModifier);
  if (ch == '0') return Key(Extended(kAltDigitOne + 9), length, kAltModifier);
  if (ch == ' ') return Key(" ", length, kAltModifier);  // the PC gives Space
  if (ch == '\r' || ch == '\n') return Key(Extended(kAltEnter), length, kAltModifier);
  if (ch == '\b' || ch == 0x7F) return Key(Extended(kAltBackspace), length, kAltModifier);
  if (ch == '\t') return Key(Extended(kAltTab), length, kAltModifier);
  if (ch == kEsc) return Key(Extended(kAltEsc), length, kAltModifier);
  // Ctrl+Alt and a letter: the PC reads it as Alt and the letter.
  if (ch >= 0x01 && ch <= 0x1A) {
    return Key(Extended(kAltLetters[ch - 1]), length, kCtrlModifier | kAltModifier);
  }
  for (const AltSymbol& symbol : kAltSymbols) {
    if (symbol.ch == static_cast<char>(ch)) return Key(Extended(symbol.scan), length, kAltModifier);
  }
  return Key(std::string(kNoKey), length, kAltModifier);
}

InputEvent Named(int named, int modifiers, size_t length) {
  const ScanCodes& codes = kScanCodes[named];
  int scan = codes.plain;
  if ((modifiers & kAltModifier) && codes.alt) {
    scan = codes.alt;
  } else if ((modifiers & kCtrlModifier) && codes.ctrl) {
    scan = codes.ctrl;
  } else if ((modifiers & kShiftModifier) && codes.shift) {
    scan = codes.shift;
  }
  return Key(Extended(scan), length, modifiers);
}

// The xterm modifier parameter (1 + shift 1, alt 2, ctrl 4, meta 8) as modifier bits.
int Modifiers(int parameter) {
  int bits = parameter > 1 ? parameter - 1 : 0;
  int modifiers = 0;
  if (bits & 1) modifiers |= kShiftModifier;
  if (bits & (2 | 8)) modifiers |= kAltModifier;
  if (bits & 4) modifiers |= kCtrlModifier;
  return modifiers;
}

// The named keys of the final letters of CSI and SS3 sequences.
constexpr std::string_view kFinalLetters = "ABCDHFPQRS";
constexpr int kLetterKeys[] = {kUp,  kDown, kRight,  kLeft,   kHome,
                               kEnd, kF1,   kF1 + 1, kF1 + 2, kF1 + 3};

int LetterKey(char final) {
  size_t at = kFinalLetters.find(final);
  return at == std::string_view::npos ? -1 : kLetterKeys[at];
}

// The named keys of ESC [ n ~ by n (-1: none).
constexpr int kTildeKeys[] = {
    -1,      kHome,   kIns,    kDel,    kEnd,    kPgUp,    kPgDn,    kHome, kEnd,
    -1,      -1,      kF1,     kF1 + 1, kF1 + 2, kF1 + 3,  kF1 + 4,  -1,    kF1 + 5,
    kF1 + 6, kF1 + 7, kF1 + 8, kF1 + 9, -1,      kF1 + 10, kF1 + 11,
};

int TildeKey(int n) {
  return n >= 0 && n < static_cast<int>(std::size(kTildeKeys)) ? kTildeKeys[n] : -1;
}

// Numbers separated by ';' ("" gives none, an empty field gives 0); false when the
// text holds anything else.
bool ParseParameters(std::string_view text, std::vector<int>& numbers) {
  numbers.clear();
  if (text.empty()) return true;
  int value = 0;
  for (char ch : text) {
    if (ch == ';') {
      numbers.push_back(value);
      value = 0;
    } else if (ch >= '0' && ch <= '9') {
      if (value < 100000) value = value * 10 + (ch - '0');
    } else {
      return false;
    }
  }
  numbers.push_back(value);
  return true;
}

// ESC [ < b ; x ; y M (press or motion) or m (release).
InputEvent SgrMouse(std::string_view parameters, char final, size_t length) {
  std::vector<int> numbers;
  if (!ParseParameters(parameters, numbers) || numbers.size() != 3) return Dropped(length);
  int code = numbers[0];
  // Buttons 8 to 11 (back, forward ...) and the wheel's sideways tilt mean nothing here.
  if ((code & 128) || ((code & 64) && (code & 3) >= 2)) return Dropped(length);
  if (!(code & 64) && (code & 3) == 3) return Dropped(length);  // motion without a button
  InputEvent event;
  event.kind = InputKind::kMouse;
  event.length = length;
  event.mouse.button = code & 3;
  event.mouse.col = numbers[1];
  event.mouse.row = numbers[2];
  // The report's modifier bits: 4 Shift, 8 Meta (Alt), 16 Ctrl.
  event.mouse.modifiers = ((code & 4) ? kShiftModifier : 0) | ((code & 8) ? kAltModifier : 0) |
                          ((code & 16) ? kCtrlModifier : 0);
  if (code & 64) {
    // A wheel notch comes as a press alone; a release would be no notch of its own.
    if (final == 'm') return Dropped(length);
    event.mouse.button = 0;
    event.mouse.action = (code & 1) ? MouseAction::kWheelDown : MouseAction::kWheelUp;
  } else if (final == 'm') {
    event.mouse.action = MouseAction::kRelease;
  } else {
    event.mouse.action = (code & 32) ? MouseAction::kMotion : MouseAction::kPress;
  }
  return event;
}

// ESC [ ? mode ; state $ y.
InputEvent ModeAnswer(std::string_view parameters, size_t length) {
  std::vector<int> numbers;
  if (!ParseParameters(parameters, numbers) || numbers.size() != 2) return Dropped(length);
  InputEvent event;
  event.kind = InputKind::kModeReport;
  event.length = length;
  event.mode = {numbers[0], numbers[1]};
  return event;
}

InputEvent Csi(std::string_view bytes, bool timed_out) {
  // Old-style mouse reports carry three raw bytes that must not turn into keys.
  if (bytes.size() >= 3 && bytes[2] == 'M') {
    if (bytes.size() >= 6) return Dropped(6);
    return timed_out ? Dropped(bytes.size()) : Incomplete();
  }
  // The Linux console's F1..F5: ESC [ [ A .. E.
  if (bytes.size() >= 3 && bytes[2] == '[') {
    if (bytes.size() < 4) return timed_out ? Dropped(3) : Incomplete();
    if (bytes[3] >= 'A' && bytes[3] <= 'E') return Named(kF1 + bytes[3] - 'A', 0, 4);
    return Dropped(4);
  }
  size_t i = 2;
  while (i < bytes.size()) {
    unsigned char ch = static_cast<unsigned char>(bytes[i]);
    if (ch >= 0x40 && ch <= 0x7E) break;  // final byte
    if (ch < 0x20 || ch > 0x3F) {
      // Not part of a sequence: ESC [ alone was Alt+[.
      return i == 2 ? AltKey('[', 2) : Dropped(i);
    }
    if (i + 1 >= kMaxSequence) return Dropped(i + 1);
    ++i;
  }
  if (i == bytes.size()) {
    if (!timed_out) return Incomplete();
    if (i == 2) return AltKey('[', 2);
    // A key or report cut by the wait: none of its bytes is a key of its own.
    return Dropped(bytes.size());
  }
  char final = bytes[i];
  size_t length = i + 1;
  std::string_view parameters = bytes.substr(2, i - 2);
  if (!parameters.empty() && parameters[0] == '<') {
    if (final != 'M' && final != 'm') return Dropped(length);
    return SgrMouse(parameters.substr(1), final, length);
  }
  if (final == 'y' && parameters.size() > 2 && parameters.front() == '?' &&
      parameters.back() == '$') {
    return ModeAnswer(parameters.substr(1, parameters.size() - 2), length);
  }
  if (final == 'c' && !parameters.empty() && parameters.front() == '?') {
    InputEvent event;
    event.kind = InputKind::kAttributesReport;
    event.length = length;
    std::vector<int> numbers;
    ParseParameters(parameters.substr(1), numbers);
    for (int number : numbers) event.clipboard = event.clipboard || number == kClipboardFeature;
    return event;
  }
  std::vector<int> numbers;
  if (!ParseParameters(parameters, numbers)) return Dropped(length);
  int modifiers = numbers.size() >= 2 ? Modifiers(numbers[1]) : 0;
  if (final == 'Z') return Key(Extended(kShiftTab), length, kShiftModifier);
  if (final == '~') {
    int named = numbers.empty() ? -1 : TildeKey(numbers[0]);
    return named < 0 ? Dropped(length) : Named(named, modifiers, length);
  }
  int named = LetterKey(final);
  return named < 0 ? Dropped(length) : Named(named, modifiers, length);
}

// ESC O x, the keypad and function key form; a digit before x may carry modifiers.
InputEvent Ss3(std::string_view bytes, bool timed_out) {
  size_t i = 2;
  while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9') ++i;
  if (i == bytes.size()) {
    if (!timed_out) return Incomplete();
    // Nothing followed: it was Alt+O.
    if (bytes.size() == 2) return Key(Extended(kAltLetters['O' - 'A']), 2, kAltModifier);
    return Dropped(bytes.size());
  }
  unsigned char final = static_cast<unsigned char>(bytes[i]);
  if (final < 0x40 || final > 0x7E) {
    // ESC O and then a key of its own: that was Alt+O.
    if (i == 2) return Key(Extended(kAltLetters['O' - 'A']), 2, kAltModifier);
    return Dropped(i);
  }
  int modifiers = i > 2 ? Modifiers(bytes[i - 1] - '0') : 0;
  int named = LetterKey(static_cast<char>(final));
  return named < 0 ? Dropped(i + 1) : Named(named, modifiers, i + 1);
}

// A character at or above 0x80 at the front of bytes: its code point and length (0: it
// is not all there yet, -1: not a character).
int NonAscii(std::string_view bytes, InputForm form, char32_t& cp) {
  if (!form.utf8) {
    cp = static_cast<unsigned char>(bytes[0]);
    return 1;
  }
  return DecodeUtf8Char(bytes, cp);
}

// Whether ESC and next begin a string the terminal sends: an operating system command or
// a device control string (their replies begin with a digit or a sign, where Alt and a
// letter would not), or an application program command, privacy message or start of
// string.
bool BeginsString(std::string_view bytes) {
  char introducer = bytes[1];
  if (introducer == '_' || introducer == '^' || introducer == 'X') return bytes.size() > 2;
  if (introducer != ']' && introducer != 'P') return false;
  return bytes.size() > 2 &&
         std::string_view("0123456789;:<=>?!|$+").find(bytes[2]) != std::string_view::npos;
}

// A string up to BEL or ESC \, dropped whole (ESC and anything else ends it too: the
// ESC begins what comes next).
InputEvent String(std::string_view bytes, bool timed_out) {
  for (size_t i = 2; i < bytes.size() && i < kMaxString; ++i) {
    if (bytes[i] == '\a') return Dropped(i + 1);
    if (bytes[i] != kEsc) continue;
    if (i + 1 == bytes.size()) break;
    return Dropped(bytes[i + 1] == '\\' ? i + 2 : i);
  }
  if (bytes.size() >= kMaxString) {
    InputEvent event = Dropped(kMaxString);
    event.string_goes_on = true;
    return event;
  }
  return timed_out ? Dropped(bytes.size()) : Incomplete();
}

InputEvent Escape(std::string_view bytes, bool timed_out, InputForm form) {
  if (bytes.size() == 1) return timed_out ? Key("\x1B", 1) : Incomplete();
  unsigned char next = static_cast<unsigned char>(bytes[1]);
  if (next == '[') return Csi(bytes, timed_out);
  if (next == 'O') return Ss3(bytes, timed_out);
  if (std::string_view("]P_^X").find(static_cast<char>(next)) != std::string_view::npos) {
    if (bytes.size() == 2 && !timed_out) return Incomplete();
    if (BeginsString(bytes)) return String(bytes, timed_out);
  }
  // Esc twice is Alt+Esc where the terminal sends Alt so, else two presses typed ahead.
  if (next == kEsc && !form.alt_escape_known) return Key("\x1B", 1);
  InputEvent event;
  if (next < 0x80) {
    event = AltKey(next, 2);
  } else {
    // Alt with a character beyond ASCII: the PC has no code for it.
    char32_t cp;
    int length = NonAscii(bytes.substr(1), form, cp);
    if (length == 0) return timed_out ? Dropped(bytes.size()) : Incomplete();
    if (length < 0) return Key("\x1B", 1);
    event = Key(std::string(kNoKey), 1 + static_cast<size_t>(length), kAltModifier);
  }
  event.alt_by_escape = true;
  return event;
}

}  // namespace

InputEvent DecodeInput(std::string_view bytes, bool timed_out, InputForm form) {
  if (bytes.empty()) return Incomplete();
  unsigned char first = static_cast<unsigned char>(bytes[0]);
  if (first == kEsc) return Escape(bytes, timed_out, form);
  if (first == 0x0D || first == 0x0A) return Key("\r", 1);
  if (first == 0x08 || first == 0x7F) return Key("\b", 1);
  if (first == 0x09) return Key("\t", 1);
  if (first == 0x00) return Key(Extended(kCtrlAt), 1, kCtrlModifier);
  if (first < 0x20) return Key(std::string(1, static_cast<char>(first)), 1, kCtrlModifier);
  if (first < 0x80) return Key(std::string(1, static_cast<char>(first)), 1);
  char32_t cp;
  int length = NonAscii(bytes, form, cp);
  if (length == 0) return timed_out ? Dropped(bytes.size()) : Incomplete();
  if (length < 0) return Dropped(1);
  size_t taken = static_cast<size_t>(length);
  // Alt as the eighth bit of the key's character.
  if (cp >= 0x80 && cp < 0xA0) return AltKey(static_cast<unsigned char>(cp - 0x80), taken);
  if (form.meta8 && cp >= 0xA0 && cp <= 0xFF) {
    return AltKey(static_cast<unsigned char>(cp - 0x80), taken);
  }
  uint8_t code = UnicodeToCp437(cp);
  if (code == '?') return Dropped(taken);  // no code for it
  return Key(std::string(1, static_cast<char>(code)), taken);
}

}  // namespace varko
