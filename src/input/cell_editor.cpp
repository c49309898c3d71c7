#include "input/cell_editor.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "console/run_error.h"
#include "input/calculator.h"
#include "input/characters.h"
#include "input/keys.h"
#include "input/number_text.h"
#include "shared/frame.h"
#include "shared/screen_layout.h"
#include "shared/tones.h"

namespace varko {

namespace {

constexpr char kOperators[] = "*+-/^";

// Shown over the maker's field while an operation is typed.
constexpr char kCalculateIndicator[] = "<CALCULATE>";

bool IsAllowed(std::string_view allowed, uint8_t ch) {
  return std::any_of(allowed.begin(), allowed.end(),
                     [ch](char a) { return UpperCase(a) == UpperCase(static_cast<char>(ch)); });
}

bool IsOperator(char ch) { return std::string_view(kOperators).find(ch) != std::string_view::npos; }

// The field as positions 1..length of the screen cells from (row, col).
class Field {
 public:
  Field(Console& console, int row, int col, int length)
      : console_(console), row_(row), col_(col), length_(length) {}

  int length() const { return length_; }
  uint8_t at(int i) const { return console_.ReadCell(row_, col_ + i - 1); }
  void set(int i, uint8_t ch) { console_.WriteCell(row_, col_ + i - 1, ch); }
  void PlaceCursor(int i, bool insert) {
    console_.SetCursor(row_, col_ + i - 1,
                       insert ? CursorShape::kHalfBlock : CursorShape::kUnderline);
  }
  // Positions from..length move one place left over from - 1; the last becomes empty.
  void PullLeft(int from) {
    for (int i = from; i <= length_; ++i) set(i - 1, at(i));
    set(length_, 0);
  }
  void Clear(int from) {
    for (int i = from; i <= length_; ++i) set(i, 0);
  }
  int LastUsed() const {
    for (int i = length_; i >= 1; --i)
      if (at(i) != 0) return i;
    return 0;
  }
  std::string Text() const {
    std::string text;
    for (int i = 1, last = LastUsed(); i <= last; ++i)
      text += static_cast<char>(at(i) == 0 ? ' ' : at(i));
    return text;
  }

