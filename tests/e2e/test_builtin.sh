#!/usr/bin/env bash
# The three built-in converters in a real terminal: number base, temperature, and world
# time under a fixed clock in two time zones.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8  # row slices below count characters, not bytes

PROGRAM="$1"

# Starts the program on a one-category unit file and opens the built-in category that
# the grid key (n, t or w) reaches.
open_category() {
  e2e_setup "$PROGRAM"
  printf '*  Length\r\n1 m (metre)\r\n1000 mm\r\n*\r\n' >"$E2E_DIR/VARKO.UNT"
  e2e_start
  e2e_wait_for "Number Base"
  e2e_type "$1"
  e2e_keys Enter
}

# right TEXT: TEXT right-aligned in 22 columns.
right() { printf '%22s' "$1"; }

# cursor_at COL ROW: true when the visible cursor stands in the cell (1-based).
cursor_at() {
  [ "$(e2e_pane '#{cursor_flag} #{cursor_x} #{cursor_y}')" = "1 $(($1 - 1)) $(($2 - 1))" ]
}

leave() {
  e2e_keys Escape
  e2e_keys Escape
  e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status"
  e2e_cleanup
}

# --- Number base: all four bases right-aligned to column 61; a bad digit reopens input.
open_category n
e2e_type 11111111
e2e_keys Enter
e2e_wait_cols 4 40 61 "$(right 377)"
e2e_expect_eq "$(e2e_cols 3 40 61)" "$(right 11111111)" "binary"
e2e_expect_eq "$(e2e_cols 5 40 61)" "$(right 255)" "decimal"
e2e_expect_eq "$(e2e_cols 6 40 61)" "$(right FF)" "hexadecimal"
e2e_keys Up
e2e_type ffff
e2e_keys Enter
e2e_wait_cols 5 40 61 "$(right 65535)"
e2e_expect_eq "$(e2e_cols 3 40 61)" "$(right 1111111111111111)" "binary of FFFF"
e2e_keys Home
e2e_type 51
e2e_keys Enter
# Input reopens empty on the binary row: the cursor waits in its typing column.
e2e_wait_until "input reopened at row 3, column 41" cursor_at 41 3
e2e_type 101
e2e_keys Enter
e2e_wait_cols 5 40 61 "$(right 5)"
leave

# --- Temperature: the formulas from Kelvin, then 100 degrees Celsius in all four scales.
open_category t
e2e_wait_cols 6 40 59 "(9/5)*(K-273.15)+32 "
e2e_expect_eq "$(e2e_cols 3 63 73)" " K (Kelvin)" "Kelvin label"
e2e_keys Down
e2e_type 100
e2e_keys Enter
e2e_wait_cols 3 40 59 "     373.15         "
e2e_expect_eq "$(e2e_cols 4 40 59)" "     100            " "Celsius"
e2e_expect_eq "$(e2e_cols 5 40 59)" "     671.67         " "Rankine"
e2e_expect_eq "$(e2e_cols 6 40 59)" "     212            " "Fahrenheit"
leave

# --- World time: the same instant in Seoul and in UTC shows the same zone times. The
# fixed clock starts at 10:30 in Seoul, 01:30 UTC; faketime reads its start in local time.
for tz in Asia/Seoul UTC; do
  start="$(TZ=$tz date -d '2026-01-01T10:30:00+09:00' '+%Y-%m-%d %H:%M:%S')"
  E2E_PREFIX="TZ=$tz $(e2e_fake_clock "@$start")"
  open_category w
  e2e_wait_cols 3 40 46 " 10:30 "
  e2e_expect_eq "$(e2e_cols 4 40 46)" " 09:30 " "$tz zone 2"
  e2e_expect_eq "$(e2e_cols 13 40 46)" " 01:30 " "$tz G.M.T."
  e2e_expect_eq "$(e2e_cols 14 40 46)" "-22:30 " "$tz zone 12"
  e2e_expect_eq "$(e2e_cols 21 40 46)" " 14:30 " "$tz zone 19, New Zealand's summer time"
  e2e_expect_eq "$(e2e_cols 13 49 71)" "(G.M.T.) Spain, Morocco" "$tz zone name"
  e2e_type k
  e2e_type 12:00
  e2e_keys Enter
  e2e_wait_cols 3 40 46 " 21:00 "
  e2e_expect_eq "$(e2e_cols 21 40 46)" "+01:00 " "$tz zone 19 after 12:00 GMT"
  e2e_type a
  e2e_type 7:30
  e2e_keys Enter
  e2e_wait_cols 3 40 46 " 07:30 "
  leave
done
echo "builtin: ok"
