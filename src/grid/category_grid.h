// The home screen: the category cells, a page of 46 in two columns of 23 at a time, one
// highlighted, with keys, speed search, mouse picking and the command-line pre-selection.
#pragma once

#include <optional>
#include <string_view>

#include "catalog/unit_catalog.h"
#include "console/console.h"
#include "convert/category_kind.h"
#include "convert/conversion_screen.h"
#include "convert/selection.h"
#include "grid/unit_finder.h"
#include "input/key_map.h"
#include "input/screen_stack.h"
#include "shared/data_files.h"
#include "shared/settings.h"

namespace varko {

// kOpenTableRow: the viewer is to open at the table row the unit finder closed on.
enum class GridExit { kQuit, kOpenViewer, kOpenTableRow, kEndSilently };

// The category that the command word names: first a name that begins with it, else a
// name that contains it; category 1 when neither.
int PreselectCategory(const UnitCatalog& catalog, std::string_view command_tail);

// The place on a page of the grid (1..46) under a text cell in columns 1..35, rows 3..25.
int CategoryAtCell(int col, int row);

// The first category after `current` (wrapping to the rows before it) whose name begins
// with `key`, or holds "/" followed by it; `current` when there is none.
int SpeedSearch(const UnitCatalog& catalog, int current, char key);

// The grid's lines of the keys page.
KeySection GridKeySection();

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
  kLeft,
  kRight,
  kSpeedSearch,
  kReport,
  kNextFormat,
};

// The grid over its parts, the bottom of its stack of screens: it opens the conversion
// screens, the unit finder and the keys page over itself, and closes when the program ends
// or the table viewer is to be opened, as exit() says.
class CategoryGrid : public InteractiveScreen {
 public:
  CategoryGrid(Console& console, const UnitCatalog& catalog, const CategoryKinds& kinds,
               const DataFiles& files, Settings& settings, Selection& selection,
               ConversionState& conversion, FinderTableRows& table_rows)
      : console_(console),
        catalog_(catalog),
        kinds_(kinds),
        files_(files),
        settings_(settings),
        selection_(selection),
        conversion_(conversion),
        table_rows_(table_rows) {}

  // The cells, then the preview of a pre-selected category.
  void Start() override { Draw(); }
  void Draw();
  // The highlight on the current cell.
  void BeginPass() override { DrawCell(current(), true); }
  // When the preview changes by itself (world time's clock).
  std::optional<ClockTime> WakeAt() override;
  // One pass's key or mouse, as the grid's key map and mouse map say: a conversion screen
  // opens as opening() says, on the item a click chose, if one did.
  Outcome Handle(const ScreenEvent& event) override;
  Outcome Resume(InteractiveScreen& closed) override;
  // The page shown, "(1/2)", while the categories fill more than one.
  std::optional<std::string> Position() const override;
  // The arithmetic-error trap of the grid and of the screens it opens.
  std::optional<Outcome> Trap(const RunError& error) override;
  const ScreenOpening& opening() const { return opening_; }
  GridExit exit() const { return exit_; }

 private:
  int& current() { return selection_.current_category; }
  CategoryView View() const;
  GridAction MouseActionOf(const MouseEvent& mouse) const;
  void DrawCell(int category, bool highlighted);
  void DrawPage();
  void FollowHighlight();
  void DrawPreview();
  int ItemCount() const;
  void MoveHighlight(GridAction action, const MouseEvent& mouse);
  void RedrawHome();
  Outcome Open(const ScreenOpening& opening);

  Console& console_;
  const UnitCatalog& catalog_;
  const CategoryKinds& kinds_;
  const DataFiles& files_;
  Settings& settings_;
  Selection& selection_;
  ConversionState& conversion_;
  FinderTableRows& table_rows_;
  ScreenOpening opening_;
  GridExit exit_ = GridExit::kQuit;
  int page_ = 1;  // the page of cells drawn
};

// Draws the grid (and the preview of a pre-selected category) and runs it, with the
// screens it opens (F1 opens `keys_page`), until the program ends or the table viewer is to
// be opened (at `table_rows.chosen`, for kOpenTableRow).
GridExit RunCategoryGrid(Console& console, const UnitCatalog& catalog, const CategoryKinds& kinds,
                         const DataFiles& files, Settings& settings, Selection& selection,
                         MouseState& mouse, ConversionState& conversion,
                         FinderTableRows& table_rows, const KeysPageMaker& keys_page);

// Esc in the grid: only the title line stays, and the closing line.
void DrawClosingLine(Console& console, const ColorScheme& colors);

}  // namespace varko
