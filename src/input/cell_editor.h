// The cell editor: input mode on one item's cell of a conversion screen, a screen of its
// own over it. The field lives in the screen cells themselves (character 0 marks an empty
// position) and only their characters are touched, never their colours.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/console.h"
#include "input/key_map.h"
#include "input/screen_stack.h"
#include "shared/color_scheme.h"

namespace varko {

// The cell editor's lines of the keys page.
KeySection CellEditorKeySection();

// What the kind of the open category asks of the cell editor.
struct CellRequest {
  int row;                   // the item's screen row
  int cell_col;              // first column of the cell
  int width;                 // the cell's width
  int typing_col;            // where input starts, right of cell_col
  int16_t key;               // the key that opened input mode
  std::string_view allowed;  // the characters the field takes, without regard to case
  // What a field left empty after Enter or Space becomes, asked when the edit ends with
  // the clock's time then.
  std::function<std::string(ClockTime)> empty_value;
  // An operator key starts an operation on the value ("*3" on 12 gives 36), shown by the
  // indicator on the title line; elsewhere the typed text replaces the value.
  bool operations = false;
  // Input mode opened again after the value typed was refused: it starts as Enter does
  // unless the key is a character the field takes, and Esc or Ctrl+C take nothing.
  bool reopened = false;
};

// The field of `length` cells at (row, col), starting from `initial` (placed without a
// check); typed characters must occur in `allowed` (case ignored). Enter ends it with the
// field's text, Esc or Ctrl+C with `initial`.
class LineEdit {
 public:
  LineEdit(Console& console, int row, int col, int length, std::string_view initial,
           std::string_view allowed);
  void PlaceCursor();
  // Takes one key; true when it ended the line.
  bool Take(int16_t key);
  const std::string& text() const { return text_; }
  bool taken() const { return taken_; }      // ended by Enter
  bool refused() const { return refused_; }  // the last key's character was not taken

 private:
  Console& console_;
  int row_;
  int col_;
  int length_;
  std::string initial_;
  std::string_view allowed_;
  int at_;
  bool insert_ = true;
  std::string text_;
  bool taken_ = false;
  bool refused_ = false;
};

// Blanks the cell and edits a line on it, as the opening key says; reads keys alone.
// When it has closed, Finish applies the defaults and the append rule and evaluates the
// result: value_text changes only when the calculator accepts the text; an arithmetic
// error, or 5 for a comma that is not a thousands comma, is raised with value_text as it
// was. Finish returns false, with value_text as it was, when a reopened cell was left with
// Esc or Ctrl+C; true otherwise.
class CellEditor : public InteractiveScreen {
 public:
  CellEditor(Console& console, const ColorScheme& colors, CellRequest request,
             std::string value_text)
      : console_(console),
        colors_(colors),
        request_(std::move(request)),
        base_(std::move(value_text)) {}

  void Start() override;
  void BeginPass() override { line_->PlaceCursor(); }
  bool ReadsMouse() const override { return false; }
  Outcome Handle(const ScreenEvent& event) override;
  bool Finish(std::string& value_text) const;

 private:
  // How the opening key starts the line.
  enum class Opening { kEmpty, kOperator, kCharacter };

  Console& console_;
  const ColorScheme& colors_;
  const CellRequest request_;
  std::string base_;
  Opening opening_ = Opening::kCharacter;
  std::optional<LineEdit> line_;
  std::string text_;  // the line's text as it ended, with the defaults applied
};

// The cell editor on the request's cell, starting from value_text, to run on the stack.
std::unique_ptr<CellEditor> EditCell(Console& console, const ColorScheme& colors,
                                     CellRequest request, std::string value_text);

}  // namespace varko
