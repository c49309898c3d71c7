#include "console/key_decoder.h"

#include <gtest/gtest.h>

#include "key_strings.h"

namespace varko {
namespace {

// An extended key, by its scan code.
constexpr auto E = testing::Extended;

constexpr int S = kShiftModifier;
constexpr int C = kCtrlModifier;
constexpr int A = kAltModifier;

// Decodes everything as the console does: an unfinished sequence waits for more bytes,
// and once none come it is decoded as far as it goes. Keys show as their strings, mouse
// reports as "<button action col row>" (and " +S", " +C", " +A" for Shift, Ctrl, Alt held),
// dropped sequences not at all.
std::vector<std::string> DecodeAll(std::string_view bytes) {
  std::vector<std::string> out;
  while (!bytes.empty()) {
    InputEvent event = DecodeInput(bytes, false);
    if (event.kind == InputKind::kIncomplete) event = DecodeInput(bytes, true);
    EXPECT_GT(event.length, 0u);
    EXPECT_LE(event.length, bytes.size());
    if (event.length == 0 || event.length > bytes.size()) break;
    if (event.kind == InputKind::kKey) out.push_back(event.key);
    if (event.kind == InputKind::kModeReport) {
      out.push_back("<mode " + std::to_string(event.mode.mode) + " " +
                    std::to_string(event.mode.state) + ">");
    }
    if (event.kind == InputKind::kMouse) {
      const char* actions[] = {"press", "release", "motion", "wheel-up", "wheel-down"};
      const int held = event.mouse.modifiers;
      out.push_back("<" + std::to_string(event.mouse.button) + " " +
                    actions[static_cast<int>(event.mouse.action)] + " " +
                    std::to_string(event.mouse.col) + " " + std::to_string(event.mouse.row) +
                    (held & kShiftModifier ? " +S" : "") + (held & kCtrlModifier ? " +C" : "") +
                    (held & kAltModifier ? " +A" : "") + ">");
    }
    bytes.remove_prefix(event.length);
  }
  return out;
}

// ESC and a byte that may begin a string (Alt+], Alt+Shift+P, Alt+_, Alt+^, Alt+Shift+X).
bool IsStringIntroducer(std::string_view bytes) {
  return bytes.size() == 2 && bytes[0] == '\033' &&
         std::string_view("]P_^X").find(bytes[1]) != std::string_view::npos;
}

TEST(KeyDecoderTest, EveryKey) {
  struct Case {
    std::string bytes;
    std::string key;
    int modifiers;
  };
  const Case cases[] = {
      // Printable, UTF-8 and control keys.
      {"a", "a", 0},
      {"Z", "Z", 0},
      {" ", " ", 0},
      {"~", "~", 0},
      {"/", "/", 0},
      {"\xC2\xB5", "\xE6", 0},
      {"\xC3\xA9", "\x82", 0},
      {"\xC2\xB0", "\xF8", 0},
      {"\xE2\x94\x80", "\xC4", 0},
      {"\xCE\xBC", "\xE6", 0},
      {"\r", "\r", 0},
      {"\n", "\r", 0},
      {"\x7F", "\b", 0},
      {"\b", "\b", 0},
      {"\t", "\t", 0},
      {"\x01", "\x01", C},
      {"\x03", "\x03", C},
      {"\x1A", "\x1A", C},
      {"\x1C", "\x1C", C},
      {std::string(1, '\0'), E(0x03), C},
      {"\033[Z", E(0x0F), S},
      // Cursor and editing keys in their CSI, SS3 and ~ forms.
      {"\033[A", E(0x48), 0},
      {"\033[B", E(0x50), 0},
      {"\033[C", E(0x4D), 0},
      {"\033[D", E(0x4B), 0},
      {"\033OA", E(0x48), 0},
      {"\033OB", E(0x50), 0},
      {"\033OC", E(0x4D), 0},
      {"\033OD", E(0x4B), 0},
      {"\033[H", E(0x47), 0},
      {"\033[1~", E(0x47), 0},
      {"\033[7~", E(0x47), 0},
      {"\033OH", E(0x47), 0},
      {"\033[F", E(0x4F), 0},
      {"\033[4~", E(0x4F), 0},
      {"\033[8~", E(0x4F), 0},
      {"\033OF", E(0x4F), 0},
      {"\033[5~", E(0x49), 0},
      {"\033[6~", E(0x51), 0},
      {"\033[2~", E(0x52), 0},
      {"\033[3~", E(0x53), 0},
      // Function keys.
      {"\033OP", E(0x3B), 0},
      {"\033OQ", E(0x3C), 0},
      {"\033OR", E(0x3D), 0},
      {"\033OS", E(0x3E), 0},
      {"\033[11~", E(0x3B), 0},
      {"\033[12~", E(0x3C), 0},
      {"\033[13~", E(0x3D), 0},
      {"\033[14~", E(0x3E), 0},
      {"\033[15~", E(0x3F), 0},
      {"\033[17~", E(0x40), 0},
      {"\033[18~", E(0x41), 0},
      {"\033[19~", E(0x42), 0},
      {"\033[20~", E(0x43), 0},
      {"\033[21~", E(0x44), 0},
      {"\033[23~", E(0x85), 0},
      {"\033[24~", E(0x86), 0},
      {"\033[[A", E(0x3B), 0},
      {"\033[[E", E(0x3F), 0},
      // Ctrl and Alt with cursor keys.
      {"\033[1;5D", E(0x73), C},
      {"\033[1;5C", E(0x74), C},
      {"\033[1;5F", E(0x75), C},
      {"\033[6;5~", E(0x76), C},
      {"\033[1;5H", E(0x77), C},
      {"\033[5;5~", E(0x84), C},
      {"\033[1;5A", E(0x8D), C},
      {"\033[1;5B", E(0x91), C},
      {"\033[2;5~", E(0x92), C},
      {"\033[3;5~", E(0x93), C},
      {"\033[1;3H", E(0x97), A},
      {"\033[1;3A", E(0x98), A},
      {"\033[5;3~", E(0x99), A},
      {"\033[1;3D", E(0x9B), A},
      {"\033[1;3C", E(0x9D), A},
      {"\033[1;3F", E(0x9F), A},
      {"\033[1;3B", E(0xA0), A},
      {"\033[6;3~", E(0xA1), A},
      {"\033[2;3~", E(0xA2), A},
      {"\033[3;3~", E(0xA3), A},
      {"\033[1;9A", E(0x98), A},      // Meta counts as Alt
      {"\033[1;7A", E(0x98), C | A},  // Alt wins over Ctrl
      {"\033[1;6D", E(0x73), S | C},  // Shift adds nothing to Ctrl+Left
      {"\033[1;2A", E(0x48), S},
      {"\033[1;2H", E(0x47), S},
      {"\033[6;2~", E(0x51), S},
      // Shift, Ctrl and Alt with function keys.
      {"\033[1;2P", E(0x54), S},
      {"\033[1;2S", E(0x57), S},
      {"\033[15;2~", E(0x58), S},
      {"\033[21;2~", E(0x5D), S},
      {"\033[1;5P", E(0x5E), C},
      {"\033[21;5~", E(0x67), C},
      {"\033[1;3P", E(0x68), A},
      {"\033[21;3~", E(0x71), A},
      {"\033O5P", E(0x5E), C},
      {"\033[23;2~", E(0x87), S},
      {"\033[23;5~", E(0x89), C},
      {"\033[23;3~", E(0x8B), A},
      {"\033[24;2~", E(0x88), S},
      {"\033[24;5~", E(0x8A), C},
      {"\033[24;3~", E(0x8C), A},
      // Alt with letters (either case), digits, '-' and '='.
      {"\033q", E(0x10), A},
      {"\033w", E(0x11), A},
      {"\033e", E(0x12), A},
      {"\033r", E(0x13), A},
      {"\033t", E(0x14), A},
      {"\033y", E(0x15), A},
      {"\033u", E(0x16), A},
      {"\033i", E(0x17), A},
      {"\033o", E(0x18), A},
      {"\033p", E(0x19), A},
      {"\033a", E(0x1E), A},
      {"\033s", E(0x1F), A},
      {"\033d", E(0x20), A},
      {"\033f", E(0x21), A},
      {"\033g", E(0x22), A},
      {"\033h", E(0x23), A},
      {"\033j", E(0x24), A},
      {"\033k", E(0x25), A},
      {"\033l", E(0x26), A},
      {"\033z", E(0x2C), A},
      {"\033x", E(0x2D), A},
      {"\033c", E(0x2E), A},
      {"\033v", E(0x2F), A},
      {"\033b", E(0x30), A},
      {"\033n", E(0x31), A},
      {"\033m", E(0x32), A},
      {"\033"
       "F",
       E(0x21), A},
      {"\033P", E(0x19), A},
      {"\033I", E(0x17), A},
      {"\033"
       "1",
       E(0x78), A},
      {"\033"
       "9",
       E(0x80), A},
      {"\033"
       "0",
       E(0x81), A},
      {"\033-", E(0x82), A},
      {"\033=", E(0x83), A},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.bytes));
    InputEvent event = DecodeInput(c.bytes, false);
    // Alt and a key that may begin a string of the terminal's waits to see if one comes.
    if (IsStringIntroducer(c.bytes)) event = DecodeInput(c.bytes, true);
    ASSERT_EQ(event.kind, InputKind::kKey);
    EXPECT_EQ(event.key, c.key);
    EXPECT_EQ(event.length, c.bytes.size());
    EXPECT_EQ(event.modifiers, c.modifiers);
  }
}

