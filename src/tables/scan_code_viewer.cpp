#include "tables/scan_code_viewer.h"

#include <cstdint>
#include <string>

#include "input/characters.h"
#include "input/digits_in_base.h"
#include "input/keys.h"
#include "input/number_text.h"
#include "shared/color_scheme.h"

namespace varko {

namespace {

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
};

// A number written straight to the screen: its short form and one blank.
std::string Printed(int value) { return FormatShort(static_cast<int16_t>(value)) + " "; }

std::string Bits(uint8_t byte) {
  std::string digits = DigitsInBase(byte, 2);
  return std::string(8 - digits.size(), '0') + digits;
}

// Text stops at column 80: a value with its trailing blanks must not run on into the
// next row, where it would blank the menu's first column.
void WriteAt(Console& console, int row, int col, const std::string& text) {
  console.SetCursor(row, col);
  console.WriteText(text.substr(0, static_cast<size_t>(kCols - col + 1)));
}

// Ctrl+Z is a key to show here, not the request to suspend the program.
class CtrlZAsKey {
 public:
  explicit CtrlZAsKey(Console& console) : console_(console) { console_.SetCtrlZSuspends(false); }
  ~CtrlZAsKey() { console_.SetCtrlZSuspends(true); }
  CtrlZAsKey(const CtrlZAsKey&) = delete;
  CtrlZAsKey& operator=(const CtrlZAsKey&) = delete;

 private:
  Console& console_;
};

void WriteHeading(Console& console, const ColorScheme& colors) {
  SetColor(console, colors, ColorRole::kBanner);
  WriteAt(console, kHeadingRow, kHeadingColumn, kHeading);
}

// Shift states give no key string, so the status bytes are shown on every pass.
std::string WaitForKeyShowingFlags(Console& console, const ColorScheme& colors) {
  std::string key;
  do {
    key = console.ReadKey();
    KeyboardFlags flags = console.ReadKeyboardFlags();
    SetColor(console, colors, ColorRole::kKeyboardFlags);
    WriteAt(console, kFlags1Row, kFlagsColumn, Bits(flags.flags1));
    WriteAt(console, kFlags2Row, kFlagsColumn, Bits(flags.flags2));
  } while (key.empty());
  return key;
}

}  // namespace

void DrawScanCodeLabels(Console& console, const ColorScheme& colors) {
  WriteHeading(console, colors);
  SetColor(console, colors, ColorRole::kLabel);
  for (const Label& label : kLabels) WriteAt(console, label.row, kLabelColumn, label.text);
}

void RunScanCodeViewer(Console& console, const ColorScheme& colors) {
  SetColor(console, colors, ColorRole::kBanner);
  WriteAt(console, kHeadingRow, kHeadingColumn, kPrompt);
  SetColor(console, colors, ColorRole::kWaitingDots);
  console.WriteText(kPromptDots);

  CtrlZAsKey ctrl_z_as_key(console);
  int first = 0;
  while (first != kKeyEsc) {
    std::string key = WaitForKeyShowingFlags(console, colors);
    SetColor(console, colors, ColorRole::kNormalText);
    first = static_cast<uint8_t>(key.front());
    int last = static_cast<uint8_t>(key.back());
    WriteAt(console, kAsciiRow, kValueColumn, first != 0 ? Printed(first) + "    " : kNoAscii);
    WriteAt(console, kScanRow, kValueColumn,
            Printed(first) + (last != first ? ":" + Printed(last) : std::string(10, ' ')));
    WriteAt(console, kCodeRow, kValueColumn, Printed(KeyCodeOf(key)) + std::string(9, ' '));
    WriteAt(console, kUpperCodeRow, kValueColumn,
            Printed(KeyCodeOf(UpperCase(key))) + std::string(9, ' '));
  }
  WriteHeading(console, colors);
}

}  // namespace varko
