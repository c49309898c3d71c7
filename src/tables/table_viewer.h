// The table viewer: a menu of 23 entries down the left, the highlighted entry's page on
// the right (a file table, the colour code table, the scan code viewer or the calendar).
#pragma once

#include "console/console.h"
#include "input/key_map.h"
#include "input/screen_stack.h"
#include "shared/color_scheme.h"
#include "shared/data_files.h"
#include "shared/screen_switch.h"
#include "tables/table_catalog.h"
#include "tables/viewer_state.h"

namespace varko {

// Runs the viewer until it is left; reads the table file on its first run. Errors are
// left to the caller's file-error trap. F1 opens the keys page keys_page makes.
void RunTableViewer(Console& console, const ColorScheme& colors, const DataFiles& files,
                    ScreenSwitch& screen_switch, TableCatalog& tables, ViewerState& viewer,
                    MouseState& mouse, const KeysPageMaker& keys_page = nullptr);

// The viewer's menu's lines of the keys page.
KeySection ViewerKeySection();

// The entry that a typed character selects: the next one (after selected_entry, wrapping
// round) whose label starts with it or has it right after a "/", without regard to
// case; selected_entry itself when none does.
int SpeedSearch(const TableCatalog& catalog, int selected_entry, char typed);

}  // namespace varko
