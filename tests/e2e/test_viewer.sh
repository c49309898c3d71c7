#!/usr/bin/env bash
# The table viewer in a real terminal: open it from the grid, scroll a table by line and
# by page, leave, and find the grid rebuilt with its highlight where it was.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
export LC_ALL=C.UTF-8
# from_col ROW COL: row ROW of the pane from column COL on (counted in characters).
from_col() { local row; row=$(e2e_row "$1"); echo "${row:$(($2 - 1))}"; }

printf '*  Length\r\n1 m (metre)\r\n1000 mm (millimetre)\r\n*\r\n' >"$E2E_DIR/VARKO.UNT"
{
  echo "Fixture tables"
  echo "*  Numbers"
  for i in $(seq 1 30); do echo "row $i"; done
  echo "*  Short"
  echo "only row"
} >"$E2E_DIR/VARKO.TBL"

e2e_start LEN
e2e_wait_for "mm (millimetre)"
e2e_click 3 3  # the "View Tables" cell: opens the viewer, Length stays current
e2e_wait_for "<< USAGE >>"
e2e_expect_eq "$(e2e_row 1)" "<<  View Tables    v2.4a (01/1995) >>   - by Tolvane                 - KELDRAN" "viewer title"
e2e_expect_eq "$(e2e_row 7 | cut -c1-23)" "Numbers                " "first table in the menu"

# Highlight the table (its page shows at once), open it, scroll.
e2e_type n
e2e_wait_for "row 23"
e2e_keys Enter
e2e_wait_for "(1/30)"
e2e_keys Down Down
e2e_wait_for "(3/30)"
e2e_expect_eq "$(from_col 3 26)" "row 3" "top line after two Downs"
e2e_expect_eq "$(from_col 25 26)" "row 25" "bottom line after two Downs"
e2e_row_has_colors 3 $'\e[93m\e[41mrow 3' || e2e_fail "the first line is not highlighted"
e2e_keys PageDown
e2e_wait_for "(26/30)"
e2e_expect_eq "$(from_col 7 26)" "row 30" "last row after PgDn"
e2e_keys Home
e2e_wait_for "(1/30)"

# Esc closes the page, Esc leaves the viewer: the grid is rebuilt with Length highlighted
# and previewed.
e2e_keys Escape
e2e_wait_for "KELDRAN"
e2e_keys Escape
e2e_wait_for "Varkoconverter v2.4a"
e2e_wait_for "mm (millimetre)"
e2e_wait_until "Length highlighted again" e2e_highlighted Length
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status"
echo "viewer: ok"
