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
#include "input/key_map.h"
#include "input/keys.h"
#include "input/list_step.h"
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

// The grid's key map; the keys not in it that the speed search takes search.
constexpr KeyBinding<GridAction> kGridKeys[] = {
    {kKeyEsc, GridAction::kQuit},
    {kKeyF1, GridAction::kKeysPage},
    {kKeySlash, GridAction::kFindUnit},
    {kKeyEnter, GridAction::kOpen},
    {kKeySpace, GridAction::kOpen},
    {kKeyClick, GridAction::kPointAt},
    {kKeyHome, GridAction::kFirst},
    {kKeyEnd, GridAction::kEndOfColumn},
    {kKeyPgUp, GridAction::kSecondColumn},
    {kKeyPgDn, GridAction::kLast},
    {kKeyUp, GridAction::kUp},
    {kKeyDown, GridAction::kDown},
    {kKeyLeft, GridAction::kOtherColumn},
    {kKeyRight, GridAction::kOtherColumn},
    {kKeyAltP, GridAction::kReport},
    {kKeyAltF, GridAction::kNextFormat},
};

// The action of a grid key (upper-cased code): its key map, then the speed search keys.
GridAction GridActionOfKey(int16_t code) {
  const GridAction action = ActionOfKey(kGridKeys, code, GridAction::kNone);
  if (action == GridAction::kNone && IsSearchKey(code)) return GridAction::kSpeedSearch;
  return action;
}

}  // namespace

