#!/usr/bin/env bash
# Each screen (the grid, the conversion screen with a value, input mode, a table page
# scrolled down) resized: at 80 x 24 it shows its 25 rows but the separator, at 80 x 23
# its rows 3..25 (a page's position over the top row's right end), colours and cursor
# included; smaller than 80 x 23 only the notice; made 80 x 25 again, it is as it was.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
printf '*  Length\r\n1 m (metre)\r\n100 cm (centimetre)\r\n1000 mm (millimetre)\r\n*\r\n' \
  >"$E2E_DIR/VARKO.UNT"
{
  echo "*  Numbers"
  for i in $(seq 1 40); do echo "row $i"; done
} >"$E2E_DIR/VARKO.TBL"
notice="Terminal is 80 x 22; Varkoconverter needs 80 x 23 or more. Esc quits."

# The whole look of the pane: rows with their colours, and the cursor where it shows
# (its row counted from 1).
look() {
  e2e_visible_cells
  e2e_pane '#{?cursor_flag,cursor at #{cursor_x}#,#{e|+:#{cursor_y},1},no cursor}'
}
shows_notice() { [ "$(e2e_capture)" = "$notice" ]; }
looks_like() { [ "$(look)" = "$1" ]; }

# fitted LOOK ROWS: what LOOK (of 25 rows) becomes on ROWS rows: at 24 row 2 left out, at
# 23 rows 1 and 2, and the cursor's row with them; the top row's right end, where marks
# stand, is left to the caller (cut off by `cut -c`).
fitted() {
  local rows="$2" skip=$((25 - $2))
  awk -v skip="$skip" -v rows="$rows" '
    NR <= 25 { if ((skip == 1 && NR == 2) || (skip == 2 && NR <= 2)) next; print; next }
    /^cursor at/ { split($3, at, ","); y = at[2] - skip; if (skip == 1 && at[2] == 1) y = 1
                   if (y < 1 || (skip == 1 && at[2] == 2)) print "no cursor"; else print "cursor at " at[1] "," y
                   next }
    { print }' <<<"$1"
}
# A row's cells without the colours, for the columns where a mark may stand.
plain_text() { sed -e 's/{[^}]*}//g'; }
looks_fitted() {
  [ "$(look | sed 1d)" = "$(fitted "$1" "$2" | sed 1d)" ] || return 1
  [ "$2" = 24 ] && [ "$(look | sed -n 1p)" = "$(fitted "$1" 24 | sed -n 1p)" ] && return 0
  # At 23 the top row is row 3, but for its last 9 columns (a mark may lie over them); the
  # blanks at the end of its text are the capture's where they were written, not erased.
  [ "$(look | sed -n 1p | plain_text | cut -c1-71 | sed 's/ *$//')" = \
    "$(fitted "$1" 23 | sed -n 1p | plain_text | cut -c1-71 | sed 's/ *$//')" ]
}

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
  e2e_wait_settled
  before="$(look)"
  for rows in 24 23; do
    e2e_tmux resize-window -x 80 -y "$rows"
    e2e_wait_until "$screen: its rows at 80 x $rows" looks_fitted "$before" "$rows"
  done
  e2e_tmux resize-window -x 80 -y 22
  e2e_wait_until "$screen: the notice at 80 x 22" shows_notice
  e2e_tmux resize-window -x 80 -y 25
  e2e_wait_until "$screen: the same screen at 80 x 25 again" looks_like "$before"
done

# The program still takes keys after the round trip: the page scrolls on.
e2e_keys Down
e2e_wait_for "(4/40)"
e2e_expect_eq "$(e2e_row 25)" "$(printf '%23s║ row 26' '')" "bottom line after one more Down"
# At 80 x 23 the page's position stands over the top row's right end.
e2e_tmux resize-window -x 80 -y 23
e2e_wait_until "the position at 80 x 23" eval '[[ "$(e2e_row 1)" == *"║ row 4 "*" (4/40)" ]]'
echo "resize: ok"