// A lone ESC, or one that starts a sequence not finished yet, waits; once no more
// bytes come, ESC alone is Esc, ESC and one byte Alt and that key, and a longer sequence
// cut off is dropped whole: none of its bytes is a key.
TEST(KeyDecoderTest, WaitsForUnfinishedSequences) {
  const std::string unfinished[] = {"\033",       "\033[",    "\033[1;5", "\033O",
                                    "\033[<0;10", "\xE2\x94", "\033[M!"};
  for (const std::string& bytes : unfinished) {
    EXPECT_EQ(DecodeInput(bytes, false).kind, InputKind::kIncomplete)
        << ::testing::PrintToString(bytes);
  }
  struct Case {
    std::string bytes;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"\033", {"\033"}},
      {"\033\033", {"\033", "\033"}},
      {"\033[", {E(0x1A)}},  // Alt+[
      {"\033[\r", {E(0x1A), "\r"}},
      {"\033[[", {}},
      {"\033[1;5", {}},
      {"\033[1;5\r", {"\r"}},  // not a key's sequence: it goes, the key after it stays
      {"\033O", {E(0x18)}},    // Alt+O
      {"\033O\r", {E(0x18), "\r"}},
      {"\033\xC3", {}},  // Alt and half a character
      {"\033OQ", {E(0x3C)}},
      {"\0331", {E(0x78)}},
      {"\xE2\x94", {}},  // half a character is no key
      // The terminal's reports cut off: the rest, when it comes, is no key either.
      {"\033[?69;2$", {}},
      {"\033[?1", {}},
      {"\033[<0;10", {}},
      {"\033[>1;2", {}},
      {"\033]11;rgb:ffff/ffff", {}},
      {"\033P>|xterm(3", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DecodeAll(c.bytes), c.keys) << ::testing::PrintToString(c.bytes);
}

