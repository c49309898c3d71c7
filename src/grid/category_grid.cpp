#include "grid/category_grid.h"

#include <string>

#include "console/cp437.h"
#include "console/run_error.h"
#include "convert/category_panel.h"
#include "convert/conversion_screen.h"
#include "convert/unit_report.h"
#include "input/keys.h"
#include "input/number_text.h"
#include "input/upper_case.h"

namespace varko {

namespace {

int CellRow(int category) { return (category - 1) % 23 + 3; }
int CellCol(int category) { return (category / 24) * 18 + 1; }

bool IsBlankName(const std::string& name) { return name == std::string(kCategoryNameWidth, ' '); }

enum class PassResult { kNext, kOpen, kQuit, kOpenViewer };

class Grid {
 public:
  Grid(Console& console, const UnitCatalog& catalog, const CategoryKinds& kinds,
       const DataFiles& files, Settings& settings, Selection& selection,
       ConversionState& conversion)
      : console_(console),
        catalog_(catalog),
        kinds_(kinds),
        files_(files),
        settings_(settings),
        selection_(selection),
        conversion_(conversion) {}

  GridExit Run() {
    // A press on the viewer's first entry brought us here: held on, it must not open the
    // viewer again from the "View Tables" cell under it.
    console_.IgnoreHeldButtons();
    bool first = true;
    for (;;) {
      try {
        if (first) {
          first = false;
          DrawCategoryGrid();
        }
        switch (RunPass()) {
          case PassResult::kNext:
            break;
          case PassResult::kQuit:
            return GridExit::kQuit;
          case PassResult::kOpenViewer:
            return GridExit::kOpenViewer;
          case PassResult::kOpen:
            if (current() == kViewTablesRow) return GridExit::kOpenViewer;
            Open();
            break;
        }
      } catch (const RunError&) {
        // The arithmetic-error trap of the grid. Drawing a preview or writing a report
        // raises none (a value that cannot be shown is a blank cell) and the conversion
        // screen takes its own, so nothing was typed here that input mode could retry: a
        // tone, and the grid goes on.
        console_.PlayTone(200, 5);
        if (current() == kViewTablesRow) return GridExit::kEndSilently;
      }
    }
  }

 private:
  int& current() { return selection_.current_category; }
  CategoryView View() const { return {catalog_, selection_.current_category, settings_}; }

  void DrawCell(int category, bool highlighted) {
    const ColorScheme& colors = settings_.colors;
    if (highlighted) {
      console_.SetColor(colors.highlight_text, colors.highlight_background);
    } else if (category < kFirstFileCategory) {
      console_.SetColor(colors.normal_text, 0);
    } else {
      console_.SetColor(colors.file_category_text, 0);
    }
    console_.SetCursor(CellRow(category), CellCol(category));
    console_.WriteText(catalog_.CategoryName(category));
  }

  void DrawPreview() { DrawCategoryPanel(console_, kinds_.Of(current()), View()); }

  // The cells, then the preview of a pre-selected category.
  void DrawCategoryGrid() {
    for (int category = 1; category <= kLastCategoryRow; ++category) DrawCell(category, false);
    if (current() != kViewTablesRow) DrawPreview();
  }

  int ItemCount() const {
    const CategoryKind* kind = kinds_.Of(selection_.current_category);
    return kind == nullptr ? 0 : kind->ItemCount(View());
  }

  // Waits for a key or a click; a click is made into a key. Returns false when the click
  // was on the "View Tables" cell, which opens the viewer at once.
  bool WaitForKey(std::string& key) {
    key.clear();
    while (key.empty()) {
      key = UpperCase(console_.ReadKey());
      console_.PollMouse(selection_.mouse);
      const MouseState& mouse = selection_.mouse;
      if (mouse.wheel != 0) key = KeyStringOf(WheelKey(mouse.wheel));
      if (mouse.buttons != 1) continue;
      if (mouse.col < 36 && mouse.row > 2) key = "\x01";
      const int items = ItemCount();
      if (mouse.row > 2 && mouse.row < items + 3 && mouse.col > 36) key = "\r";
      if (mouse.col < 19 && mouse.row == 3) {
        console_.SetColor(15, 0);
        return false;
      }
    }
    return true;
  }

