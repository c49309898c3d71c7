#!/usr/bin/env bash
# The console on a real terminal: file bytes drawn as glyphs, colours, a mouse click,
# and the terminal given back after Esc and after SIGTERM.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
# A category named with a BEL and an ESC [2J, which would ring and clear the terminal
# if they reached it.
e2e_fixture control_bytes.unt VARKO.UNT

highlight=$'\e[93m\e[41m'  # yellow (DOS 14) on red (DOS 4)
file_text=$'\e[36m'  # cyan (DOS 3)

e2e_start len
e2e_wait_for "Bell•Esc←[2J"
length_row="$(e2e_row_of Length)"
bell_row="$(e2e_row_of Bell)"
# One cell per byte: the divider stays in column 36.
e2e_expect_eq "$(e2e_row "$bell_row")" "Bell•Esc←[2J$(printf '%23s')║" "category with control bytes"
e2e_capture | grep -qF "Varkoconverter" || e2e_fail "the title is gone: the screen was cleared"
e2e_expect_eq "$(e2e_pane '#{window_bell_flag}')" 0 "no bell rang"
e2e_expect_eq "$(e2e_pane '#{alternate_on}')" 1 "alternate screen in use"

# "len" highlights Length; a click on the next cell moves the highlight there.
e2e_row_has_colors "$length_row" "${highlight}Length" || e2e_fail "Length is not highlighted"
e2e_row_has_colors "$bell_row" "${file_text}Bell" || e2e_fail "Bell is not in the file category colour"
e2e_click_name Bell
e2e_wait_until "the click highlights the cell under the pointer" \
  e2e_row_has_colors "$bell_row" "${highlight}Bell"
e2e_row_has_colors "$length_row" "${file_text}Length" || e2e_fail "Length is still highlighted"

e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status after Esc"
e2e_expect_eq "$(e2e_pane '#{alternate_on}')" 0 "alternate screen left after Esc"
e2e_expect_eq "$(e2e_pane '#{cursor_flag}')" 1 "cursor shown after Esc"
e2e_capture | grep -qF "Terminate !! **" || e2e_fail "the closing line is not on the normal screen"

# SIGTERM: the terminal comes back the same, then the signal ends the program.
e2e_start
e2e_wait_for "Bell•Esc←[2J"
kill -TERM "$(e2e_pid)"
e2e_expect_eq "$(e2e_wait_exit)" 143 "exit status after SIGTERM"
e2e_expect_eq "$(e2e_pane '#{alternate_on}')" 0 "alternate screen left after SIGTERM"
e2e_expect_eq "$(e2e_pane '#{cursor_flag}')" 1 "cursor shown after SIGTERM"
e2e_expect_eq "$(cat "$E2E_DIR/stty.after")" "$(cat "$E2E_DIR/stty.before")" "terminal modes"

# NO_COLOR: the monochrome scheme, the highlight in reverse video.
E2E_PREFIX="NO_COLOR=1" e2e_start len
e2e_wait_for "Bell•Esc←[2J"
e2e_row_has_colors "$length_row" $'\e[7mLength' || e2e_fail "Length is not in reverse video"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status after Esc"

