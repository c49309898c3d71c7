#!/usr/bin/env bash
# Control bytes and escape sequences in the data files (ESC, CSI, OSC, BEL, CR, BS, DEL)
# are drawn as their glyphs, one cell per byte, and never act on the terminal: the title
# is not set, the pane is not cleared or reset, the alternate screen stays, no bell rings.
# Category names, unit names, table labels and table rows, in a code page 437 unit file
# and a UTF-8 table file.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
export LC_ALL=C.UTF-8
# from_col ROW COL [WIDTH]: row ROW of the pane from column COL on, or WIDTH columns of it
# (counted in characters).
from_col() {
  local row
  row=$(e2e_row "$1")
  if [ $# -gt 2 ]; then echo "${row:$(($2 - 1)):$3}"; else echo "${row:$(($2 - 1))}"; fi
}

# 0x9B, a CSI of its own in 8-bit terminals, makes the unit file code page 437 (¢).
printf '%s\r\n' '*  Osc'$'\e]2;HACKED\a' \
  '1 m'$'\e[2J\e[H' '2 t'$'\e]0;HACKED\a' '3 r'$'\ec' '4 x'$'\e[?1049l\b\r' \
  '*  Csi'$'\x9b2J\x9bH' '1 a'$'\x7f\a' '*' >"$E2E_DIR/VARKO.UNT"
# In the UTF-8 table file the C1 CSI is U+009B, which has no glyph of its own (?).
printf '%s\r\n' '*  Tab'$'\e]2;HACKED\a' 'plain row' $'\e[2J\e[Hcleared?' \
  $'\e]0;HACKED\abell\a' $'\ec reset \xc2\x9b2J caf\xc3\xa9' >"$E2E_DIR/VARKO.TBL"

# untouched WHAT TITLE: the terminal shows no effect of any of those bytes, and the title
# line is still TITLE.
untouched() {
  [[ "$(e2e_pane '#{pane_title}')" != *HACKED* ]] || e2e_fail "$1: an OSC set the title"
  e2e_expect_eq "$(e2e_pane '#{alternate_on}#{window_bell_flag}#{cursor_flag}')" 100 \
    "$1: alternate screen on, no bell, cursor hidden"
  e2e_expect_eq "$(from_col 1 1 20)" "$2" "$1: title line"
}
grid_title="<<  Varkoconverter v"
viewer_title="<<  View Tables    v"

# The grid, with the preview of the category named with an OSC.
e2e_start osc
e2e_wait_for "x←[?1049l◘♪"
osc_row="$(e2e_row_of Osc)"
e2e_expect_eq "$(from_col "$osc_row" 1 18)" "Osc←]2;HACKED•    " "category with an OSC"
e2e_expect_eq "$(from_col "$((osc_row + 1))" 1 18)" "Csi¢2J¢H          " "category with 8-bit CSIs"
e2e_expect_eq "$(from_col 3 54)" "m←[2J←[H" "unit with a CSI clear"
e2e_expect_eq "$(from_col 4 54)" "t←]0;HACKED•" "unit with an OSC"
e2e_expect_eq "$(from_col 5 54)" "r←c" "unit with a reset"
e2e_expect_eq "$(from_col 6 54)" "x←[?1049l◘♪" "unit leaving the alternate screen, BS, CR"
e2e_expect_eq "$(from_col 3 1 36)" "View Tables ►                      ║" "grid row 3"
untouched "grid" "$grid_title"

# The next category's preview: DEL and BEL.
e2e_keys Down
e2e_wait_for "a⌂•"
e2e_expect_eq "$(from_col 3 54)" "a⌂•" "unit with DEL and BEL"
untouched "grid, second category" "$grid_title"

# The conversion screen of the first, and input mode in it (the cursor shows there).
e2e_keys Up
e2e_wait_for "x←[?1049l◘♪"
e2e_keys Enter
e2e_wait_until "the conversion screen" e2e_row_has_colors 3 $'\e[93m\e[41m 1 '
e2e_expect_eq "$(from_col 6 54)" "x←[?1049l◘♪" "unit on the conversion screen"
untouched "conversion screen" "$grid_title"

# The viewer: a table whose label holds an OSC, its rows a clear, a title, a reset.
e2e_keys Escape
e2e_wait_until "back in the grid" e2e_highlighted Osc
e2e_keys Home Enter
e2e_wait_for "<< USAGE >>"
e2e_type t
e2e_wait_for "plain row"
e2e_expect_eq "$(from_col 7 1 24)" "Tab←]2;HACKED•         ║" "label with an OSC"
e2e_expect_eq "$(from_col 4 26)" "←[2J←[Hcleared?" "row with a CSI clear"
e2e_expect_eq "$(from_col 5 26)" "←]0;HACKED•bell•" "row with an OSC and a BEL"
e2e_expect_eq "$(from_col 6 26)" "←c reset ?2J café" "row with a reset and a C1 CSI"
untouched "viewer" "$viewer_title"
e2e_keys Enter
e2e_wait_for "(1/4)"
untouched "table page" "$viewer_title"

e2e_keys Escape
e2e_wait_until "the page closed" eval '[[ "$(e2e_row 1)" == *KELDRAN ]]'
e2e_keys Escape
e2e_wait_for "$grid_title"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status"
echo "escapes: ok"
