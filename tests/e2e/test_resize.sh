#!/usr/bin/env bash
# A terminal made smaller than 80 x 25 shows only the notice; made 80 x 25 again it shows
# every screen as it was, colours and cursor included: the grid, the conversion screen
# with a value, input mode, and a table page scrolled down.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
printf '*  Length\r\n1 m (metre)\r\n100 cm (centimetre)\r\n1000 mm (millimetre)\r\n*\r\n' \
  >"$E2E_DIR/VARKO.UNT"
{
  echo "*  Numbers"
  for i in $(seq 1 40); do echo "row $i"; done
} >"$E2E_DIR/VARKO.TBL"
notice="Please enlarge the terminal to 80 x 25"

# The whole look of the pane: rows with their colours, and the cursor where it shows.
look() {
  e2e_capture_colors | awk -f "$E2E_HERE/visible_cells.awk"
  e2e_pane '#{?cursor_flag,cursor at #{cursor_x}#,#{cursor_y},no cursor}'
}
shows_notice() { [ "$(e2e_capture)" = "$notice" ]; }
looks_like() { [ "$(look)" = "$1" ]; }

# open_screen NAME: brings the program to the screen NAME.
open_screen() {
  case "$1" in
    grid)
      e2e_start LEN
      e2e_wait_for "mm (millimetre)"
      ;;
    conversion)
      e2e_start LEN
      e2e_wait_for "mm (millimetre)"
      e2e_keys Enter Down
      e2e_type 12
      e2e_keys Enter
      e2e_wait_for "A  .12"
      ;;
    input)
      e2e_start LEN
      e2e_wait_for "mm (millimetre)"
      e2e_keys Enter Down
      e2e_type 34
      e2e_wait_until "input mode shows the cursor" eval '[ "$(e2e_pane "#{cursor_flag}")" = 1 ]'
      ;;
    page)
      e2e_start
      e2e_wait_for "Length"
      e2e_keys Enter
      e2e_wait_for "<< USAGE >>"
      e2e_type n
      e2e_wait_for "row 23"
      e2e_keys Enter Down Down
      e2e_wait_for "(3/40)"
      ;;
  esac
}

for screen in grid conversion input page; do
  open_screen "$screen"
  before="$(look)"
  e2e_tmux resize-window -x 80 -y 24
  e2e_wait_until "$screen: the notice at 80 x 24" shows_notice
  e2e_tmux resize-window -x 80 -y 25
  e2e_wait_until "$screen: the same screen at 80 x 25 again" looks_like "$before"
done

# The program still takes keys after the round trip: the page scrolls on.
e2e_keys Down
e2e_wait_for "(4/40)"
e2e_expect_eq "$(e2e_row 25)" "$(printf '%23s║ row 26' '')" "bottom line after one more Down"
echo "resize: ok"