  // Applies a key that moves the highlight.
  void MoveHighlight(int16_t code) {
    int& c = current();
    const int last = catalog_.last_category;
    const MouseState& mouse = selection_.mouse;
    switch (code) {
      case 1: {
        if (mouse.col <= 35 && mouse.row >= 3 && mouse.row <= 25) {
          int cell = CategoryAtCell(mouse.col, mouse.row);
          if (cell <= last) c = cell;
        }
        break;
      }
      case kKeyHome:
        c = 1;
        break;
      case kKeyEnd:
        c = last < 23 ? last : 23;
        break;
      case kKeyPgUp:
        c = last < 24 ? 1 : 24;
        break;
      case kKeyPgDn:
        c = last;
        break;
      case kKeyUp:
        c = c == 1 ? last : c - 1;
        break;
      case kKeyDown:
        c = c >= last ? 1 : c + 1;
        break;
      case kKeyLeft:
      case kKeyRight: {
        int other = c > 23 ? c - 23 : c + 23;
        if (other <= last) c = other;
        break;
      }
      default:
        if (code >= 48 && code <= 90) c = SpeedSearch(catalog_, c, static_cast<char>(code));
        break;
    }
  }

  PassResult RunPass() {
    DrawCell(current(), true);
    std::string key;
    if (!WaitForKey(key)) return PassResult::kOpenViewer;
    int16_t code = KeyCodeOf(key);
    bool preview = false;
    if (code == 1 || (code >= 48 && code <= 90) || code == kKeyAltP ||
        (code >= kKeyHome && code <= kKeyPgDn)) {
      DrawCell(current(), false);
      preview = true;
    } else if (code == kKeyAltF) {
      settings_.format = NextFormat(settings_.format);
      preview = true;
    }
    if (code == kKeyEsc) return PassResult::kQuit;
    if ((code == kKeyEnter || code == kKeySpace) && IsBlankName(catalog_.CategoryName(current())))
      code = 0;
    MoveHighlight(code);
    console_.SetColor(settings_.colors.normal_text, 0);
    if (preview) {
      DrawPreview();
      if (code == kKeyAltP && current() >= kFirstFileCategory)
        WriteUnitReport(console_, files_.ReportFile(), catalog_, current());
    }
    if (code == kKeyEnter || code == kKeySpace) return PassResult::kOpen;
    return PassResult::kNext;
  }

  void Open() {
    CategoryKind* kind = kinds_.Of(current());
    if (kind == nullptr) return;
    if (RunConversionScreen(console_, *kind, catalog_, settings_, selection_, conversion_) ==
        ConversionExit::kToViewTablesCell) {
      // The open category's cell loses its highlight and "View Tables" becomes current.
      DrawCell(current(), false);
      current() = kViewTablesRow;
    }
  }

  Console& console_;
  const UnitCatalog& catalog_;
  const CategoryKinds& kinds_;
  const DataFiles& files_;
  Settings& settings_;
  Selection& selection_;
  ConversionState& conversion_;
};

}  // namespace

int PreselectCategory(const UnitCatalog& catalog, std::string_view command_tail) {
  if (command_tail.empty()) return kViewTablesRow;
  const std::string word = UpperCase(command_tail);
  for (int row = 2; row <= kLastCategoryRow; ++row) {
    if (UpperCase(catalog.CategoryName(row).substr(0, word.size())) == word) return row;
  }
  for (int row = 2; row <= kLastCategoryRow; ++row) {
    if (UpperCase(catalog.CategoryName(row)).find(word) != std::string::npos) return row;
  }
  return kViewTablesRow;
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

GridExit RunCategoryGrid(Console& console, const UnitCatalog& catalog, const CategoryKinds& kinds,
                         const DataFiles& files, Settings& settings, Selection& selection,
                         ConversionState& conversion) {
  return Grid(console, catalog, kinds, files, settings, selection, conversion).Run();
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
