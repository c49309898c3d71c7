#!/usr/bin/env bash
# The program in real xterm with xterm's default settings, against tmux: the same key
# scripts must leave the same screens (rows and colours) in both. The scripts take the
# grid on a tour (moves, speed search, a value typed and calculated), scroll a table
# page by line and by page (xterm has left and right margins, so the page scrolls by
# them there; tmux scrolls whole rows), show arrows, F-keys and modified keys in the
# scan code viewer, click and turn the wheel, use Alt+F, Alt+I, Alt+P and Alt with
# other keys as xterm sends them by default, Alt+C, whose clipboard sequence xterm
# refuses by default, show world time, find a unit by its name and show the keys; and a
# tour at 80 x 24.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/xterm.sh"
e2e_setup "$1"
xt_setup
cp "$E2E_HERE/../../data/VARKO.UNT" "$E2E_HERE/../../data/VARKO.TBL" "$E2E_DIR/"
# A stopped clock, so that the times shown (world time) are the same in both runs.
E2E_PREFIX="$(e2e_fake_clock '2026-01-01 10:30:00')"
export E2E_PREFIX

# both NAME [ARGS...] < SCRIPT: runs the script in tmux, then in xterm, and compares.
both() {
  local script
  script="$(cat)"
  e2e_script tmux "$@" <<<"$script"
  e2e_script xterm "$@" <<<"$script"
  e2e_same_snapshots "$1"
}

# The grid: moves of every kind, speed search, a category opened, a value typed and an
# operation on it, units selected, back, and the end.
both grid_tour <<'SCRIPT'
wait Alt+P : Print Unit Table
keys Down Down Down Down
wait m (metre)
snap
keys Right Down Down
wait statC (statcoulomb, Fr)
snap
keys End
wait lb/ft3 (pound per cubic ft)
snap
keys PageUp
wait m3/min (cubic metre/min)
keys PageDown Left
wait sh tn/yd3 (short ton/yd3)
snap
keys Home
type v
wait mL (millilitre, cm3)
snap
type v
wait c (speed of light)
keys Up Up
wait mL (millilitre, cm3)
keys Enter Down Down
type 12
keys Enter
type *3
keys Enter
wait .00036
snap
keys Up Home End
snap
keys Escape
snap
keys Escape
end 0
SCRIPT

# A table page scrolled line by line and by page: in xterm by its left and right margins.
both table_page <<'SCRIPT'
wait Alt+P : Print Unit Table
keys Enter
wait << USAGE >>
type p
wait Hydrogen
snap
keys Enter
wait (1/120)
snap
keys Down Down Down
wait (4/120)
snap
keys PageDown
wait (27/120)
snap
keys Up Up
wait (25/120)
snap
keys Down Down Down Down Down Down Down Down Down Down
wait (35/120)
snap
keys Up Up Up Up Up Up Up Up Up
wait (26/120)
snap
keys End
wait (98/120)
snap
keys Down Down
wait (100/120)
snap
keys PageUp
wait (77/120)
keys Home
wait (1/120)
snap
keys Escape
wait - KELDRAN
snap
keys Escape
wait Alt+P : Print Unit Table
keys Escape
end 0
SCRIPT

# The scan code viewer: arrows, F-keys and keys with Shift, Ctrl and Alt.
both scan_codes <<'SCRIPT'
wait Alt+P : Print Unit Table
keys Enter
wait << USAGE >>
keys Down Down Enter
wait Press Any Key Combinations
keys Up
wait  0 : 72
snap
keys Down
wait  0 : 80
keys Left
wait  0 : 75
keys Right
wait  0 : 77
snap
keys Home
wait  0 : 71
keys End
wait  0 : 79
keys PageUp
wait  0 : 73
keys PageDown
wait  0 : 81
keys IC
wait  0 : 82
keys DC
wait  0 : 83
snap
keys F1
wait  0 : 59
snap
keys F5
wait  0 : 63
keys F10
wait  0 : 68
keys F11
wait  0 : 133
keys F12
wait  0 : 134
snap
keys S-F5
wait  0 : 88
snap
keys C-F5
wait  0 : 98
snap
keys M-F5
wait  0 : 108
snap
keys S-Up
wait  0 : 72
snap
keys C-Up
wait  0 : 141
snap
keys M-Up
wait  0 : 152
snap
keys C-Home
wait  0 : 119
keys C-PageUp
wait  0 : 132
snap
keys C-Right
wait  0 : 116
keys BTab
wait  0 : 15
keys M-Left
wait  0 : 155
snap
keys S-F12
wait  0 : 136
keys C-a
wait =  1
snap
type q
wait =  113
snap
keys Escape
wait =  27
snap
keys Escape
wait Alt+P : Print Unit Table
keys Escape
end 0
SCRIPT

