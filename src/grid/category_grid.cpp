#include "grid/category_grid.h"

#include <optional>
#include <string>

#include "console/cp437.h"
#include "console/run_error.h"
#include "convert/category_panel.h"
#include "convert/conversion_screen.h"
#include "convert/unit_index.h"
#include "convert/unit_report.h"
#include "grid/keys_page.h"
#include "grid/unit_finder.h"
#include "input/characters.h"
#include "input/keys.h"
#include "input/number_text.h"
#include "input/speed_search.h"
#include "input/wait_for_key.h"
#include "shared/color_scheme.h"
#include "shared/frame.h"
#include "shared/screen_layout.h"
#include "shared/tones.h"

namespace varko {

namespace {

// The first column holds categories 1..23, the second 24..46.
constexpr int kLastOfFirstColumn = kGridCellsPerColumn;
constexpr int kFirstOfSecondColumn = kGridCellsPerColumn + 1;
// The closing line on row 3 when the program ends: the program's path between these.
constexpr std::string_view kClosingLineStart = " ** ";
constexpr std::string_view kClosingLineEnd = " Terminate !! **";

int CellRow(int category) { return (category - 1) % kGridCellsPerColumn + kFirstPaneRow; }
int CellCol(int category) { return (category - 1) / kGridCellsPerColumn * kGridColumnPitch + 1; }

// The keys the speed search takes, the digits, ":" to "@" and the letters, upper-cased.
bool IsSearchKey(int16_t code) { return code >= '0' && code <= 'Z'; }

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
        PlayErrorTone(console_);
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
    } else if (!catalog_.IsFileCategory(category)) {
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

  // When the preview changes by itself (world time's clock).
  std::optional<ClockTime> PreviewChangesAt() {
    const CategoryKind* kind = kinds_.Of(selection_.current_category);
    if (kind == nullptr) return std::nullopt;
    return kind->PreviewChangesAt(console_.Now());
  }

  // Waits for a key or a click, upper-cased: a click on a cell is made into the click
  // key, one on an item of the panel into Enter. Nothing when the click was on the "View
  // Tables" cell, which opens the viewer at once. A preview that changes by itself is
  // drawn again meanwhile.
  std::optional<std::string> WaitForKeyOrClick() {
    std::optional<std::string> key;
    while ((key = WaitUntilPreviewChanges()) && key->empty()) DrawPreview();
    if (key) key = UpperCase(*key);
    return key;
  }

  std::optional<std::string> WaitUntilPreviewChanges() {
    return WaitForKey(
        console_, selection_.mouse,
        [this](const MouseState& mouse) {
          std::optional<std::string> made = WheelKeyOf(mouse);
          if (mouse.buttons != kLeftButton) return made;
          if (mouse.col < kDividerCol && mouse.row >= kFirstPaneRow) made = KeyStringOf(kKeyClick);
          if (mouse.row >= kFirstPaneRow && ItemAtRow(mouse.row) <= ItemCount() &&
              mouse.col > kDividerCol) {
            made = KeyStringOf(kKeyEnter);
          }
          if (OnViewTablesCell(mouse.col, mouse.row)) {
            SetFixedColor(console_, kLabelColor);
            made.reset();
          }
          return made;
        },
        PreviewChangesAt());
  }

  // Applies a key that moves the highlight.
  void MoveHighlight(int16_t code) {
    int& c = current();
    const int last = catalog_.last_category;
    const MouseState& mouse = selection_.mouse;
    switch (code) {
      case kKeyClick: {
        if (mouse.col < kDividerCol && mouse.row >= kFirstPaneRow && mouse.row <= kRows) {
          int cell = CategoryAtCell(mouse.col, mouse.row);
          if (cell <= last) c = cell;
        }
        break;
      }
      case kKeyHome:
        c = kViewTablesRow;
        break;
      case kKeyEnd:
        c = last < kLastOfFirstColumn ? last : kLastOfFirstColumn;
        break;
      case kKeyPgUp:
        c = last < kFirstOfSecondColumn ? kViewTablesRow : kFirstOfSecondColumn;
        break;
      case kKeyPgDn:
        c = last;
        break;
      case kKeyUp:
        c = c == kViewTablesRow ? last : c - 1;
        break;
      case kKeyDown:
        c = c >= last ? kViewTablesRow : c + 1;
        break;
      case kKeyLeft:
      case kKeyRight: {
        int other = c > kLastOfFirstColumn ? c - kGridCellsPerColumn : c + kGridCellsPerColumn;
        if (other <= last) c = other;
        break;
      }
      default:
        if (IsSearchKey(code)) c = SpeedSearch(catalog_, c, static_cast<char>(code));
        break;
    }
  }

  PassResult RunPass() {
    DrawCell(current(), true);
    const std::optional<std::string> key = WaitForKeyOrClick();
    if (!key) return PassResult::kOpenViewer;
    int16_t code = KeyCodeOf(*key);
    bool preview = false;
    // Home through PgDn holds the arrow keys too.
    if (code == kKeyClick || IsSearchKey(code) || code == kKeyAltP ||
        (code >= kKeyHome && code <= kKeyPgDn)) {
      DrawCell(current(), false);
      preview = true;
    } else if (code == kKeyAltF) {
      settings_.format = NextFormat(settings_.format);
      preview = true;
    }
    if (code == kKeyEsc) return PassResult::kQuit;
    if (code == kKeyF1) {
      RunKeysPage(console_, settings_.colors, selection_.mouse);
      console_.IgnoreHeldButtons();  // a button still held does not act on the grid
      RedrawHome();
      return PassResult::kNext;
    }
    if (code == kKeySlash) {
      FindUnit();
      return PassResult::kNext;
    }
    if ((code == kKeyEnter || code == kKeySpace) && IsBlankName(catalog_.CategoryName(current())))
      code = 0;
    MoveHighlight(code);
    console_.SetColor(settings_.colors.normal_text, 0);
    if (preview) {
      DrawPreview();
      if (code == kKeyAltP && catalog_.IsFileCategory(current()))
        WriteUnitReport(console_, files_.ReportFile(), catalog_, current());
    }
    if (code == kKeyEnter || code == kKeySpace) return PassResult::kOpen;
    return PassResult::kNext;
  }

  // The home screen again after a page of its own.
  void RedrawHome() {
    DrawFrame(console_, settings_.colors, TitleLine(kHomeScreenName), kDividerCol);
    DrawCategoryGrid();
  }

  // The unit finder: the unit chosen opens its category with that unit selected.
  void FindUnit() {
    const std::optional<UnitEntry> unit = RunUnitFinder(
        console_, settings_.colors, catalog_, EveryUnit(catalog_, kinds_), selection_.mouse);
    // The click that chose a unit is none on the grid or on the panel.
    selection_.mouse.buttons = 0;
    console_.IgnoreHeldButtons();
    if (unit) current() = unit->category;
    RedrawHome();
    if (!unit) return;
    DrawCell(current(), true);
    Open(unit->item);
  }

  void Open(int first_item = 0) {
    CategoryKind* kind = kinds_.Of(current());
    if (kind == nullptr) return;
    if (RunConversionScreen(console_, *kind, catalog_, settings_, selection_, conversion_,
                            first_item) == ConversionExit::kToViewTablesCell) {
      // The open category's cell loses its highlight and "View Tables" becomes current.
      DrawCell(current(), false);
      current() = kViewTablesRow;
    }
    // A button still held (or let go outside the window, so never released) does not
    // open a category again.
    console_.IgnoreHeldButtons();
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
  // "View Tables" is never pre-selected.
  for (int row = kViewTablesRow + 1; row <= kLastCategoryRow; ++row) {
    if (UpperCase(catalog.CategoryName(row).substr(0, word.size())) == word) return row;
  }
  for (int row = kViewTablesRow + 1; row <= kLastCategoryRow; ++row) {
    if (UpperCase(catalog.CategoryName(row)).find(word) != std::string::npos) return row;
  }
  return kViewTablesRow;
}

int CategoryAtCell(int col, int row) {
  const int cell = row - kFirstPaneRow + 1;
  return col < kGridColumnPitch ? cell : kGridCellsPerColumn + cell;
}

int SpeedSearch(const UnitCatalog& catalog, int current, char key) {
  return SpeedSearch(current, kLastCategoryRow, key,
                     [&catalog](int row) { return std::string_view(catalog.CategoryName(row)); });
}

GridExit RunCategoryGrid(Console& console, const UnitCatalog& catalog, const CategoryKinds& kinds,
                         const DataFiles& files, Settings& settings, Selection& selection,
                         ConversionState& conversion) {
  return Grid(console, catalog, kinds, files, settings, selection, conversion).Run();
}

void DrawClosingLine(Console& console) {
  std::string path = console.ProgramPath();
  if (IsValidUtf8(path)) path = Utf8ToCp437(path);
  console.SetTextViewport(kTitleRow + 1, kRows);
  SetFixedColor(console, kGroundColor);
  console.ClearTextViewport();
  console.SetCursor(kFirstPaneRow, 1);
  console.WriteLine(std::string(kClosingLineStart) + path + std::string(kClosingLineEnd));
}

}  // namespace varko