// Typed-ahead and pasted text keeps every printable byte; sequences that mean nothing
// here go whole.
TEST(KeyDecoderTest, MixedInputLosesAndInventsNothing) {
  struct Case {
    std::string bytes;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"ab\033[Acd", {"a", "b", E(0x48), "c", "d"}},
      {"1\033[1;5D2", {"1", E(0x73), "2"}},
      {"x\033[200~y", {"x", "y"}},                    // a ~ code of no key
      {"x\033[25~y", {"x", "y"}},                     // the first code past the ~ keys
      {"x\033[99999999999~y", {"x", "y"}},            // a code beyond any number
      {"x\033[4294967298~y", {"x", "y"}},             // 2^32 + 2 is no Ins
      {"x\033[?1;2cy", {"x", "y"}},                   // a terminal's answer
      {"x\033[?69;2$yy", {"x", "<mode 69 2>", "y"}},  // the answer about a mode
      {"\033[?69;0$y\033[?2026;4$y", {"<mode 69 0>", "<mode 2026 4>"}},
      {"x\033[69;2$yy", {"x", "y"}},     // not a private mode
      {"x\033[?69$yy", {"x", "y"}},      // no state
      {"x\033[1;5Xy", {"x", "y"}},       // unknown final
      {"x\033[E", {"x"}},                // keypad centre
      {"x\033Oxy", {"x", "y"}},          // unknown SS3
      {"x\033[M !!y", {"x", "y"}},       // old-style mouse report
      {"x\033[<128;5;5My", {"x", "y"}},  // button 8
      {"\033[12\r", {"\r"}},             // a broken sequence ends at the control byte
      {"\x80z\xFFq", {"z", "q"}},        // stray bytes
      {"\xE2\x82\xAC!", {"!"}},          // the euro sign has no code
      {"5 \xC2\xB5m\r", {"5", " ", "\xE6", "m", "\r"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> keys = DecodeAll(c.bytes);
    EXPECT_EQ(keys, c.keys) << ::testing::PrintToString(c.bytes);
  }
  // A sequence that never ends is garbage, not a key still arriving.
  std::string endless = "\033[" + std::string(200, '1');
  InputEvent event = DecodeInput(endless, false);
  EXPECT_EQ(event.kind, InputKind::kDropped);
  EXPECT_GT(event.length, 2u);
}

// Alt with any key is one key, whether the terminal sends Esc and the key or sets the
// key's eighth bit: the PC's code for it where it has one, else the key no screen acts
// on, and never Esc.
TEST(KeyDecoderTest, AltWithAnyKeyIsOneKey) {
  const InputForm utf8;                  // Esc-prefixed Alt: Latin-1 letters are text
  const InputForm meta8{true, true};     // Alt as the eighth bit, in UTF-8
  const InputForm bytes8{false, true};   // Alt as the eighth bit, a byte a character
  const InputForm latin1{false, false};  // no UTF-8, Esc-prefixed Alt
  const std::string none(kNoKey);
  struct Case {
    std::string bytes;
    InputForm form;
    std::string key;
    int modifiers;
  };
  const Case cases[] = {
      // Esc and the key.
      {"\033\r", utf8, E(0x1C), A},  // Alt+Enter
      {"\033\n", utf8, E(0x1C), A},
      {"\033\x7F", utf8, E(0x0E), A},  // Alt+Backspace
      {"\033\b", utf8, E(0x0E), A},
      {"\033\t", utf8, E(0xA5), A},  // Alt+Tab
      {"\033 ", utf8, " ", A},       // the PC's Alt+Space is Space
      {"\033.", utf8, E(0x34), A},
      {"\033,", utf8, E(0x33), A},
      {"\033/", utf8, E(0x35), A},
      {"\033;", utf8, E(0x27), A},
      {"\033'", utf8, E(0x28), A},
      {"\033`", utf8, E(0x29), A},
      {"\033\\", utf8, E(0x2B), A},
      {"\033]", utf8, E(0x1B), A},
      {"\033_", utf8, E(0x82), A},  // with Shift: the same key's code
      {"\033+", utf8, E(0x83), A},
      {"\033?", utf8, E(0x35), A},
      {"\033!", utf8, E(0x78), A},
      {"\033)", utf8, E(0x81), A},
      {"\033\x01", utf8, E(0x1E), C | A},  // Ctrl+Alt+A reads as Alt+A
      {"\033\x06", utf8, E(0x21), C | A},
      {"\033\x1A", utf8, E(0x2C), C | A},
      {std::string("\033\0", 2), utf8, none, A},
      {"\033\x1C", utf8, none, A},
      {"\033\xC3\xA9", utf8, none, A},  // Alt+é
      {"\033\xE9", latin1, none, A},
      // The eighth bit, in UTF-8: C1 controls are always Alt and a control key.
      {"\xC2\x8D", utf8, E(0x1C), A},
      {"\xC2\x86", utf8, E(0x21), C | A},
      {"\xC2\x9B", utf8, E(0x01), A},  // Alt+Esc
      {"\xC2\x88", utf8, E(0x0E), A},
      {"\xC3\xA6", meta8, E(0x21), A},  // æ: Alt+F
      {"\xC3\xA9", meta8, E(0x17), A},  // é: Alt+I
      {"\xC3\xB0", meta8, E(0x19), A},  // ð: Alt+P
      {"\xC3\x86", meta8, E(0x21), A},  // Æ: Alt+Shift+F
      {"\xC2\xAE", meta8, E(0x34), A},  // ®: Alt+.
      {"\xC2\xBD", meta8, E(0x83), A},  // ½: Alt+=
      {"\xC2\xB1", meta8, E(0x78), A},  // ±: Alt+1
      {"\xC3\xBF", meta8, E(0x0E), A},  // ÿ: Alt+Backspace
      {"\xC3\xA9", utf8, "\x82", 0},    // é typed, where Alt comes with Esc
      {"\xC2\xB5", utf8, "\xE6", 0},
      {"\xCE\xBC", meta8, "\xE6", 0},  // beyond Latin-1: always a character
      // The eighth bit, a byte a character.
      {"\xE6", bytes8, E(0x21), A},
      {"\x8D", bytes8, E(0x1C), A},
      {"\xE9", latin1, "\x82", 0},
      {"\x86", latin1, E(0x21), C | A},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.bytes));
    InputEvent event = DecodeInput(c.bytes, false, c.form);
    if (IsStringIntroducer(c.bytes)) event = DecodeInput(c.bytes, true, c.form);
    ASSERT_EQ(event.kind, InputKind::kKey);
    EXPECT_EQ(event.key, c.key);
    EXPECT_EQ(event.length, c.bytes.size());
    EXPECT_EQ(event.modifiers, c.modifiers);
    EXPECT_EQ(event.alt_by_escape, c.bytes[0] == '\033');
  }
  // Esc typed twice stays two Escs; an Esc before an arrow stays Esc and the arrow.
  EXPECT_EQ(DecodeAll("\033\033"), (std::vector<std::string>{"\033", "\033"}));
  EXPECT_EQ(DecodeAll("\033\033[A"), (std::vector<std::string>{"\033", E(0x48)}));
}

