#!/usr/bin/env bash
# The default size of most terminals (80 x 24) and that size inside tmux (80 x 23): a tour
# of every screen on the shipped data, each row the user reads found on the terminal row
# it must stand on (at 24 the separator is left out, at 23 the title row too), and clicks
# landing on the cell shown under them. Smaller than 80 x 23, the notice gives the size
# and Esc quits.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
cp "$E2E_HERE/../../data/VARKO.UNT" "$E2E_HERE/../../data/VARKO.TBL" "$E2E_DIR/"
# A day whose calendar group (May to August 2026) has a month of six week lines at the
# bottom: August, whose last line (30, 31) stands on the screen's row 25.
E2E_PREFIX="$(e2e_fake_clock '@2026-05-15 10:30:00')"
export E2E_PREFIX

tour() {
  local rows="$1" left_out=$((25 - $1))
  # The terminal row of screen row 3 and below.
  at() { echo $(($1 - left_out)); }
  export E2E_ROWS="$rows"
  echo "tour at 80 x $rows"

  # The title screen's usage panel under the grid, down to its last line.
  e2e_start
  e2e_expect_row "$(at 25)" "Alt+P : Print Unit Table to 'VARKO.OUT'" "usage panel"
  e2e_expect_row "$(at 3)" "View Tables ►" "grid's first cell"
  if [ "$rows" = 24 ]; then
    e2e_expect_row 1 "<<  Varkoconverter v2.4a (01/1995) >>" "title row"
  fi

  # The grid: a click on the cells of its last row selects the category shown there.
  local col name
  for col in 3 20; do
    name="$(e2e_cell_at "$col" "$(at 25)")"
    [ -n "$name" ] || e2e_fail "no category on the last row at column $col"
    e2e_click "$col" "$(at 25)"
    e2e_wait_until "$name highlighted after a click on the last row" e2e_highlighted "$name"
    e2e_expect_row "$(at 3)" "║A  1 " "$name previewed after the click"
  done
  e2e_keys Home
  e2e_expect_row "$(at 3)" "View Tables ►" "back to the first cell"

  # A conversion screen: a click on its last unit selects it with the value 1.
  e2e_start LEN
  e2e_expect_row "$(at 25)" "a0 (Bohr radius)" "Length's last unit"
  e2e_keys Enter
  e2e_expect_row "$(at 3)" "A  1 " "Length opened"
  e2e_click 45 "$(at 25)"
  e2e_expect_row "$(at 25)" "W  1 " "the Bohr radius selected by a click"
  e2e_expect_row "$(at 3)" "A  5.291772E-11" "the metre converted"
  e2e_keys M-i
  if [ "$rows" = 24 ]; then
    e2e_expect_row 1 "- <INVERSE>" "the inverse mark on the title row"
  else
    e2e_expect_row 1 "m (metre)" "the top row under the inverse mark"
    e2e_expect_row 1 "<INVERSE>" "the inverse mark over the top row"
  fi

  # Number base, temperature and world time, each opened from the command line.
  e2e_start number
  e2e_expect_row "$(at 6)" "hexadecimal (16)" "number base previewed"
  e2e_keys Enter Down Down
  e2e_type 255
  e2e_keys Enter
  e2e_expect_row "$(at 3)" "11111111" "255 in binary"
  e2e_expect_row "$(at 6)" "FF" "255 in hexadecimal"
  e2e_start temp
  e2e_expect_row "$(at 6)" "°F (Fahrenheit)" "temperature previewed"
  e2e_keys Enter Down
  e2e_type 100
  e2e_keys Enter
  e2e_expect_row "$(at 3)" "373.15" "100 °C in kelvin"
  e2e_expect_row "$(at 6)" "212" "100 °C in fahrenheit"
  e2e_start world
  e2e_expect_row "$(at 22)" "Australia, Guam, Papua" "world time's last zone"
  e2e_keys Enter End
  e2e_wait_until "the last zone selected (the cursor-less highlight on row $(at 22))" \
    e2e_row_has_colors "$(at 22)" $'\e[93m\e[41m'

  # The viewer's menu, to its last entry; a table page to its end.
  e2e_start
  e2e_expect_row "$(at 3)" "View Tables ►" "grid's first cell"
  e2e_keys Enter
  e2e_expect_row "$(at 24)" "Keyboard Scan Codes" "the menu's last entry"
  e2e_type p
  e2e_expect_row "$(at 3)" "Z  Sym Name           Atomic wt." "the periodic table"
  e2e_keys Enter End
  e2e_expect_row "$(at 25)" "118  Og  Oganesson" "the table's last line"
  if [ "$rows" = 24 ]; then
    e2e_expect_row 1 "- (98/120)" "the position on the title row"
  else
    e2e_expect_row 1 "(98/120)" "the position over the top row"
  fi
  e2e_keys Escape
  e2e_expect_row "$(at 3)" "Varkoconverter ►" "the page closed"

  # The colour table, the scan code viewer, the calendar.
  e2e_keys Home Down
  e2e_expect_row "$(at 20)" "253254255" "the colour table's last row"
  e2e_keys Down Enter
  e2e_type a
  e2e_expect_row "$(at 14)" "65" "a upper-cased in the scan code viewer"
  e2e_keys Escape Down
  e2e_expect_row "$(at 4)" "2 0 2 6" "the calendar's year"
  e2e_expect_row "$(at 25)" "30 31" "August's sixth week line"
  e2e_keys Enter
  e2e_expect_row 1 "05-15-2026" "today's date"
  e2e_keys PageDown
  e2e_expect_row "$(at 4)" "2 0 2 7" "the calendar paged"
  # The calendar drops keys typed ahead: the second Esc waits for it to close.
  e2e_keys Escape
  e2e_wait_until "the calendar closed" eval '! e2e_capture | grep -qF 05-15-2026'
  e2e_keys Escape
  e2e_expect_row "$(at 3)" "View Tables ►" "the grid again"
  e2e_keys Escape
  e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status after Esc in the grid at 80 x $rows"

  # A file-error screen: its message stays readable.
  mkdir -p "$E2E_DIR/empty"
  (
    E2E_DIR="$E2E_DIR/empty"
    cp "$E2E_HERE/../../data/VARKO.TBL" "$E2E_DIR/../varko" "$E2E_DIR/"
    e2e_start
    e2e_expect_eq "$(e2e_wait_exit)" 1 "exit status without a unit file at 80 x $rows"
    e2e_wait_for "*** ERROR : Cannot find definition file (VARKO.UNT or VARKO.TBL)"
  )
  rm -rf "$E2E_DIR/empty"
}

tour 24
tour 23

# Smaller: the notice, and Esc quits there, printing nothing of the screen behind it.
E2E_ROWS=25
e2e_start LEN
e2e_wait_for "a0 (Bohr radius)"
e2e_tmux resize-window -x 80 -y 20
e2e_wait_until "the notice at 80 x 20" eval '[ "$(e2e_capture)" = \
  "Terminal is 80 x 20; Varkoconverter needs 80 x 23 or more. Esc quits." ]'
e2e_tmux resize-window -x 79 -y 30
e2e_wait_for "Terminal is 79 x 30; Varkoconverter needs 80 x 23 or more. Esc quits."
e2e_type 'x'
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status after Esc at the notice"
e2e_expect_eq "$(e2e_capture)" "" "what is left on the screen after Esc at the notice"
echo "small terminal: ok"
