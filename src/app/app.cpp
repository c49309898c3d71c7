/*
 * Runs the program's top loop on a console. After start-up, each pass draws the title, loads the
 * units if a load is pending, then runs the category grid, whose exit either ends the run or leads
 * to the table viewer. When the viewer returns, the loop starts again at the title. The screens
 * share their state through one AppParts, and a file error from the title, loading or viewer steps
 * is shown and ends the run with status 1.
 */
#include "app/app.h"

#include "app/keys_page.h"
#include "app/startup.h"
#include "app/table_rows.h"
#include "app/title_screen.h"
#include "app/unit_files.h"
#include "console/run_error.h"
#include "grid/category_grid.h"
#include "input/number_text.h"
#include "shared/screen_layout.h"
#include "tables/table_loader.h"
#include "tables/table_viewer.h"

namespace varko {

namespace {

constexpr char kNotFoundMessage[] =
    "*** ERROR : Cannot find definition file (VARKO.UNT or VARKO.TBL)";
// Trailing blanks bring both lines to 51 characters.
constexpr char kInvalidMessage1[] = "*** ERROR : Size of definition file is too big or  ";
constexpr char kInvalidMessage2[] = "            Invalid definition file format !!!     ";
// 12 blanks, the width of "*** ERROR : ", so the place lines up under the message text.
constexpr char kPlaceIndent[] = "            ";

void LoadUnits(Console& console, AppParts& parts) {
  // Each call rewrites the same screen position, so the row count advances in place.
  LoadUnitFiles(console, parts.files, parts.units, [&](int row) {
    console.SetCursor(kFirstPaneRow, 1);
    console.WriteText(std::string(kReadItemLabel) + FormatShort(static_cast<float>(row)));
  });
  // Must follow the load, as the command tail is matched against the loaded units.
  parts.selection.current_category = PreselectCategory(parts.units, console.CommandTail());
}

}  // namespace

// The casts look at the error's dynamic type, so callers must catch by reference: a copy as
// RunError would lose the place.
void ShowFileError(Console& console, const RunError& error) {
  if (error.code == kFileNotFound) {
    console.ClearScreen();
    console.WriteLine(kNotFoundMessage);
  } else {
    console.WriteLine(kInvalidMessage1);
    console.WriteLine(kInvalidMessage2);
    // Each file says where it went wrong.
    if (const auto* unit_file = dynamic_cast<const UnitFileError*>(&error))
      console.WriteLine(kPlaceIndent + UnitFileErrorPlace(*unit_file));
    if (const auto* table_file = dynamic_cast<const TableFileError*>(&error))
      console.WriteLine(kPlaceIndent + TableFileErrorPlace(*table_file));
  }
}

int RunApp(Console& console, AppParts& parts) {
  RunStartUp(console, parts);
  // Set before the grid receives finder_rows. The callback keeps references, so console and parts
  // must outlive its use.
  parts.finder_rows.read = [&console, &parts] { return TableRowsForFinder(console, parts.files); };
  for (;;) {
    // The file-error trap covers the title sequence with the loading of the unit file.
    try {
      DrawTitleScreen(console, parts.settings.colors, parts.screen_switch);
      if (parts.screen_switch.data_load_pending) LoadUnits(console, parts);
    } catch (const RunError& error) {
      ShowFileError(console, error);
      return 1;
    }

    const KeysPageMaker keys_page = [&](KeySections sections) {
      return MakeKeysPage(console, parts.settings.colors, std::move(sections));
    };
    switch (RunCategoryGrid(console, parts.units, parts.kinds.table(), parts.files, parts.settings,
                            parts.selection, parts.mouse, parts.conversion, parts.finder_rows,
                            keys_page)) {
      case GridExit::kQuit:
        DrawClosingLine(console, parts.settings.colors);
        return 0;
      case GridExit::kEndSilently:
        return 1;
      // This break leaves only the switch, and control goes on to the viewer below.
      case GridExit::kOpenViewer:
        break;
      // The grid must have set chosen before returning this exit, since it is dereferenced here.
      case GridExit::kOpenTableRow:
        // The row's table opens at it, once the viewer has read its tables.
        parts.viewer.open_at =
            TableRowPlace{parts.finder_rows.chosen->table, parts.finder_rows.chosen->row};
        break;
    }

    // ... and the whole table viewer.
    try {
      RunTableViewer(console, parts.settings.colors, parts.files, parts.screen_switch, parts.tables,
                     parts.viewer, parts.mouse, keys_page);
    } catch (const RunError& error) {
      ShowFileError(console, error);
      return 1;
    }
  }
}

}  // namespace varko