// The answer to the device attributes question, asked after the others, shows that
// every answer asked for before it has come.
TEST(KeyDecoderTest, AttributesReport) {
  for (const char* bytes : {"\033[?64;1;2;6;9;15;16;17;18;21;22;28c", "\033[?1;2c", "\033[?6c"}) {
    InputEvent event = DecodeInput(bytes, false);
    EXPECT_EQ(event.kind, InputKind::kAttributesReport) << bytes;
    EXPECT_EQ(event.length, std::string(bytes).size());
  }
  EXPECT_EQ(DecodeInput("\033[>0;95;0c", false).kind, InputKind::kDropped);
}

TEST(KeyDecoderTest, MouseReports) {
  struct Case {
    std::string bytes;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"\033[<0;10;5M", {"<0 press 10 5>"}},
      {"\033[<0;10;5m", {"<0 release 10 5>"}},
      {"\033[<2;80;25M", {"<2 press 80 25>"}},
      {"\033[<1;1;1M", {"<1 press 1 1>"}},
      {"\033[<32;12;7M", {"<0 motion 12 7>"}},
      {"\033[<34;3;4M", {"<2 motion 3 4>"}},
      {"\033[<16;4;4M", {"<0 press 4 4 +C>"}},
      {"\033[<4;10;5M\033[<4;10;5m", {"<0 press 10 5 +S>", "<0 release 10 5 +S>"}},
      {"\033[<10;3;4M", {"<2 press 3 4 +A>"}},
      {"\033[<38;3;4M", {"<2 motion 3 4 +S>"}},
      {"\033[<35;3;4M", {}},  // motion without a button
      {"\033[<0;300;200M", {"<0 press 300 200>"}},
      {"\033[<0;10M", {}},  // malformed
      {"\033[<0;10;5M\033[<0;10;5ma", {"<0 press 10 5>", "<0 release 10 5>", "a"}},
      // The wheel (buttons 4 and 5), also with Shift or Ctrl; a release is no notch, and
      // a sideways tilt (6, 7) means nothing.
      {"\033[<64;5;6M", {"<0 wheel-up 5 6>"}},
      {"\033[<65;80;25M", {"<0 wheel-down 80 25>"}},
      {"\033[<69;1;2M\033[<80;1;2M", {"<0 wheel-down 1 2 +S>", "<0 wheel-up 1 2 +C>"}},
      {"\033[<64;5;6m", {}},
      {"\033[<66;5;6M\033[<67;5;6M", {}},
      // Buttons 8 to 11 (back, forward ...) are no clicks, pressed, dragged or let go.
      {"\033[<128;5;6M\033[<129;5;6M\033[<130;5;6M\033[<131;5;6M", {}},
      {"\033[<160;5;6M\033[<128;5;6m\033[<136;5;6M", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DecodeAll(c.bytes), c.events) << ::testing::PrintToString(c.bytes);
}

