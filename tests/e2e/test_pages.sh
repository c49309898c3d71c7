#!/usr/bin/env bash
# The user's own categories past the grid's first page and a category of more units than
# a panel has rows, at 80 x 25, 80 x 24 and 80 x 23: the page turned by the keys and the
# wheel, a category of the second page opened from a click, its panel scrolled to the 40th
# unit, a value typed there, Home and a click; each row on the terminal row it must stand
# on, the page and the unit's place on the title row (over the top row at 23).
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
cp "$E2E_HERE/../../data/VARKO.UNT" "$E2E_HERE/../../data/VARKO.TBL" "$E2E_DIR/"
mkdir -p "$E2E_DIR/config/varko"
# Seven categories after the shipped 42, on the second page: 49 file categories, the last
# of them of 40 units.
{
  for i in $(seq 1 6); do printf '*  Added %s\n1 a%s (first)\n2 b%s (second)\n' "$i" "$i" "$i"; done
  printf '*  Forty Units\n'
  for i in $(seq 1 40); do printf '%s rung%s (rung %s)\n' "$i" "$i" "$i"; done
  printf '*\n'
} >"$E2E_DIR/config/varko/VARKO.ADD"

tour() {
  local rows="$1" left_out=$((25 - $1))
  # The terminal row of screen row 3 and below.
  at() { echo $(($1 - left_out)); }
  export E2E_ROWS="$rows"
  echo "pages at 80 x $rows"

  e2e_start
  e2e_expect_row "$(at 3)" "View Tables ►" "the first page"
  e2e_expect_row 1 "(1/2)" "the first of two pages"
  # PgDn keeps to the page, pressed again it turns it; PgUp on the page's first cell
  # turns back.
  local last_cell second_top
  last_cell="$(e2e_cell_at 19 "$(at 25)")"
  second_top="$(e2e_cell_at 19 "$(at 3)")"
  e2e_keys PgDn
  e2e_wait_until "$last_cell, the first page's last, highlighted" e2e_highlighted "$last_cell"
  e2e_keys PgDn
  e2e_expect_row 1 "(2/2)" "the second page"
  e2e_wait_until "Added 1 on the second page" e2e_cell_of "Added 1"
  local added_row
  added_row="$(e2e_row_of "Added 1")"
  e2e_expect_row "$((added_row + 6))" "Forty Units" "the second page's last cell"
  e2e_expect_row "$(at 3)" "rung1 (rung 1)" "Forty Units previewed"
  e2e_expect_row "$(at 25)" "rung23 (rung 23)" "the preview's last row"
  e2e_keys PgUp PgUp
  e2e_expect_row 1 "(1/2)" "back on the first page"
  e2e_wait_until "$second_top, the first page again" e2e_highlighted "$second_top"
  # The wheel goes on across the pages.
  e2e_keys PgDn
  e2e_wait_until "$last_cell again" e2e_highlighted "$last_cell"
  e2e_mouse wheel-down 10 "$(at 12)"
  e2e_expect_row 1 "(2/2)" "the wheel on to the second page"
  e2e_wait_until "the second page's first cell highlighted" \
    eval 'e2e_highlighted "$(e2e_cell_at 1 "$(at 3)")"'

  # A click on Forty Units' cell, Enter: its panel, scrolled to the 40th unit.
  e2e_click_name "Forty Units"
  e2e_expect_row "$(at 3)" "rung1 (rung 1)" "Forty Units picked by a click"
  e2e_keys Enter
  e2e_expect_row "$(at 3)" "A  1 " "Forty Units opened"
  e2e_expect_row 1 "(1/40)" "the first unit's place"
  for _ in $(seq 1 23); do e2e_keys Down; done
  e2e_expect_row 1 "(24/40)" "Down past the last row"
  e2e_expect_row "$(at 25)" "W  1 " "the 24th unit selected on the last row"
  e2e_expect_row "$(at 25)" "rung24 (rung 24)" "the rows scrolled by one"
  e2e_expect_row "$(at 3)" "rung2 (rung 2)" "the first row scrolled"
  e2e_keys End
  e2e_expect_row 1 "(40/40)" "the 40th unit"
  e2e_expect_row "$(at 25)" "rung40 (rung 40)" "the last unit on the last row"
  e2e_type 2
  e2e_keys Enter
  e2e_expect_row "$(at 25)" "W  2 " "a value typed on the 40th unit"
  e2e_expect_row "$(at 3)" "A  .9 " "rung18 converted"
  e2e_keys Home
  e2e_expect_row 1 "(1/40)" "Home"
  e2e_expect_row "$(at 3)" "rung1 (rung 1)" "the first rows again"
  e2e_expect_row "$(at 3)" "A  2 " "the first unit selected, the value kept"
  e2e_expect_row "$(at 25)" "W  46 " "rung23 converted"
  # A click on the third row selects rung3 with the value 1.
  e2e_click 45 "$(at 5)"
  e2e_expect_row 1 "(3/40)" "rung3 clicked"
  e2e_expect_row "$(at 3)" "A  .3333333" "rung1 converted"
  e2e_keys Escape
  e2e_expect_row 1 "(2/2)" "the grid on the second page again"
  e2e_keys Escape
  e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status"
}

tour 25
tour 24
tour 23
echo "pages: ok"