GridExit CategoryGrid::Run() {
  // A press on the viewer's first entry brought us here: held on, it must not open the
  // viewer again from the "View Tables" cell under it.
  console_.IgnoreHeldButtons();
  bool first = true;
  for (;;) {
    try {
      if (first) {
        first = false;
        Draw();
      }
      DrawCell(current(), true);
      switch (Handle(WaitForInput(console_, mouse_, PreviewChangesAt()))) {
        case GridStep::kNext:
          break;
        case GridStep::kQuit:
          return GridExit::kQuit;
        case GridStep::kOpenViewer:
          return GridExit::kOpenViewer;
        case GridStep::kOpen:
          if (current() == kViewTablesRow) return GridExit::kOpenViewer;
          Open(opening_);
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

CategoryView CategoryGrid::View() const {
  return {catalog_, selection_.current_category, settings_};
}

void CategoryGrid::DrawCell(int category, bool highlighted) {
  const ColorScheme& colors = settings_.colors;
  if (highlighted) {
    SetColor(console_, colors, ColorRole::kHighlight);
  } else if (!catalog_.IsFileCategory(category)) {
    SetColor(console_, colors, ColorRole::kNormalText);
  } else {
    SetColor(console_, colors, ColorRole::kFileCategory);
  }
  console_.SetCursor(CellRow(category), CellCol(category));
  console_.WriteText(catalog_.CategoryName(category));
}

void CategoryGrid::DrawPreview() { DrawCategoryPanel(console_, kinds_.Of(current()), View()); }

void CategoryGrid::Draw() {
  for (int category = 1; category <= kLastCategoryRow; ++category) DrawCell(category, false);
  if (current() != kViewTablesRow) DrawPreview();
}

int CategoryGrid::ItemCount() const {
  const CategoryKind* kind = kinds_.Of(selection_.current_category);
  return kind == nullptr ? 0 : kind->ItemCount(View());
}

// When the preview changes by itself (world time's clock).
std::optional<ClockTime> CategoryGrid::PreviewChangesAt() {
  const CategoryKind* kind = kinds_.Of(selection_.current_category);
  if (kind == nullptr) return std::nullopt;
  return kind->PreviewChangesAt(console_.Now());
}

// The left button on a cell points at it, on an item of the panel opens the category, on
// the "View Tables" cell opens the viewer; a notch of the wheel moves as Up and Down do.
GridAction CategoryGrid::MouseActionOf(const MouseState& mouse) const {
  const GridAction wheel = mouse.wheel == 0  ? GridAction::kNone
                           : mouse.wheel < 0 ? GridAction::kUp
                                             : GridAction::kDown;
  if (mouse.buttons != kLeftButton || mouse.row < kFirstPaneRow) return wheel;
  if (OnViewTablesCell(mouse.col, mouse.row)) return GridAction::kClickViewTables;
  if (mouse.col < kDividerCol) return GridAction::kPointAt;
  if (mouse.col > kDividerCol && ItemAtRow(mouse.row) <= ItemCount()) return GridAction::kOpen;
  return wheel;
}

void CategoryGrid::MoveHighlight(GridAction action, const MouseState& mouse) {
  int& c = current();
  const int last = catalog_.last_category;
  switch (action) {
    case GridAction::kPointAt: {
      if (mouse.col < kDividerCol && mouse.row >= kFirstPaneRow && mouse.row <= kRows) {
        int cell = CategoryAtCell(mouse.col, mouse.row);
        if (cell <= last) c = cell;
      }
      break;
    }
    case GridAction::kFirst:
      c = kViewTablesRow;
      break;
    case GridAction::kEndOfColumn:
      c = last < kLastOfFirstColumn ? last : kLastOfFirstColumn;
      break;
    case GridAction::kSecondColumn:
      c = last < kFirstOfSecondColumn ? kViewTablesRow : kFirstOfSecondColumn;
      break;
    case GridAction::kLast:
      c = last;
      break;
    case GridAction::kUp:
      c = StepInList(c, ListStep::kUp, kViewTablesRow, last);
      break;
    case GridAction::kDown:
      c = StepInList(c, ListStep::kDown, kViewTablesRow, last);
      break;
    case GridAction::kOtherColumn: {
      int other = c > kLastOfFirstColumn ? c - kGridCellsPerColumn : c + kGridCellsPerColumn;
      if (other <= last) c = other;
      break;
    }
    default:
      break;
  }
}

GridStep CategoryGrid::Handle(const ScreenEvent& event) {
  // Keys are taken upper-cased, so the speed search finds a letter either way.
  const std::string key = UpperCase(event.key);
  const GridAction action =
      key.empty() ? MouseActionOf(event.mouse) : GridActionOfKey(KeyCodeOf(key));
  switch (action) {
    case GridAction::kNone:
      // A pass that brought nothing the grid takes: with a preview that follows the clock,
      // its time may have come.
      if (key.empty() && PreviewChangesAt()) DrawPreview();
      return GridStep::kNext;
    case GridAction::kQuit:
      return GridStep::kQuit;
    case GridAction::kKeysPage:
      RunKeysPage(console_, settings_.colors, mouse_);
      console_.IgnoreHeldButtons();  // a button still held does not act on the grid
      RedrawHome();
      return GridStep::kNext;
    case GridAction::kFindUnit:
      FindUnit();
      return GridStep::kNext;
    case GridAction::kClickViewTables:
      SetColor(console_, settings_.colors, ColorRole::kLabel);
      return GridStep::kOpenViewer;
    case GridAction::kOpen:
      // A click on an item of the panel opens the screen on that item.
      opening_ = {0, key.empty() ? ItemAtRow(event.mouse.row) : 0};
      SetColor(console_, settings_.colors, ColorRole::kNormalText);
      return IsBlankName(catalog_.CategoryName(current())) ? GridStep::kNext : GridStep::kOpen;
    case GridAction::kNextFormat:
      settings_.format = NextFormat(settings_.format);
      SetColor(console_, settings_.colors, ColorRole::kNormalText);
      DrawPreview();
      return GridStep::kNext;
    case GridAction::kReport:
      DrawCell(current(), false);
      SetColor(console_, settings_.colors, ColorRole::kNormalText);
      DrawPreview();
      if (catalog_.IsFileCategory(current()))
        WriteUnitReport(console_, files_.ReportFile(), catalog_, current());
      return GridStep::kNext;
    case GridAction::kSpeedSearch:
      DrawCell(current(), false);
      current() = SpeedSearch(catalog_, current(), key[0]);
      break;
    default:
      DrawCell(current(), false);
      MoveHighlight(action, event.mouse);
      break;
  }
  SetColor(console_, settings_.colors, ColorRole::kNormalText);
  DrawPreview();
  return GridStep::kNext;
}

// The home screen again after a page of its own.
void CategoryGrid::RedrawHome() {
  DrawFrame(console_, settings_.colors, TitleLine(kHomeScreenName), kDividerCol);
  Draw();
}

// The unit finder: the unit chosen opens its category with that unit selected.
void CategoryGrid::FindUnit() {
  const std::optional<UnitEntry> unit =
      RunUnitFinder(console_, settings_.colors, catalog_, EveryUnit(catalog_, kinds_), mouse_);
  console_.IgnoreHeldButtons();
  if (unit) current() = unit->category;
  RedrawHome();
  if (!unit) return;
  DrawCell(current(), true);
  Open({unit->item, 0});
}

void CategoryGrid::Open(const ScreenOpening& opening) {
  CategoryKind* kind = kinds_.Of(current());
  if (kind == nullptr) return;
  if (RunConversionScreen(console_, *kind, catalog_, settings_, selection_, mouse_, conversion_,
                          opening) == ConversionExit::kToViewTablesCell) {
    // The open category's cell loses its highlight and "View Tables" becomes current.
    DrawCell(current(), false);
    current() = kViewTablesRow;
  }
  // A button still held (or let go outside the window, so never released) does not
  // open a category again.
  console_.IgnoreHeldButtons();
}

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
                         MouseState& mouse, ConversionState& conversion) {
  return CategoryGrid(console, catalog, kinds, files, settings, selection, mouse, conversion).Run();
}

void DrawClosingLine(Console& console, const ColorScheme& colors) {
  std::string path = console.ProgramPath();
  if (IsValidUtf8(path)) path = Utf8ToCp437(path);
  console.SetTextViewport(kTitleRow + 1, kRows);
  SetColor(console, colors, ColorRole::kGround);
  console.ClearTextViewport();
  console.SetCursor(kFirstPaneRow, 1);
  console.WriteLine(std::string(kClosingLineStart) + path + std::string(kClosingLineEnd));
}

}  // namespace varko
