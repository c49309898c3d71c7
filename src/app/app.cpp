#include "app/app.h"

#include "app/data_files.h"
#include "app/startup.h"
#include "app/title_screen.h"
#include "catalog/unit_loader.h"
#include "console/run_error.h"
#include "grid/category_grid.h"
#include "input/number_text.h"
#include "tables/table_viewer.h"

namespace varko {

namespace {

constexpr char kNotFoundMessage[] =
    "*** ERROR : Cannot find definition file (VARKO.UNT or VARKO.TBL)";
constexpr char kInvalidMessage1[] = "*** ERROR : Size of definition file is too big or  ";
constexpr char kInvalidMessage2[] = "            Invalid definition file format !!!     ";

void LoadUnits(Console& console, AppState& state) {
  TextReader file = console.OpenForReading(DataFilePath(state, "UNT"));
  state.last_category = LoadUnitCatalog(file, state.catalog, [&](int row) {
    console.SetCursor(3, 1);
    console.WriteText("Read Item :" + FormatShort(static_cast<float>(row)));
  });
  state.current_category = 1;
  PreselectCategory(state, console.CommandTail());
}

}  // namespace

void ShowFileError(Console& console, int error_code) {
  if (error_code == kFileNotFound) {
    console.ClearScreen();
    console.WriteLine(kNotFoundMessage);
  } else {
    console.WriteLine(kInvalidMessage1);
    console.WriteLine(kInvalidMessage2);
  }
}

int RunApp(Console& console, AppState& state) {
  RunStartUp(console, state);
  for (;;) {
    // The file-error trap covers the title sequence with the loading of the unit file.
    try {
      DrawTitleScreen(console, state);
      if (state.data_load_pending) LoadUnits(console, state);
    } catch (const RunError& error) {
      ShowFileError(console, error.code);
      return 1;
    }

    switch (RunCategoryGrid(console, state)) {
      case GridExit::kQuit:
        DrawClosingLine(console);
        return 0;
      case GridExit::kEndSilently:
        return 1;
      case GridExit::kOpenViewer:
        break;
    }

    // ... and the whole table viewer.
    try {
      RunTableViewer(console, state);
    } catch (const RunError& error) {
      ShowFileError(console, error.code);
      return 1;
    }
  }
}

}  // namespace varko
