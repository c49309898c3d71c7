// What a category row holds on the conversion screen: the frame (selection, mouse, input
// mode, leaving) is common; a kind draws the preview and the values, names its start keys
// and the cell editor's parameters, and converts after input.
#pragma once

#include <cstdint>
#include <string>

#include "app/app_state.h"
#include "console/console.h"
#include "input/cell_editor.h"

namespace varko {

class CategoryKind {
 public:
  virtual ~CategoryKind() = default;

  // The items of the preview (the frame blanks the panel first and adds the letters).
  virtual void DrawPreview(Console& console, AppState& state) = 0;
  // Called on entering the screen, after the frame has reset the selection.
  virtual void Enter(Console&, AppState&) {}
  // The value column at the start of every pass.
  virtual void RedrawValues(Console& console, AppState& state) = 0;
  virtual bool IsStartKey(const AppState& state, int16_t code) const = 0;
  // The cell editor's parameters for input mode on the selected row.
  virtual CellRequest InputRequest(Console& console, const AppState& state, int16_t key) const = 0;
  // The text the cell editor edits.
  virtual std::string& InputValue(AppState& state) const { return state.input_text; }
  // Before the cell editor opens (the highlight colours are already set).
  virtual void BeforeInput(AppState&) {}
  // After the cell editor has returned.
  virtual void AfterInput(Console& console, AppState& state) = 0;
  // A navigation key, or an item chosen by letter or mouse (key 1).
  virtual void OnNavigation(Console&, AppState&) {}
  // False when the selected item cannot take a value (a unit whose factor is 0).
  virtual bool AcceptsInput(const AppState&) const { return true; }
  // Letters select items, except where a kind takes them as digits.
  virtual bool LettersSelect(const AppState&) const { return true; }
};

// The kind of a category row; none for row 1, which opens the table viewer.
CategoryKind* KindOf(int category);

}  // namespace varko