// One step of input: bytes of one read, or that many milliseconds with no input.
struct Step {
  std::string bytes;
  int ms = 0;
};
Step Bytes(std::string bytes) { return {std::move(bytes), 0}; }
Step Wait(int ms) { return {"", ms}; }

// What the decoder makes of the steps, keys and mode reports as DecodeAll shows them.
std::vector<std::string> Steps(KeyDecoder& decoder, const std::vector<Step>& steps) {
  std::vector<std::string> out;
  for (const Step& step : steps) {
    for (const InputEvent& event :
         step.bytes.empty() ? decoder.Timeout(step.ms) : decoder.Feed(step.bytes)) {
      if (event.kind == InputKind::kKey) out.push_back(event.key);
      if (event.kind == InputKind::kModeReport) out.push_back("<mode>");
      if (event.kind == InputKind::kMouse) out.push_back("<mouse>");
    }
  }
  return out;
}

// Bytes that come apart over a slow link, and what a wait decides: a split key is one
// key, a lone ESC is Esc once its wait is over, a sequence cut by the wait goes whole,
// and the terminal's answers and strings, however split, are never keys.
TEST(KeyDecoderTest, SplitAndTimedOutSequences) {
  struct Case {
    const char* name;
    int esc_delay_ms;
    bool answers_due;
    std::vector<Step> steps;
    std::vector<std::string> keys;
  };
  const std::string up = E(0x48);
  const Case cases[] = {
      {"arrow split after Esc", 100, false, {Bytes("\x1B"), Wait(40), Bytes("[A")}, {up}},
      {"arrow byte by byte",
       100,
       false,
       {Bytes("\x1B"), Wait(40), Bytes("["), Wait(40), Bytes("1"), Wait(40), Bytes(";"), Wait(40),
        Bytes("5"), Wait(40), Bytes("A")},
       {E(0x8D)}},
      {"lone Esc, its wait not over", 100, false, {Bytes("\x1B"), Wait(99)}, {}},
      {"lone Esc", 100, false, {Bytes("\x1B"), Wait(60), Wait(40)}, {"\x1B"}},
      {"Esc at once with no wait", 0, false, {Bytes("\x1B"), Wait(0)}, {"\x1B"}},
      {"Esc then a key in a later read",
       100,
       false,
       {Bytes("\x1B"), Wait(150), Bytes("a")},
       {"\x1B", "a"}},
      {"Esc twice in two reads",
       100,
       false,
       {Bytes("\x1B"), Wait(10), Bytes("\x1B"), Wait(100)},
       {"\x1B", "\x1B"}},
      {"cut sequence dropped", 100, false, {Bytes("\x1B[1;5"), Wait(100), Bytes("\r")}, {"\r"}},
      {"cut Alt and character dropped", 100, false, {Bytes("\x1B\xC3"), Wait(100)}, {}},
      // While answers may come a lone ESC waits for the rest of one until their time is
      // over.
      {"answer split after its Esc",
       25,
       true,
       {Bytes("\x1B"), Wait(45), Bytes("[?69;"), Wait(40), Bytes("2$y")},
       {"<mode>"}},
      {"answer byte by byte",
       0,
       true,
       {Bytes("\x1B"), Wait(40), Bytes("["), Wait(40), Bytes("?"), Wait(40), Bytes("6"), Wait(40),
        Bytes("9;2$"), Wait(40), Bytes("y")},
       {"<mode>"}},
      {"Esc while answers are due, not yet at 50 ms", 25, true, {Bytes("\x1B"), Wait(50)}, {}},
      {"answer bytes 100 ms apart",
       25,
       true,
       {Bytes("\x1B"), Wait(100), Bytes("["), Wait(100), Bytes("?"), Wait(100), Bytes("69;2$y")},
       {"<mode>"}},
      {"answer's ESC alone, its rest 150 ms later",
       25,
       true,
       {Bytes("\x1B"), Wait(150), Bytes("[?64;1c"), Bytes("q")},
       {"q"}},
      {"Esc held while answers may come", 25, true, {Wait(100), Bytes("\x1B"), Wait(390)}, {}},
      {"Esc held until the answers' time is over",
       25,
       true,
       {Wait(100), Bytes("\x1B"), Wait(390), Wait(10)},
       {"\x1B"}},
      {"Esc once answers are no more due",
       25,
       true,
       {Wait(600), Bytes("\x1B"), Wait(25)},
       {"\x1B"}},
      {"report cut for longer than a key",
       25,
       false,
       {Bytes("\x1B[?1036;"), Wait(450), Bytes("1$y"), Bytes("x")},
       {"<mode>", "x"}},
      {"attributes answer split",
       25,
       true,
       {Bytes("\x1B[?64;1;"), Wait(30), Bytes("2c"), Bytes("q")},
       {"q"}},
      // Strings the terminal sends, whole or split, up to ST or BEL.
      {"colour reply", 100, false, {Bytes("\x1B]11;rgb:0000/0000/0000\x1B\\a")}, {"a"}},
      {"colour reply split",
       100,
       false,
       {Bytes("\x1B]11;rgb:00"), Wait(30), Bytes("00/0000/0000\x1B"), Wait(30), Bytes("\\a")},
       {"a"}},
      {"reply ended by BEL", 100, false, {Bytes("\x1B]10;rgb:ff/ff/ff\ab")}, {"b"}},
      {"version reply", 100, false, {Bytes("\x1BP>|term(1.0)\x1B\\"), Bytes("c")}, {"c"}},
      {"application command, message, string",
       100,
       false,
       {Bytes("\x1B_Gi=1;OK\x1B\\\x1B^note\x1B\\\x1BXsos\x1B\\d")},
       {"d"}},
      {"string cut by the wait",
       100,
       false,
       {Bytes("\x1B]11;rgb:00"), Wait(500), Bytes("e")},
       {"e"}},
      {"string longer than any reply",
       100,
       false,
       {Bytes("\x1BP1$r" + std::string(5000, 'x')), Bytes(std::string(3000, 'y')),
        Bytes("\x1B\\f")},
       {"f"}},
      {"Alt and ] alone", 100, false, {Bytes("\x1B]"), Wait(100)}, {E(0x1B)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeyDecoder decoder(c.esc_delay_ms, true);
    if (c.answers_due) decoder.ExpectAnswers();
    EXPECT_EQ(Steps(decoder, c.steps), c.keys);
    EXPECT_FALSE(decoder.NextTimeoutMs() && *decoder.NextTimeoutMs() == 0)
        << "nothing is left waiting past its time";
  }
}

// When the decoder next needs the time told: never while it holds nothing (so an idle
// wait blocks with no timeout), else when what it holds must be decided.
TEST(KeyDecoderTest, NextTimeout) {
  KeyDecoder decoder(100, true);
  EXPECT_EQ(decoder.NextTimeoutMs(), std::nullopt);
  decoder.ExpectAnswers();
  EXPECT_EQ(decoder.NextTimeoutMs(), std::nullopt) << "answers due alone need no wake-up";
  Steps(decoder, {Bytes("\x1B")});
  EXPECT_EQ(decoder.NextTimeoutMs(), kAnswerWaitMs) << "a lone ESC while answers are due";
  Steps(decoder, {Wait(30)});
  EXPECT_EQ(decoder.NextTimeoutMs(), kAnswerWaitMs - 30);
  Steps(decoder, {Bytes("[?69;")});
  EXPECT_EQ(decoder.NextTimeoutMs(), kReportWaitMs);
  Steps(decoder, {Bytes("2$y")});
  EXPECT_EQ(decoder.NextTimeoutMs(), std::nullopt);

  KeyDecoder quick(0, true);
  quick.ExpectAnswers();
  Steps(quick, {Wait(kAnswerWaitMs - 10), Bytes("\x1B")});
  EXPECT_EQ(quick.NextTimeoutMs(), 10) << "only up to the time answers may take";
  KeyDecoder typed(0, true);
  typed.ExpectAnswers();
  Steps(typed, {Bytes("q"), Bytes("\x1B")});
  EXPECT_EQ(typed.NextTimeoutMs(), 0) << "a key came first: no answer is coming";
  Steps(quick, {Wait(kAnswerWaitMs), Bytes("\x1B[1")});
  EXPECT_EQ(quick.NextTimeoutMs(), kSequenceWaitMs);
}

// Whether answers may still come: while due, unless a key came before any answer.
TEST(KeyDecoderTest, AnswersMayCome) {
  struct Case {
    std::vector<Step> steps;
    bool may_come;
  };
  const Case cases[] = {
      {{}, true},
      {{Bytes("\x1B[?69;2$y")}, true},
      {{Bytes("\x1B[?69;2$yq")}, true},
      {{Bytes("q")}, false},
      {{Bytes("\x1B[<0;3;4M")}, false},
      {{Bytes("\x1B[?64;1c")}, false},  // all have come
      {{Wait(kAnswerWaitMs)}, false},
  };
  for (const Case& c : cases) {
    KeyDecoder decoder(100, true);
    decoder.ExpectAnswers();
    Steps(decoder, c.steps);
    EXPECT_EQ(decoder.answers_may_come(), c.may_come) << c.steps.size();
  }
}

// Letters U+00A0..U+00FF are Alt keys only where the terminal said it sends Alt as the
// eighth bit; Esc twice in one read is Alt+Esc only where it said it sends Alt as Esc.
TEST(KeyDecoderTest, AltFormFromTheTerminalsAnswer) {
  const std::string alt_esc = E(0x01);
  struct Case {
    const char* answer;  // about the Alt setting, "" for none
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"", {"\x91", "\x82", "\x1B", "\x1B"}},
      {"\x1B[?1036;0$y", {"<mode>", "\x91", "\x82", "\x1B", "\x1B"}},
      {"\x1B[?1036;2$y", {"<mode>", E(0x21), E(0x17), "\x1B", "\x1B"}},
      {"\x1B[?1036;4$y", {"<mode>", E(0x21), E(0x17), "\x1B", "\x1B"}},
      {"\x1B[?1036;1$y", {"<mode>", "\x91", "\x82", alt_esc}},
      {"\x1B[?1036;3$y", {"<mode>", "\x91", "\x82", alt_esc}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.answer)));
    KeyDecoder decoder(100, true);
    std::vector<Step> steps;
    if (*c.answer) steps.push_back(Bytes(c.answer));
    steps.push_back(Bytes("\xC3\xA6\xC3\xA9"));  // æ é
    steps.push_back(Bytes("\x1B\x1B"));
    steps.push_back(Wait(100));
    EXPECT_EQ(Steps(decoder, steps), c.keys);
  }
  // An Alt key sent as Esc and the key shows the eighth bit is not Alt.
  KeyDecoder decoder(100, true);
  EXPECT_EQ(Steps(decoder, {Bytes("\x1B[?1036;2$y"),
                            Bytes("\x1B"
                                  "f"),
                            Bytes("\xC3\xA6")}),
            (std::vector<std::string>{"<mode>", E(0x21), "\x91"}));
}

}  // namespace
}  // namespace varko
