#include "input/cell_editor.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "console/run_error.h"
#include "input/calculator.h"
#include "input/characters.h"
#include "input/key_codes.h"
#include "input/key_map.h"
#include "input/number_text.h"
#include "shared/frame.h"
#include "shared/screen_layout.h"
#include "shared/tones.h"

namespace varko {

namespace {

constexpr char kOperators[] = "*+-/^";

// What a key does in the field; the characters the field takes are typed.
enum class EditKey {
  kNone,
  kEnd,  // the line is taken (Enter) or dropped (Esc, Ctrl+C)
  kDeleteBefore,
  kDeleteAt,
  kInsertMode,
  kClear,
  kClearToStart,
  kClearToEnd,
  kLeft,
  kRight,
  kHome,
  kEndOfText,
};

constexpr KeyBinding<EditKey> kEditKeys[] = {
    {kKeyEnter, EditKey::kEnd, "Enter / Esc", "take it / drop it"},
    {kKeyEsc, EditKey::kEnd},
    {kKeyCtrlC, EditKey::kEnd},
    {kKeyBackspace, EditKey::kDeleteBefore, "Backspace, Del", "delete a character"},
    {kKeyDel, EditKey::kDeleteAt},
    {kKeyIns, EditKey::kInsertMode, "Ins / Ctrl+Y", "overwrite / clear"},
    {kKeyCtrlY, EditKey::kClear},
    {kKeyCtrlHome, EditKey::kClearToStart, "Ctrl+Home, End", "delete to start/end"},
    {kKeyCtrlEnd, EditKey::kClearToEnd},
    {kKeyLeft, EditKey::kLeft},
    {kKeyRight, EditKey::kRight},
    {kKeyHome, EditKey::kHome},
    {kKeyEnd, EditKey::kEndOfText},
};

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

// One key of the loop; returns the new cursor position before the clamp. `refused`: the
// field does not take the key's character.
int ApplyKey(Console& console, Field& field, int16_t key, std::string_view allowed, int i,
             bool& insert, bool& refused) {
  int n = field.length();
  if (key >= kKeySpace && key <= 255) {
    uint8_t ch = static_cast<uint8_t>(key);
    if (!IsAllowed(allowed, ch)) {
      PlayRefusedKeyTone(console);
      refused = true;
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
  switch (ActionOfKey(kEditKeys, key, EditKey::kNone)) {
    case EditKey::kDeleteBefore:
      if (i == 1) return i;
      field.PullLeft(i);
      return i - 1;
    case EditKey::kDeleteAt:
      field.PullLeft(i + 1);
      return i;
    case EditKey::kInsertMode:
      insert = !insert;
      return i;
    case EditKey::kLeft:
      return i - 1;
    case EditKey::kRight:
      return i + 1;
    case EditKey::kHome:
      return 1;
    case EditKey::kEndOfText: {
      int last = field.LastUsed();
      int j = last == 0 ? 0 : last + 1;
      return i == j ? n : j;
    }
    case EditKey::kClear:
      field.Clear(1);
      return 1;
    case EditKey::kClearToEnd:
      field.Clear(i);
      return i;
    case EditKey::kClearToStart:
      if (i == 1) return i;
      for (int p = i; p <= n; ++p) field.set(p - i + 1, field.at(p));
      field.Clear(n - i + 2);
      return 1;
    default:
      return i;
  }
}

}  // namespace

KeySection CellEditorKeySection() { return {"Typing a value", NotesOf(kEditKeys)}; }

LineEdit::LineEdit(Console& console, int row, int col, int length, std::string_view initial,
                   std::string_view allowed)
    : console_(console),
      row_(row),
      col_(col),
      length_(length),
      initial_(initial),
      allowed_(allowed) {
  std::string_view start = initial.substr(0, static_cast<size_t>(length));
  console.ClearNumLock();  // the keypad's keys act as editing keys
  Field field(console, row, col, length);
  for (int i = 1; i <= length; ++i)
    field.set(i, i <= static_cast<int>(start.size()) ? static_cast<uint8_t>(start[i - 1]) : 0);
  at_ = static_cast<int>(start.size()) + 1;
}

void LineEdit::PlaceCursor() { Field(console_, row_, col_, length_).PlaceCursor(at_, insert_); }

bool LineEdit::Take(int16_t key) {
  Field field(console_, row_, col_, length_);
  refused_ = false;
  at_ = std::clamp(ApplyKey(console_, field, key, allowed_, at_, insert_, refused_), 1, length_);
  if (ActionOfKey(kEditKeys, key, EditKey::kNone) != EditKey::kEnd) return false;
  console_.HideCursor();
  taken_ = key == kKeyEnter;
  text_ = taken_ ? field.Text() : initial_;
  return true;
}

void CellEditor::Start() {
  const int row = request_.row;
  const int width = request_.width;
  const int length = width - (request_.typing_col - request_.cell_col);
  console_.SetCursor(row, request_.cell_col);
  console_.WriteText(std::string(width, ' '));
  console_.SetCursor(row, request_.typing_col);
  const std::string_view allowed = request_.allowed;

  // A key without a character has nothing to put into the field, so it opens input like
  // Enter; so does, in a reopened cell, a character the field does not take (a click's
  // code 1, a digit beyond the row's base), which would only put the refused text back.
  const int16_t key = request_.key;
  const bool is_character = key >= 0 && key <= 255;
  if (key == kKeyEnter || key == kKeySpace || !is_character ||
      (request_.reopened && !IsAllowed(allowed, static_cast<uint8_t>(key)))) {
    opening_ = Opening::kEmpty;
    base_ = "0";
    line_.emplace(console_, row, request_.typing_col, length, "", allowed);
  } else if (IsOperator(static_cast<char>(key))) {
    opening_ = Opening::kOperator;
    const char op = static_cast<char>(key);
    if (request_.operations) {
      SetColor(console_, colors_, ColorRole::kTitleMark);
      console_.SetCursor(kTitleRow, kMakerFieldCol);
      console_.WriteText(kCalculateIndicator);
    }
    SetColor(console_, colors_, ColorRole::kOperation);
    console_.SetCursor(row, request_.cell_col);
    console_.WriteText(std::string(width, ' '));
    console_.SetCursor(row, request_.typing_col);
    console_.WriteText(std::string(1, op));
    line_.emplace(console_, row, request_.typing_col + 1, length - 1, "", allowed);
  } else {
    line_.emplace(console_, row, request_.typing_col, length,
                  std::string(1, static_cast<char>(key)), allowed);
  }
}

Outcome CellEditor::Handle(const ScreenEvent& event) {
  if (event.key.empty()) return Outcome::Wait();
  if (!line_->Take(KeyCodeOf(event.key))) {
    return line_->refused() ? Outcome::Marked(std::string(kKeyRefusedMark)) : Outcome::Stay();
  }
  text_ = line_->text();
  if (opening_ == Opening::kEmpty && text_.empty()) text_ = request_.empty_value(console_.Now());
  if (opening_ == Opening::kOperator) {
    text_.insert(0, 1, static_cast<char>(request_.key));
    DrawMakerField(console_, colors_, kMakerFieldCol);
  }
  return Outcome::Close();
}

bool CellEditor::Finish(std::string& value_text) const {
  if (request_.reopened && !line_->taken()) return false;

  // Thousands commas are taken out; any other comma makes the text no value.
  const std::optional<std::string> without_commas = WithoutThousandsCommas(text_);
  if (!without_commas) throw RunError(kIllegalFunctionCall);
  const std::string& typed = *without_commas;
  const bool append = request_.operations && (typed.empty() || IsOperator(typed[0]));
  std::string text = append ? OperatedOn(base_, typed) : typed;
  // Evaluated on a copy: after an error the value stays what it was, so the reopened
  // input does not append to an expression that fails again.
  EvaluateExpression(text);
  value_text = text;
  return true;
}

std::unique_ptr<CellEditor> EditCell(Console& console, const ColorScheme& colors,
                                     CellRequest request, std::string value_text) {
  return std::make_unique<CellEditor>(console, colors, std::move(request), std::move(value_text));
}

}  // namespace varko
