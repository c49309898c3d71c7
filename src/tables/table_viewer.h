// The table viewer: a menu of 23 entries down the left, the highlighted entry's page on
// the right (a file table, the colour code table, the scan code viewer or the calendar).
#pragma once

#include <cstdint>

#include "app/app_state.h"
#include "console/console.h"
#include "tables/table_catalog.h"

namespace varko {

// Runs the viewer until it is left; reads the table file on its first run. Errors are
// left to the caller's file-error trap.
void RunTableViewer(Console& console, AppState& state);

// Clears the page area and draws the page of state.selected_entry; after Alt+P on a
// file table also writes the report.
void ShowEntryPage(Console& console, AppState& state, int16_t last_key);

// The entry that a typed character selects: the next one (after selected_entry, wrapping
// round) whose label starts with it or has it right after a "/", without regard to
// case; selected_entry itself when none does.
int SpeedSearch(const TableCatalog& catalog, int selected_entry, char typed);

}  // namespace varko
