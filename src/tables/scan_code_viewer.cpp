#include "tables/scan_code_viewer.h"

#include <cstdint>
#include <string>

#include "input/characters.h"
#include "input/digits_in_base.h"
#include "input/key_codes.h"
#include "input/key_map.h"
#include "input/number_text.h"
#include "shared/color_scheme.h"

namespace varko {

namespace {

// Every key shows its codes; Esc closes the viewer after it has shown its own.
enum class ScanKey { kShow, kClose };
constexpr KeyBinding<ScanKey> kScanCodeKeys[] = {
    {kKeyEsc, ScanKey::kClose, "Any key / Esc", "its codes / back"},
};

constexpr char kHeading[] = "                 Scan Code Viewer                 ";
constexpr char kPrompt[] = " Scan Code Viewer : Press Any Key Combinations";
constexpr char kPromptDots[] = "... ";
constexpr char kNoAscii[] = " N/A ";
constexpr int kHeadingRow = 4;
constexpr int kHeadingColumn = 28;
constexpr int kLabelColumn = 31;
constexpr int kValueColumn = 66;
constexpr int kFlagsColumn = 67;
constexpr int kAsciiRow = 7;
constexpr int kScanRow = 9;
constexpr int kCodeRow = 11;
constexpr int kUpperCodeRow = 14;
constexpr int kFlags1Row = 16;
constexpr int kFlags2Row = 17;
constexpr int kLeaveRow = 20;  // how the viewer is left

struct Label {
  int row;
  const char* text;
};
constexpr Label kLabels[] = {
    {kAsciiRow, "* ASCII CODE NUMBER              ="},
    {kScanRow, "* SCAN CODE NUMBER               ="},
    {kCodeRow, "* CVI(INKEY$+CHR$(0))            ="},
    {12, "  CVI(LCASE$(INKEY$)+CHR$(0))     "},
    {kUpperCodeRow, "* CVI(UCASE$(INKEY$)+CHR$(0))    ="},
    {kFlags1Row, "* Keyboard Flags 1: PEEK(&H417)  ="},
    {kFlags2Row, "* Keyboard Flags 2: PEEK(&H418)  ="},
    {kLeaveRow, "  F1 shows its codes too; Esc also leaves"},
};

// A number written straight to the screen: its short form and one blank.
std::string Printed(int value) { return FormatShort(static_cast<int16_t>(value)) + " "; }

// Pads to eight digits, so 5 becomes 00000101. A byte never has more than eight, which keeps the
// subtraction from wrapping.
std::string Bits(uint8_t byte) {
  std::string digits = DigitsInBase(byte, 2);
  return std::string(8 - digits.size(), '0') + digits;
}

// Text stops at column 80: a value with its trailing blanks must not run on into the
// next row, where it would blank the menu's first column.
void WriteAt(Console& console, int row, int col, const std::string& text) {
  console.SetCursor(row, col);
  // From column 66 there is room for 15 characters: " 18432" with its ten trailing blanks makes 16
  // and loses the last.
  console.WriteText(text.substr(0, static_cast<size_t>(kCols - col + 1)));
}

void WriteHeading(Console& console, const ColorScheme& colors) {
  SetColor(console, colors, ColorRole::kBanner);
  WriteAt(console, kHeadingRow, kHeadingColumn, kHeading);
}

void WriteFlags(Console& console, const ColorScheme& colors) {
  KeyboardFlags flags = console.ReadKeyboardFlags();
  SetColor(console, colors, ColorRole::kKeyboardFlags);
  WriteAt(console, kFlags1Row, kFlagsColumn, Bits(flags.flags1));
  WriteAt(console, kFlags2Row, kFlagsColumn, Bits(flags.flags2));
}

}  // namespace

KeySection ScanCodeKeySection() { return {"Scan code viewer", NotesOf(kScanCodeKeys)}; }

void DrawScanCodeLabels(Console& console, const ColorScheme& colors) {
  WriteHeading(console, colors);
  SetColor(console, colors, ColorRole::kLabel);
  for (const Label& label : kLabels) WriteAt(console, label.row, kLabelColumn, label.text);
}

void ScanCodeViewer::Start() {
  SetColor(console_, colors_, ColorRole::kBanner);
  WriteAt(console_, kHeadingRow, kHeadingColumn, kPrompt);
  SetColor(console_, colors_, ColorRole::kWaitingDots);
  console_.WriteText(kPromptDots);
  // Ctrl+Z is a key to show here, not the request to suspend the program.
  console_.SetCtrlZSuspends(false);
}

Outcome ScanCodeViewer::Handle(const ScreenEvent& event) {
  // Shift states give no key string, so the status bytes are shown on every pass.
  WriteFlags(console_, colors_);
  const std::string& key = event.key;
  if (key.empty()) return Outcome::Wait();
  SetColor(console_, colors_, ColorRole::kNormalText);
  const int first = static_cast<uint8_t>(key.front());
  const int last = static_cast<uint8_t>(key.back());
  WriteAt(console_, kAsciiRow, kValueColumn, first != 0 ? Printed(first) + "    " : kNoAscii);
  WriteAt(console_, kScanRow, kValueColumn,
          Printed(first) + (last != first ? ":" + Printed(last) : std::string(10, ' ')));
  WriteAt(console_, kCodeRow, kValueColumn, Printed(KeyCodeOf(key)) + std::string(9, ' '));
  WriteAt(console_, kUpperCodeRow, kValueColumn,
          Printed(KeyCodeOf(UpperCase(key))) + std::string(9, ' '));
  if (ActionOfKey(kScanCodeKeys, KeyCodeOf(key), ScanKey::kShow) != ScanKey::kClose) {
    return Outcome::Stay();
  }
  WriteHeading(console_, colors_);
  return Outcome::Close();
}

std::unique_ptr<ScanCodeViewer> RunScanCodeViewer(Console& console, const ColorScheme& colors) {
  return std::make_unique<ScanCodeViewer>(console, colors);
}

}  // namespace varko