# The mouse: clicks on the grid, on a unit and on a table page, the wheel, a click while
# a value is typed (dropped), and a press held on "View Tables" (the viewer opens once).
both mouse <<'SCRIPT'
wait Alt+P : Print Unit Table
click 5 8
wait kg (kilogram)
snap
wheel-down 60 12
wheel-down 60 12
wait m² (square metre)
snap
click 60 5
wait <<  Varkoconverter
snap
wheel-down 60 20
wheel-up 60 20
wheel-up 60 20
snap
type 5
click 60 7
keys Enter
wait 50000
snap
click 10 12
snap
press 3 3
wait << USAGE >>
snap
release 3 3
wheel-down 10 10
wheel-down 10 10
wheel-down 10 10
wheel-down 10 10
wheel-down 10 10
wheel-down 10 10
wheel-down 10 10
wheel-down 10 10
wheel-down 10 10
wait Hydrogen
click 60 20
wait (1/120)
wheel-down 60 20
wheel-down 60 20
wait (7/120)
snap
click 10 8
wait - KELDRAN
snap
keys Escape
wait m² (square metre)
snap
keys Escape
end 0
SCRIPT

# Alt+C copies a value through the clipboard sequence, which xterm refuses with its
# default settings (and tmux, by its default, keeps to itself): neither says it takes it,
# so the mark says the copy was sent, and nothing else on the screen changes.
both copy LEN <<'SCRIPT'
wait km (kilometre)
keys Enter
type i12
keys Enter
wait I  12
keys M-c
wait <SENT>
snap
keys Escape Up Up Up
wait binary (2)
keys Enter End
type FF
keys Enter
wait 11111111
keys M-c
wait <SENT>
snap
keys Down
wait KELDRAN
snap
keys Escape Escape
end 0
SCRIPT

# Alt+F cycles the format in the grid and in a category, Alt+I shows reciprocals, Alt+P
# appends the table to the report, and Alt with a letter, a digit, "-" and Backspace is
# one key in the scan code viewer: with xterm's default settings, where Alt sets the
# eighth bit unless the program asks for Esc first. (Alt+Enter never reaches the
# program there: xterm takes it for its full screen.)
both alt_keys LEN <<'SCRIPT'
wait km (kilometre)
keys M-f
wait 1,000,000
snap
keys M-f
wait 1.000000E+06
snap
keys M-f Enter Down
wait 1000
keys M-i
wait <INVERSE>
snap
keys M-f Escape
snap
keys M-p
file VARKO.OUT
snap
keys Home Enter
wait << USAGE >>
keys Down Down Enter
wait Press Any Key Combinations
keys M-q
wait  0 : 16
snap
keys M-5
wait  0 : 124
snap
keys M--
wait  0 : 130
keys M-BSpace
wait  0 : 14
snap
keys Escape
wait =  27
keys Escape
keys Escape
end 0
SCRIPT

# World time: the preview, its screen, a time typed in a half-hour zone (Sri Lanka), and
# another zone selected, with the clock standing.
both world_time WORLD <<'SCRIPT'
wait Korea, Japan
snap
keys Enter
type e
type 12:00
keys Enter
wait  12:00
snap
keys Down
snap
keys Escape
keys Escape
end 0
SCRIPT

# The unit finder (/): a part of a name typed, the matches with their categories, one
# opened by the arrows and Enter with its unit selected, another by a click; then the
# keys page (F1), and Esc back each time.
both finder <<'SCRIPT'
wait Alt+P : Print Unit Table
type /
wait Unit name holds
type furlong
wait 1 unit
snap
keys Enter
wait fur (furlong, 660 ft)
snap
keys Escape Down
wait kg (kilogram)
type /
type square f
wait ft² (square foot)
keys Down
snap
click 60 6
wait mm²/s (square mm per s)
snap
keys Escape
keys F1
wait Alt+C
snap
keys Escape
wait Mass/Weight
snap
keys Escape
end 0
SCRIPT

# At 80 x 24, xterm's own default size: the screens without their separator, a click on
# the last unit and on the first grid cell where they show, the inverse mark on the title
# row, and a table page at its end.
E2E_ROWS=24 both rows24 LEN <<'SCRIPT'
wait a0 (Bohr radius)
snap
keys Enter
click 45 24
wait W  1
snap
keys M-i
wait <INVERSE>
snap
keys Escape
wait - KELDRAN
click 3 2
wait << USAGE >>
type p
wait Hydrogen
keys Enter End
wait Oganesson
wait (98/120)
snap
keys Escape
wait - KELDRAN
keys Escape
wait Varkoconverter v2.4a
keys Escape
end 0
SCRIPT

echo "xterm: ok"
