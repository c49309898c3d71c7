// The home screen: the 46 category cells in two columns of 23, one highlighted, with
// keys, speed search, mouse picking and the command-line pre-selection.
#pragma once

#include <optional>
#include <string_view>

#include "catalog/unit_catalog.h"
#include "console/console.h"
#include "convert/category_kind.h"
#include "convert/conversion_screen.h"
#include "convert/selection.h"
#include "input/wait_for_key.h"
#include "shared/data_files.h"
#include "shared/settings.h"

namespace varko {

enum class GridExit { kQuit, kOpenViewer, kEndSilently };

// The category that the command word names: first a name that begins with it, else a
// name that contains it; category 1 when neither.
int PreselectCategory(const UnitCatalog& catalog, std::string_view command_tail);

// The category under a grid cell (1..46) for a text cell in columns 1..35, rows 3..25.
int CategoryAtCell(int col, int row);

// The first category after `current` (wrapping to the rows before it) whose name begins
// with `key`, or holds "/" followed by it; `current` when there is none.
int SpeedSearch(const UnitCatalog& catalog, int current, char key);

// What a key or the mouse stands for in the grid.
enum class GridAction {
  kNone,
  kQuit,
  kKeysPage,
  kFindUnit,
  kOpen,             // the highlighted category (Enter, Space, a click on the panel's items)
  kClickViewTables,  // a click on the "View Tables" cell opens the viewer at once
  kPointAt,          // the cell under the pointer (a click, or the click key typed)
  kFirst,
  kEndOfColumn,
  kSecondColumn,
  kLast,
  kUp,
  kDown,
  kOtherColumn,
  kSpeedSearch,
  kReport,
  kNextFormat,
};

// How a pass of the grid ends.
enum class GridStep { kNext, kOpen, kQuit, kOpenViewer };

// The grid over its parts: Handle takes one pass's input, Run passes until the grid is left.
class CategoryGrid {
 public:
  CategoryGrid(Console& console, const UnitCatalog& catalog, const CategoryKinds& kinds,
               const DataFiles& files, Settings& settings, Selection& selection, MouseState& mouse,
               ConversionState& conversion)
      : console_(console),
        catalog_(catalog),
        kinds_(kinds),
        files_(files),
        settings_(settings),
        selection_(selection),
        mouse_(mouse),
        conversion_(conversion) {}

  GridExit Run();
  // The cells, then the preview of a pre-selected category.
  void Draw();
  // One pass's key or mouse, as the grid's key map and mouse map say. The screen it opens
  // (keys page, unit finder) runs to its end; kOpen is for the caller to open, as
  // opening() says.
  GridStep Handle(const ScreenEvent& event);
  // How the last kOpen opens the conversion screen: on the item a click chose, if one did.
  const ScreenOpening& opening() const { return opening_; }

 private:
  int& current() { return selection_.current_category; }
  CategoryView View() const;
  GridAction MouseActionOf(const MouseState& mouse) const;
  void DrawCell(int category, bool highlighted);
  void DrawPreview();
  int ItemCount() const;
  std::optional<ClockTime> PreviewChangesAt();
  void MoveHighlight(GridAction action, const MouseState& mouse);
  void RedrawHome();
  void FindUnit();
  void Open(const ScreenOpening& opening);

  Console& console_;
  const UnitCatalog& catalog_;
  const CategoryKinds& kinds_;
  const DataFiles& files_;
  Settings& settings_;
  Selection& selection_;
  MouseState& mouse_;
  ConversionState& conversion_;
  ScreenOpening opening_;
};

// Draws the grid (and the preview of a pre-selected category) and runs its loop, with the
// conversion screens it opens, until the program ends or the table viewer is to be opened.
GridExit RunCategoryGrid(Console& console, const UnitCatalog& catalog, const CategoryKinds& kinds,
                         const DataFiles& files, Settings& settings, Selection& selection,
                         MouseState& mouse, ConversionState& conversion);

// Esc in the grid: only the title line stays, and the closing line.
void DrawClosingLine(Console& console, const ColorScheme& colors);

}  // namespace varko
