#include "grid/category_grid.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "console/cp437.h"
#include "console/run_error.h"
#include "convert/category_panel.h"
#include "convert/conversion_screen.h"
#include "convert/unit_index.h"
#include "convert/unit_report.h"
#include "grid/unit_finder.h"
#include "input/characters.h"
#include "input/key_codes.h"
#include "input/key_map.h"
#include "input/list_step.h"
#include "input/number_text.h"
#include "input/screen_stack.h"
#include "input/speed_search.h"
#include "shared/color_scheme.h"
#include "shared/frame.h"
#include "shared/screen_layout.h"
#include "shared/tones.h"

namespace varko {

namespace {

// The grid's pages: 46 cells each, two columns of 23, the first from "View Tables" on.
int PageOf(int category) { return (category - 1) / kGridCells + 1; }
int FirstOfPage(int page) { return (page - 1) * kGridCells + 1; }
// A category's place on its page, 1..46: 1..23 in the first column, 24..46 in the second.
int PlaceOf(int category) { return (category - 1) % kGridCells + 1; }
// The closing line on row 3 when the program ends: the program's path between these.
constexpr std::string_view kClosingLineStart = " ** ";
constexpr std::string_view kClosingLineEnd = " Terminate !! **";

int CellRow(int category) { return (PlaceOf(category) - 1) % kGridCellsPerColumn + kFirstPaneRow; }
int CellCol(int category) {
  return (PlaceOf(category) - 1) / kGridCellsPerColumn * kGridColumnPitch + 1;
}

// The keys the speed search takes, the digits, ":" to "@" and the letters, upper-cased.
bool IsSearchKey(int16_t code) { return code >= '0' && code <= 'Z'; }

bool IsBlankName(const std::string& name) { return name == std::string(kCategoryNameWidth, ' '); }

// The grid's key map; the keys not in it that the speed search takes search.
constexpr KeyBinding<GridAction> kGridKeys[] = {
    {kKeyUp, GridAction::kUp, "Arrows", "move the highlight"},
    {kKeyDown, GridAction::kDown},
    {kKeyLeft, GridAction::kLeft},
    {kKeyRight, GridAction::kRight},
    {kKeyHome, GridAction::kFirst, "Home/End PgUp/PgDn", "first, last cells"},
    {kKeyEnd, GridAction::kEndOfColumn},
    {kKeyPgUp, GridAction::kSecondColumn},
    {kKeyPgDn, GridAction::kLast},
    {kKeysOfARule, GridAction::kSpeedSearch, "Letter, digit", "next category by it"},
    {kKeyEnter, GridAction::kOpen, "Enter, Space", "open the category"},
    {kKeySpace, GridAction::kOpen},
    {kKeySlash, GridAction::kFindUnit, "/", "find a unit by name"},
    {kKeyF1, GridAction::kKeysPage, "F1", "keys (every screen)"},
    {kKeyAltF, GridAction::kNextFormat, "Alt+F, Alt+P", "format; print table"},
    {kKeyAltP, GridAction::kReport},
    {kKeyEsc, GridAction::kQuit, "Esc", "end the program"},
    {kKeyClick, GridAction::kPointAt},
};

// The action of a grid key (upper-cased code): its key map, then the speed search keys.
GridAction GridActionOfKey(int16_t code) {
  const GridAction action = ActionOfKey(kGridKeys, code, GridAction::kNone);
  if (action == GridAction::kNone && IsSearchKey(code)) return GridAction::kSpeedSearch;
  return action;
}

}  // namespace

KeySection GridKeySection() { return {"Category grid", NotesOf(kGridKeys)}; }

std::optional<Outcome> CategoryGrid::Trap(const RunError& error) {
  // Drawing a preview or writing a report raises none (a value that cannot be shown is a
  // blank cell) and the conversion screen takes its own, so nothing was typed here that
  // input mode could retry: a tone and its word, and the grid goes on.
  PlayErrorTone(console_);
  if (current() != kViewTablesRow) return Outcome::Marked(ErrorMark(error.code));
  exit_ = GridExit::kEndSilently;
  return Outcome::Quit();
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
  DrawPage();
  if (current() != kViewTablesRow) DrawPreview();
}

// The cells of the page the highlight is on.
void CategoryGrid::DrawPage() {
  page_ = PageOf(current());
  const int first = FirstOfPage(page_);
  for (int category = first; category < first + kGridCells; ++category) DrawCell(category, false);
}

// The page again when the highlight has moved to another.
void CategoryGrid::FollowHighlight() {
  if (PageOf(current()) != page_) DrawPage();
}

std::optional<std::string> CategoryGrid::Position() const {
  const int pages = PageOf(catalog_.last_category);
  if (pages == 1) return std::string();
  return "(" + std::to_string(page_) + "/" + std::to_string(pages) + ")";
}

int CategoryGrid::ItemCount() const {
  const CategoryKind* kind = kinds_.Of(selection_.current_category);
  return kind == nullptr ? 0 : kind->ItemCount(View());
}

std::optional<ClockTime> CategoryGrid::WakeAt() {
  const CategoryKind* kind = kinds_.Of(selection_.current_category);
  if (kind == nullptr) return std::nullopt;
  return kind->PreviewChangesAt(console_.Now());
}

// The left button on a cell points at it, on an item of the panel opens the category, on
// the "View Tables" cell opens the viewer; a notch of the wheel moves as Up and Down do.
GridAction CategoryGrid::MouseActionOf(const MouseEvent& mouse) const {
  const GridAction wheel = mouse.notch == 0  ? GridAction::kNone
                           : mouse.notch < 0 ? GridAction::kUp
                                             : GridAction::kDown;
  if (!mouse.Down(MouseButton::kLeft) || mouse.row < kFirstPaneRow) return wheel;
  if (page_ == 1 && OnViewTablesCell(mouse.col, mouse.row)) return GridAction::kClickViewTables;
  if (mouse.col < kDividerCol) return GridAction::kPointAt;
  if (mouse.col > kDividerCol && ItemAtRow(mouse.row) <= ItemCount()) return GridAction::kOpen;
  return wheel;
}

// The keys move within the page the highlight is on, as on a grid of one page; pressed
// again where they put it, PgUp and PgDn turn the page, and Up, Down, Left and Right go on
// across the pages.
void CategoryGrid::MoveHighlight(GridAction action, const MouseEvent& mouse) {
  int& c = current();
  const int last = catalog_.last_category;
  const int first = FirstOfPage(page_);
  const int page_last = std::min(first + kGridCells - 1, last);
  const bool in_second_column = PlaceOf(c) > kGridCellsPerColumn;
  switch (action) {
    case GridAction::kPointAt: {
      if (mouse.col < kDividerCol && mouse.row >= kFirstPaneRow && mouse.row <= kRows) {
        const int cell = first - 1 + CategoryAtCell(mouse.col, mouse.row);
        if (cell <= last) c = cell;
      }
      break;
    }
    case GridAction::kFirst:
      c = kViewTablesRow;
      break;
    case GridAction::kEndOfColumn:
      c = std::min(first + kGridCellsPerColumn - 1, page_last);
      break;
    case GridAction::kSecondColumn: {
      const int top_of_second = first + kGridCellsPerColumn;
      const int target = top_of_second <= page_last ? top_of_second : first;
      // On the page's first cell, or where PgUp puts it: the page before, where PgUp puts it.
      c = (c == target || c == first) && page_ > 1 ? first - kGridCellsPerColumn : target;
      break;
    }
    case GridAction::kLast:
      c = c == page_last && page_last < last ? std::min(page_last + kGridCells, last) : page_last;
      break;
    case GridAction::kUp:
      c = StepInList(c, ListStep::kUp, kViewTablesRow, last);
      break;
    case GridAction::kDown:
      c = StepInList(c, ListStep::kDown, kViewTablesRow, last);
      break;
    case GridAction::kRight:
      // From the second column on to the next page's first, else back to the first column.
      if (!in_second_column) {
        if (c + kGridCellsPerColumn <= last) c += kGridCellsPerColumn;
      } else if (page_last < last) {
        c = std::min(c + kGridCellsPerColumn, last);
      } else {
        c -= kGridCellsPerColumn;
      }
      break;
    case GridAction::kLeft:
      // From the first column back to the page before's second, on the first page to
      // its own second.
      if (in_second_column || page_ > 1) {
        c -= kGridCellsPerColumn;
      } else if (c + kGridCellsPerColumn <= last) {
        c += kGridCellsPerColumn;
      }
      break;
    default:
      break;
  }
}

Outcome CategoryGrid::Handle(const ScreenEvent& event) {
  // Keys are taken upper-cased, so the speed search finds a letter either way.
  const std::string key = UpperCase(event.key);
  const GridAction action =
      key.empty() ? MouseActionOf(event.mouse) : GridActionOfKey(KeyCodeOf(key));
  switch (action) {
    case GridAction::kNone:
      // A pass that brought nothing the grid takes: with a preview that follows the clock,
      // its time may have come.
      if (key.empty() && WakeAt()) DrawPreview();
      return Outcome::Stay();
    case GridAction::kQuit:
      exit_ = GridExit::kQuit;
      return Outcome::Quit();
    case GridAction::kKeysPage:
      return Outcome::KeysPage();
    case GridAction::kFindUnit:
      return Outcome::Open(std::make_unique<UnitFinder>(console_, settings_.colors, catalog_,
                                                        EveryUnit(catalog_, kinds_), table_rows_));
    case GridAction::kClickViewTables:
      SetColor(console_, settings_.colors, ColorRole::kLabel);
      exit_ = GridExit::kOpenViewer;
      return Outcome::Quit();
    case GridAction::kOpen:
      // A click on an item of the panel opens the screen on that item.
      opening_ = {0, key.empty() ? ItemAtRow(event.mouse.row) : 0};
      SetColor(console_, settings_.colors, ColorRole::kNormalText);
      if (IsBlankName(catalog_.CategoryName(current()))) return Outcome::Stay();
      if (current() == kViewTablesRow) {
        exit_ = GridExit::kOpenViewer;
        return Outcome::Quit();
      }
      return Open(opening_);
    case GridAction::kNextFormat:
      settings_.format = NextFormat(settings_.format);
      SetColor(console_, settings_.colors, ColorRole::kNormalText);
      DrawPreview();
      return Outcome::Stay();
    case GridAction::kReport:
      DrawCell(current(), false);
      SetColor(console_, settings_.colors, ColorRole::kNormalText);
      DrawPreview();
      if (!catalog_.IsFileCategory(current())) return Outcome::Stay();
      return Outcome::Marked(WriteUnitReport(console_, files_.ReportFile(), catalog_, current()));
    case GridAction::kSpeedSearch:
      DrawCell(current(), false);
      current() = SpeedSearch(catalog_, current(), key[0]);
      FollowHighlight();
      break;
    default:
      DrawCell(current(), false);
      MoveHighlight(action, event.mouse);
      FollowHighlight();
      break;
  }
  SetColor(console_, settings_.colors, ColorRole::kNormalText);
  DrawPreview();
  return Outcome::Stay();
}

// The home screen again after a page of its own.
void CategoryGrid::RedrawHome() {
  DrawFrame(console_, settings_.colors, TitleLine(kHomeScreenName), kDividerCol);
  Draw();
}

Outcome CategoryGrid::Open(const ScreenOpening& opening) {
  CategoryKind* kind = kinds_.Of(current());
  if (kind == nullptr) return Outcome::Stay();
  return Outcome::Open(RunConversionScreen(console_, *kind, catalog_, settings_, selection_,
                                           conversion_, files_.ReportFile(), opening));
}

Outcome CategoryGrid::Resume(InteractiveScreen& closed) {
  if (const auto* screen = dynamic_cast<const ConversionScreen*>(&closed)) {
    if (screen->exit() == ConversionExit::kToViewTablesCell) {
      // The open category's cell loses its highlight and "View Tables" becomes current.
      DrawCell(current(), false);
      current() = kViewTablesRow;
      FollowHighlight();
    }
    return Outcome::Stay();
  }
  // The unit finder: the home screen again. The unit chosen opens its category with that
  // unit selected; a table row chosen opens the viewer at it. The keys page gave the
  // screen back as it was.
  const auto* finder = dynamic_cast<const UnitFinder*>(&closed);
  if (finder == nullptr) return Outcome::Stay();
  if (finder->chose_row()) {
    SetColor(console_, settings_.colors, ColorRole::kLabel);
    exit_ = GridExit::kOpenTableRow;
    return Outcome::Quit();
  }
  const std::optional<UnitEntry> unit = finder->chosen();
  if (unit) current() = unit->category;
  RedrawHome();
  if (!unit) return Outcome::Stay();
  DrawCell(current(), true);
  return Open({unit->item, 0});
}

int PreselectCategory(const UnitCatalog& catalog, std::string_view command_tail) {
  if (command_tail.empty()) return kViewTablesRow;
  const std::string word = UpperCase(command_tail);
  // "View Tables" is never pre-selected.
  for (int row = kViewTablesRow + 1; row <= catalog.last_category; ++row) {
    if (UpperCase(catalog.CategoryName(row).substr(0, word.size())) == word) return row;
  }
  for (int row = kViewTablesRow + 1; row <= catalog.last_category; ++row) {
    if (UpperCase(catalog.CategoryName(row)).find(word) != std::string::npos) return row;
  }
  return kViewTablesRow;
}

int CategoryAtCell(int col, int row) {
  const int cell = row - kFirstPaneRow + 1;
  return col < kGridColumnPitch ? cell : kGridCellsPerColumn + cell;
}

int SpeedSearch(const UnitCatalog& catalog, int current, char key) {
  return SpeedSearch(current, catalog.last_category, key,
                     [&catalog](int row) { return std::string_view(catalog.CategoryName(row)); });
}

GridExit RunCategoryGrid(Console& console, const UnitCatalog& catalog, const CategoryKinds& kinds,
                         const DataFiles& files, Settings& settings, Selection& selection,
                         MouseState& mouse, ConversionState& conversion,
                         FinderTableRows& table_rows, const KeysPageMaker& keys_page) {
  CategoryGrid grid(console, catalog, kinds, files, settings, selection, conversion, table_rows);
  RunScreens(console, settings.colors, mouse, grid, keys_page);
  return grid.exit();
}

void DrawClosingLine(Console& console, const ColorScheme& colors) {
  std::string path = console.ProgramPath();
  if (IsValidUtf8(path)) path = Utf8ToCp437(path);
  // The title line as the program began, without the page the grid showed.
  DrawMakerField(console, colors, kMakerFieldCol);
  console.SetTextViewport(kTitleRow + 1, kRows);
  SetColor(console, colors, ColorRole::kGround);
  console.ClearTextViewport();
  console.SetCursor(kFirstPaneRow, 1);
  console.WriteLine(std::string(kClosingLineStart) + path + std::string(kClosingLineEnd));
}

}  // namespace varko
