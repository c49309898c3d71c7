#include "grid/category_grid.h"

#include <cctype>
#include <string>

#include "console/cp437.h"
#include "console/run_error.h"
#include "convert/category_panel.h"
#include "convert/conversion_screen.h"
#include "input/keys.h"
#include "input/number_text.h"
#include "input/upper_case.h"

namespace varko {

namespace {

int CellRow(int category) { return (category - 1) % 23 + 3; }
int CellCol(int category) { return (category / 24) * 18 + 1; }

void DrawCell(Console& console, const AppState& state, int category, bool highlighted) {
  const ColorScheme& colors = state.colors;
  if (highlighted) {
    console.SetColor(colors.highlight_text, colors.highlight_background);
  } else if (category < kFirstFileCategory) {
    console.SetColor(colors.normal_text, 0);
  } else {
    console.SetColor(colors.file_category_text, 0);
  }
  console.SetCursor(CellRow(category), CellCol(category));
  console.WriteText(state.catalog.CategoryName(category));
}

bool IsBlankName(const std::string& name) { return name == std::string(kCategoryNameWidth, ' '); }

// Applies a key that moves the highlight.
void MoveHighlight(AppState& state, int16_t code) {
  int& current = state.current_category;
  const int last = state.last_category;
  switch (code) {
    case 1: {
      if (state.mouse.col <= 35 && state.mouse.row >= 3 && state.mouse.row <= 25) {
        int cell = CategoryAtCell(state.mouse.col, state.mouse.row);
        if (cell <= last) current = cell;
      }
      break;
    }
    case kKeyHome:
      current = 1;
      break;
    case kKeyEnd:
      current = last < 23 ? last : 23;
      break;
    case kKeyPgUp:
      current = last < 24 ? 1 : 24;
      break;
    case kKeyPgDn:
      current = last;
      break;
    case kKeyUp:
      current = current == 1 ? last : current - 1;
      break;
    case kKeyDown:
      current = current >= last ? 1 : current + 1;
      break;
    case kKeyLeft:
    case kKeyRight: {
      int other = current > 23 ? current - 23 : current + 23;
      if (other <= last) current = other;
      break;
    }
    default:
      if (code >= 48 && code <= 90)
        current = SpeedSearch(state.catalog, current, static_cast<char>(code));
      break;
  }
}

// Waits for a key or a click; a click is made into a key. Returns false when the click
// was on the "View Tables" cell, which opens the viewer at once.
bool WaitForKey(Console& console, AppState& state, std::string& key) {
  key.clear();
  while (key.empty()) {
    key = UpperCase(console.ReadKey());
    console.ShowPointer();
    console.PollMouse(state.mouse);
    const MouseState& mouse = state.mouse;
    if (mouse.wheel != 0) key = KeyStringOf(WheelKey(mouse.wheel));
    if (mouse.buttons != 1) continue;
    if (mouse.col < 36 && mouse.row > 2) key = "\x01";
    int items = state.catalog.ItemCount(state.current_category);
    if (mouse.row > 2 && mouse.row < items + 3 && mouse.col > 36) key = "\r";
    if (mouse.col < 19 && mouse.row == 3) {
      console.SetColor(15, 0);
      return false;
    }
  }
  return true;
}

// The cells, then the preview of a pre-selected category.
void DrawCategoryGrid(Console& console, AppState& state) {
  for (int category = 1; category <= kLastCategoryRow; ++category)
    DrawCell(console, state, category, false);
  if (state.current_category != 1) {
    state.key_code = 48;  // asks for neither a report nor input
    DrawCategoryPanel(console, state);
  }
}

enum class PassResult { kNext, kOpen, kQuit, kOpenViewer };

PassResult RunGridPass(Console& console, AppState& state) {
  DrawCell(console, state, state.current_category, true);
  std::string key;
  if (!WaitForKey(console, state, key)) {
    console.HidePointer();
    return PassResult::kOpenViewer;
  }
  console.HidePointer();
  int16_t code = KeyCodeOf(key);
  state.key_code = code;
  bool preview = false;
  if (code == 1 || (code >= 48 && code <= 90) || code == kKeyAltP ||
      (code >= kKeyHome && code <= kKeyPgDn)) {
    DrawCell(console, state, state.current_category, false);
    preview = true;
  } else if (code == kKeyAltF) {
    state.format_mode = (state.format_mode + 1) % 3;
    preview = true;
  }
  if (code == kKeyEsc) return PassResult::kQuit;
  if ((code == kKeyEnter || code == kKeySpace) &&
      IsBlankName(state.catalog.CategoryName(state.current_category))) {
    code = 0;
    state.key_code = 0;
  }
  MoveHighlight(state, code);
  console.SetColor(state.colors.normal_text, 0);
  if (preview) DrawCategoryPanel(console, state);
  if (code == kKeyEnter || code == kKeySpace) return PassResult::kOpen;
  return PassResult::kNext;
}

}  // namespace

void PreselectCategory(AppState& state, std::string_view command_tail) {
  state.current_category = 1;
  if (command_tail.empty()) return;
  const std::string word = UpperCase(command_tail);
  for (int row = 2; row <= kLastCategoryRow; ++row) {
    if (UpperCase(state.catalog.CategoryName(row).substr(0, word.size())) == word) {
      state.current_category = row;
      return;
    }
  }
  for (int row = 2; row <= kLastCategoryRow; ++row) {
    if (UpperCase(state.catalog.CategoryName(row)).find(word) != std::string::npos) {
      state.current_category = row;
      return;
    }
  }
}

int CategoryAtCell(int col, int row) { return col <= 17 ? row - 2 : 23 + row - 2; }

int SpeedSearch(const UnitCatalog& catalog, int current, char key) {
  const std::string slash_key = std::string("/") + key;
  auto matches = [&](int row) {
    std::string name = UpperCase(catalog.CategoryName(row));
    return (!name.empty() && name[0] == key) || name.find(slash_key) != std::string::npos;
  };
  for (int row = current + 1; row <= kLastCategoryRow; ++row)
    if (matches(row)) return row;
  if (current != 1) {
    for (int row = 1; row < current; ++row)
      if (matches(row)) return row;
  }
  return current;
}

GridExit RunCategoryGrid(Console& console, AppState& state) {
  // A press on the viewer's first entry brought us here: held on, it must not open the
  // viewer again from the "View Tables" cell under it.
  console.IgnoreHeldButtons();
  bool first = true;
  for (;;) {
    try {
      if (first) {
        first = false;
        DrawCategoryGrid(console, state);
      }
      switch (RunGridPass(console, state)) {
        case PassResult::kNext:
          break;
        case PassResult::kQuit:
          return GridExit::kQuit;
        case PassResult::kOpenViewer:
          return GridExit::kOpenViewer;
        case PassResult::kOpen:
          if (state.current_category == 1) return GridExit::kOpenViewer;
          RunConversionScreen(console, state);
          break;
      }
    } catch (const RunError&) {
      // The arithmetic-error trap of the grid. Drawing a preview or writing a report
      // raises none (a value that cannot be shown is a blank cell) and the conversion
      // screen takes its own, so nothing was typed here that input mode could retry: a
      // tone, and the grid goes on.
      console.PlayTone(200, 5);
      if (state.current_category == 1) return GridExit::kEndSilently;
    }
  }
}

void DrawClosingLine(Console& console) {
  std::string path = console.ProgramPath();
  if (IsValidUtf8(path)) path = Utf8ToCp437(path);
  console.SetTextViewport(2, 25);
  console.SetColor(7, 0);
  console.ClearTextViewport();
  console.SetCursor(3, 1);
  console.WriteLine(" ** " + path + " Terminate !! **");
}

}  // namespace varko
