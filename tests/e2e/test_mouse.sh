#!/usr/bin/env bash
# The mouse in a real terminal, by its SGR reports: clicks made where no mouse is read are
# dropped, keys typed while a button is held are all taken, the extra buttons do nothing,
# a press that opens a screen does not also act in it, and the wheel moves as Up and Down.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
export LC_ALL=C.UTF-8
# from_col ROW COL: row ROW of the pane from column COL on (counted in characters).
from_col() { local row; row=$(e2e_row "$1"); echo "${row:$(($2 - 1))}"; }
# stays WHAT SECONDS COMMAND...: fails when COMMAND stops succeeding within SECONDS.
stays() {
  local what="$1" deadline=$((SECONDS + $2))
  shift 2
  while [ $SECONDS -lt $deadline ]; do
    "$@" || e2e_fail "not so for long: $what"
    sleep 0.1
  done
}
row_is() { [ "$(e2e_row "$1")" = "$2" ]; }
pane_has() { e2e_capture | grep -qF -- "$1"; }

cat >"$E2E_DIR/VARKO.UNT" <<'UNITS'
*  Length
1 m (metre)
100 cm (centimetre)
1000 mm (millimetre)
0.001 km (kilometre)
*  Mass
1 kg (kilogram)
*
UNITS
{
  echo "*  Numbers"
  for i in $(seq 1 100); do echo "row $i"; done
} >"$E2E_DIR/VARKO.TBL"

e2e_start LEN
e2e_wait_for "km (kilometre)"

# The extra buttons (8 to 11) are no clicks: the highlight stays on Length.
for button in 8 9 10 11; do
  e2e_mouse press 4 5 "$button"
  e2e_mouse release 4 5 "$button"
done
# The wheel moves the grid's highlight as Down and Up do, wherever the pointer is.
e2e_mouse wheel-down 60 20
e2e_wait_for "kg (kilogram)"
e2e_wait_until "Mass highlighted" e2e_highlighted Mass
e2e_mouse wheel-up 5 12
e2e_wait_for "km (kilometre)"
e2e_wait_until "Length highlighted again" e2e_highlighted Length

# In the conversion screen: 5 typed, a click on item C while the cell is open, Enter. The
# click is dropped; the 5 is taken for metres. Down then selects B, with the 5 kept.
e2e_keys Enter
e2e_type 5
e2e_click 60 5
e2e_keys Enter Down
e2e_wait_for "A  .05 "
e2e_expect_eq "$(from_col 4 37)" "B  5             cm (centimetre)" "the typed value, read in B"
e2e_expect_eq "$(from_col 5 37)" "C  50            mm (millimetre)" "item C"
# A notch down selects C, two up A.
e2e_mouse wheel-down 60 20
e2e_wait_until "C highlighted" e2e_row_has_colors 5 $'\e[93m\e[41m 5 '
e2e_mouse wheel-up 60 20
e2e_mouse wheel-up 60 20
e2e_wait_until "A highlighted" e2e_row_has_colors 3 $'\e[93m\e[41m 5 '
e2e_keys Escape

# A press held on "View Tables" opens the viewer once, and does not leave it from the
# first entry under it; held on that entry, it goes back to the grid once.
e2e_mouse press 3 3
e2e_wait_for "<< USAGE >>"
stays "the viewer stays open while the press is held" 1 pane_has "<< USAGE >>"
e2e_mouse release 3 3
e2e_mouse press 5 3
e2e_wait_for "Varkoconverter v2.4a"
stays "the grid stays while the press is held" 1 pane_has "Varkoconverter v2.4a"
e2e_mouse release 5 3
e2e_wait_until "Length highlighted after the viewer" e2e_highlighted Length

# In the viewer the wheel moves the menu's highlight: four notches to the table.
e2e_keys Home Enter
e2e_wait_for "Varkoconverter ►"
for n in 1 2 3 4; do e2e_mouse wheel-down 60 12; done
e2e_wait_for "row 23"
# The scan code viewer reads no mouse: a click there is not taken by the menu after Esc
# (it would open the viewer again); Up then highlights the calendar.
e2e_mouse wheel-up 60 12
e2e_mouse wheel-up 60 12
e2e_wait_for "SCAN CODE NUMBER"
e2e_keys Enter
e2e_wait_for "Press Any Key Combinations"
e2e_click 60 10
e2e_keys Escape Down
e2e_wait_for "S  M  T  W  T  F  S"
e2e_wait_until "Calendar highlighted" e2e_highlighted Calendar

# A click on the page that is held on opens the calendar and does not page it.
e2e_mouse press 40 20
e2e_wait_for "$(date +%m-%d-%Y)"
stays "the calendar stays on its months while the press is held" 1 row_is 4 "$(e2e_row 4)"
e2e_mouse release 40 20
e2e_keys Escape  # the calendar drops keys typed ahead: Down after it has closed
e2e_wait_for "KELDRAN"
e2e_keys Down
e2e_wait_for "row 23"

# The same for a table page, opened by a press held on its lower half.
e2e_mouse press 40 20
e2e_wait_for "(1/100)"
stays "the page stays at its top while the press is held" 1 pane_has "(1/100)"
e2e_mouse release 40 20
# The wheel scrolls it three lines a notch.
e2e_mouse wheel-down 40 12
e2e_mouse wheel-down 40 12
e2e_wait_for "(7/100)"
e2e_mouse wheel-up 40 12
e2e_wait_for "(4/100)"
e2e_expect_eq "$(from_col 3 26)" "row 4" "top line after the wheel"
e2e_keys Home
e2e_wait_for "(1/100)"

# 60 keys typed while the button is held on the page (where it would scroll up, which at
# the top does nothing), then the release: every key is taken, at once, and the page does
# not go on scrolling after the release.
keys="$(e2e_sgr_mouse press 40 11)"
for i in $(seq 1 60); do keys+=$'\e[B'; done
keys+="$(e2e_sgr_mouse release 40 11)"
e2e_tmux send-keys -l -- "$keys"
e2e_wait_for "(61/100)" 3
stays "the page stays after the release" 1 pane_has "(61/100)"
e2e_expect_eq "$(from_col 3 26)" "row 61" "top line after 60 Downs"

e2e_keys Escape Escape
e2e_wait_for "Varkoconverter v2.4a"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status"
echo "mouse: ok"
