#!/usr/bin/env bash
# Values a single cannot hold, in a real terminal: a ratio beyond it is a blank cell in
# the preview and the conversion screen, a typed result beyond it reopens the cell, Esc
# there gives back the value that last converted, and Esc leads out through the grid.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
export LC_ALL=C.UTF-8  # row slices below count characters, not bytes

cat >"$E2E_DIR/VARKO.UNT" <<'UNITS'
*  Time
1 s (second)
0.016666666666666666 min (minute)
1.854858439986148E43 tP (Planck time)
*  Huge
1 small
1E30 big
*
UNITS

# from_col ROW COL: row ROW of the pane from column COL on, blanks kept to column 80.
from_col() {
  local line
  line="$(e2e_row "$1")"
  while [ ${#line} -lt 80 ]; do line+=" "; done
  echo "${line:$(($2 - 1))}"
}
# item LETTER VALUE NAME: an item row from column 37: its letter, the 15-column value
# cell, the 27-column name.
item() { printf '%s %-15s%-27s' "$1" "$2" "$3"; }
row_is() { [ "$(from_col "$1" "$2")" = "$3" ]; }
wait_row() { e2e_wait_until "row $1 from column $2 showing [$3]" row_is "$@"; }
cursor_shown() { [ "$(e2e_pane '#{cursor_flag}')" = 1 ]; }
cursor_hidden() { [ "$(e2e_pane '#{cursor_flag}')" = 0 ]; }

e2e_start TIME
e2e_wait_for "tP (Planck time)"
e2e_expect_eq "$(from_col 3 37)" "$(item A ' 1' 's (second)')" "preview, seconds"
e2e_expect_eq "$(from_col 5 37)" "$(item C '' 'tP (Planck time)')" "preview, Planck time"

# Opened, the Planck time row stays blank; nothing asks for input.
e2e_keys Enter
e2e_wait_until "the first unit selected" e2e_row_has_colors 3 $'\e[93m\e[41m 1 '
e2e_expect_eq "$(from_col 4 37)" "$(item B ' 1.666667E-02' 'min (minute)')" "minutes"
e2e_expect_eq "$(from_col 5 37)" "$(item C '' 'tP (Planck time)')" "Planck time cell"
cursor_hidden || e2e_fail "a cell opened by itself"

# Back to the grid, on to Huge: 1E5 small, then *1E9 gives 1E14 small, beyond a single
# in big: a blank cell, no input mode.
e2e_keys Escape Down
e2e_wait_for "A  1             small"
e2e_keys Enter
e2e_type 1E5
e2e_keys Enter
e2e_wait_for "B  1E+35"
e2e_type '*1E9'
e2e_keys Enter
wait_row 3 37 "$(item A ' 1E+14' small)"
e2e_expect_eq "$(from_col 4 37)" "$(item B '' big)" "blank cell"
cursor_hidden || e2e_fail "a cell opened after *1E9"

# *1E40 gives 1E54, which no single holds: the cell opens again on the operator, the
# tone's word over "<CALCULATE>" until the next key.
e2e_type '*1E40'
e2e_keys Enter
e2e_wait_until "the cell reopened" cursor_shown
e2e_wait_for "<OVERFLOW>"
e2e_expect_eq "$(from_col 3 37)" "$(item A ' *' small)" "reopened cell"
e2e_keys Right
e2e_wait_for "<CALCULATE>"

# Esc gives back 1E14, the value that last converted; Esc leaves; Esc ends the program.
e2e_keys Escape
wait_row 3 37 "$(item A ' 1E+14' small)"
e2e_expect_eq "$(e2e_row 1 | cut -c70-)" "- KELDRAN" "title line"
cursor_hidden || e2e_fail "the cell stayed open after Esc"
e2e_keys Escape
e2e_wait_until "the grid has the keyboard" cursor_hidden
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status"
e2e_wait_for "Terminate !!"
echo "refused values: ok"
