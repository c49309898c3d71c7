#!/usr/bin/env bash
# A signal that ends the program gives the terminal back, whatever screen is open: the
# modes as they were (echo, canonical input), the cursor shown, mouse reports off and the
# alternate screen left. SIGINT, SIGTERM, SIGHUP, SIGQUIT and every other signal whose
# default action ends a program end it by that action; a crash signal is raised again
# after the terminal is given back.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
printf '*  Length\r\n1 m (metre)\r\n1000 mm (millimetre)\r\n*\r\n' >"$E2E_DIR/VARKO.UNT"
printf '*  Numbers\r\nrow 1\r\nrow 2\r\n' >"$E2E_DIR/VARKO.TBL"

in_input_mode() { [ "$(e2e_pane '#{cursor_flag}')" = 1 ]; }

# open_screen NAME: starts the program and brings it to the screen NAME.
open_screen() {
  case "$1" in
    grid)
      e2e_start LEN
      e2e_wait_for "mm (millimetre)"
      ;;
    input)
      e2e_start LEN
      e2e_wait_for "mm (millimetre)"
      e2e_keys Enter
      e2e_type 5
      e2e_wait_until "input mode shows the cursor" in_input_mode
      ;;
    viewer)
      e2e_start  # "View Tables" is highlighted: Enter opens the viewer
      e2e_wait_for "Length"
      e2e_keys Enter
      e2e_wait_for "<< USAGE >>"
      e2e_type n
      e2e_wait_for "row 2"
      ;;
  esac
}

# Signal, exit status. Under the sanitizers a crash signal would go to their own report
# (and exit status 1); they are told to leave it alone, so it ends the program as it
# would without them.
signals=(INT:130 TERM:143 HUP:129 QUIT:131 SEGV:139)
# Every other signal whose default action ends the program, in the grid.
others=(USR1:138 USR2:140 ALRM:142 PIPE:141 XFSZ:153 XCPU:152 PROF:155 VTALRM:154 SYS:159
  TRAP:133 IO:157 STKFLT:144 PWR:158 RTMIN:162 RTMAX:192)
for screen in grid input viewer; do
  entries=("${signals[@]}")
  [ "$screen" = grid ] && entries+=("${others[@]}")
  for entry in "${entries[@]}"; do
    sig=${entry%%:*}
    status=${entry##*:}
    what="SIG$sig in the $screen"
    E2E_PREFIX="ASAN_OPTIONS=handle_segv=0 UBSAN_OPTIONS=handle_segv=0" open_screen "$screen"
    e2e_expect_eq "$(e2e_pane '#{alternate_on}#{mouse_button_flag}#{mouse_sgr_flag}')" 111 \
      "$what: alternate screen and mouse reports on before the signal"
    kill -s "$sig" "$(e2e_pid)"
    e2e_expect_eq "$(e2e_wait_exit)" "$status" "$what: exit status"
    e2e_expect_eq "$(cat "$E2E_DIR/stty.after")" "$(cat "$E2E_DIR/stty.before")" \
      "$what: terminal modes"
    e2e_expect_eq "$(e2e_pane '#{alternate_on}')" 0 "$what: alternate screen left"
    e2e_expect_eq "$(e2e_pane '#{cursor_flag}')" 1 "$what: cursor shown"
    e2e_expect_eq "$(e2e_pane '#{mouse_button_flag}#{mouse_sgr_flag}')" 00 \
      "$what: mouse reports off"
  done
done
echo "signals: ok"