 private:
  Console& console_;
  int row_;
  int col_;
  int length_;
};

int16_t WaitForKey(Console& console) {
  std::string key;
  while (key.empty()) key = console.ReadKey();
  return KeyCodeOf(key);
}

// One key of the loop; returns the new cursor position before the clamp.
int ApplyKey(Console& console, Field& field, int16_t key, std::string_view allowed, int i,
             bool& insert) {
  int n = field.length();
  if (key >= kKeySpace && key <= 255) {
    uint8_t ch = static_cast<uint8_t>(key);
    if (!IsAllowed(allowed, ch)) {
      PlayRefusedKeyTone(console);
      return i;
    }
    if (!insert) {
      field.set(i, ch);
      return i + 1;
    }
    if (field.at(n) != 0) return i;  // no room left
    for (int p = n; p > i; --p) field.set(p, field.at(p - 1));
    field.set(i, ch);
    return i + 1;
  }
  switch (key) {
    case kKeyBackspace:
      if (i == 1) return i;
      field.PullLeft(i);
      return i - 1;
    case kKeyDel:
      field.PullLeft(i + 1);
      return i;
    case kKeyIns:
      insert = !insert;
      return i;
    case kKeyLeft:
      return i - 1;
    case kKeyRight:
      return i + 1;
    case kKeyHome:
      return 1;
    case kKeyEnd: {
      int last = field.LastUsed();
      int j = last == 0 ? 0 : last + 1;
      return i == j ? n : j;
    }
    case kKeyCtrlY:
      field.Clear(1);
      return 1;
    case kKeyCtrlEnd:
      field.Clear(i);
      return i;
    case kKeyCtrlHome:
      if (i == 1) return i;
      for (int p = i; p <= n; ++p) field.set(p - i + 1, field.at(p));
      field.Clear(n - i + 2);
      return 1;
    default:
      return i;
  }
}

// What EditLine gives back, and whether Enter (not Esc or Ctrl+C) ended it.
struct LineEnd {
  std::string text;
  bool taken = false;
};

LineEnd RunLine(Console& console, int row, int col, int length, std::string_view initial,
                std::string_view allowed) {
  std::string_view start = initial.substr(0, static_cast<size_t>(length));
  console.ClearNumLock();  // the keypad's keys act as editing keys
  Field field(console, row, col, length);
  for (int i = 1; i <= length; ++i)
    field.set(i, i <= static_cast<int>(start.size()) ? static_cast<uint8_t>(start[i - 1]) : 0);

  int i = static_cast<int>(start.size()) + 1;
  bool insert = true;
  int16_t key = 0;
  do {
    field.PlaceCursor(i, insert);
    key = WaitForKey(console);
    i = std::clamp(ApplyKey(console, field, key, allowed, i, insert), 1, length);
  } while (key != kKeyEnter && key != kKeyEsc && key != kKeyCtrlC);

  console.HideCursor();
  if (key == kKeyEnter) return {field.Text(), true};
  return {std::string(initial), false};
}

}  // namespace

std::string EditLine(Console& console, int row, int col, int length, std::string_view initial,
                     std::string_view allowed) {
  return RunLine(console, row, col, length, initial, allowed).text;
}

bool EditCell(Console& console, const ColorScheme& colors, const CellRequest& request,
              std::string& value_text) {
  const int row = request.row;
  const int width = request.width;
  const int length = width - (request.typing_col - request.cell_col);
  console.SetCursor(row, request.cell_col);
  console.WriteText(std::string(width, ' '));
  console.SetCursor(row, request.typing_col);
  const std::string_view allowed = request.allowed;

  std::string base = value_text;
  LineEnd line;
  // A key without a character has nothing to put into the field, so it opens input like
  // Enter; so does, in a reopened cell, a character the field does not take (a click's
  // code 1, a digit beyond the row's base), which would only put the refused text back.
  const int16_t key = request.key;
  const bool is_character = key >= 0 && key <= 255;
  if (key == kKeyEnter || key == kKeySpace || !is_character ||
      (request.reopened && !IsAllowed(allowed, static_cast<uint8_t>(key)))) {
    base = "0";
    line = RunLine(console, row, request.typing_col, length, "", allowed);
    if (line.text.empty()) line.text = request.empty_value();
  } else if (IsOperator(static_cast<char>(key))) {
    const char op = static_cast<char>(key);
    if (request.operations) {
      SetColor(console, colors, ColorRole::kTitleMark);
      console.SetCursor(kTitleRow, kMakerFieldCol);
      console.WriteText(kCalculateIndicator);
    }
    SetColor(console, colors, ColorRole::kOperation);
    console.SetCursor(row, request.cell_col);
    console.WriteText(std::string(width, ' '));
    console.SetCursor(row, request.typing_col);
    console.WriteText(std::string(1, op));
    line = RunLine(console, row, request.typing_col + 1, length - 1, "", allowed);
    line.text.insert(0, 1, op);
    DrawMakerField(console, colors, kMakerFieldCol);
  } else {
    line = RunLine(console, row, request.typing_col, length, std::string(1, static_cast<char>(key)),
                   allowed);
  }
  if (request.reopened && !line.taken) return false;

  // Thousands commas are taken out; any other comma makes the text no value.
  const std::optional<std::string> without_commas = WithoutThousandsCommas(line.text);
  if (!without_commas) throw RunError(kIllegalFunctionCall);
  const std::string& typed = *without_commas;
  const bool append = request.operations && (typed.empty() || IsOperator(typed[0]));
  std::string text = append ? OperatedOn(base, typed) : typed;
  // Evaluated on a copy: after an error the value stays what it was, so the reopened
  // input does not append to an expression that fails again.
  EvaluateExpression(text);
  value_text = text;
  return true;
}

}  // namespace varko
