// The one global state of the program: the catalogs, the selection, the flags shared
// between screens and the state the conversion screen and the viewer keep for the run.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "catalog/unit_catalog.h"
#include "console/color_scheme.h"
#include "console/console.h"
#include "tables/table_catalog.h"

namespace varko {

struct AppState {
  UnitCatalog catalog;
  int current_category = kFirstFileCategory;
  int last_category = kFirstFileCategory - 1;
  bool data_load_pending = true;
  int screen_switch_flag = 2;
  bool mouse_present = false;
  int format_mode = 0;
  MouseState mouse;
  int16_t key_code = 0;      // the last key taken, shared by the grid and the conversion screen
  std::string program_base;  // the data files are this followed by "UNT" / "TBL"
  ColorScheme colors = MakeColorScheme(true);

  // Conversion screen.
  int selected_item = 1;
  std::string input_text = "1";
  std::string time_input;
  bool value_entered = false;
  bool inverse_display = false;
  std::array<std::string, 5> base_texts;  // 1..4

  // Table viewer.
  TableCatalog tables;
  int last_entry = 4;
  int selected_entry = 1;
  int top_row = 1;
  int calendar_year = 1;
  int calendar_first_month = 1;
};

}  // namespace varko
