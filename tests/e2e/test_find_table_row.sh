#!/usr/bin/env bash
# The finder on the shipped data finds a table's row by a word of it: "/gold" lists the
# periodic table's row of gold first, and Enter opens that table's page with the row at
# its top; Esc goes back to the viewer's menu with the table's entry selected. At 80 x 25
# and inside tmux's 80 x 23, where the page's rows stand two terminal rows higher.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
cp "$E2E_HERE/../../data/VARKO.UNT" "$E2E_HERE/../../data/VARKO.TBL" "$E2E_DIR/"

gold='79  Au  Gold           196.97'
for rows in 25 23; do
  left_out=$((25 - rows))
  export E2E_ROWS="$rows"
  echo "at 80 x $rows"
  e2e_start
  e2e_expect_row $((3 - left_out)) "View Tables ►" "the grid"
  e2e_type /
  e2e_expect_row $((3 - left_out)) "Unit name holds :" "the finder"
  e2e_type gold
  e2e_expect_row $((3 - left_out)) "no unit, 4 rows" "the count of what gold finds"
  e2e_expect_row $((5 - left_out)) "$gold" "gold's row listed first"
  e2e_expect_row $((5 - left_out)) "Periodic Table/Elements" "with its table"
  e2e_expect_row $((6 - left_out)) "Resistor" "the colour code's gold after it"
  e2e_keys Enter
  e2e_expect_row $((12 - left_out)) "Periodic Table/Elements║" "the table's entry in the menu"
  e2e_expect_row $((3 - left_out)) "$gold" "gold's row at the page's top"
  e2e_expect_row $((4 - left_out)) "80  Hg  Mercury" "the rows after it below"
  if [ "$rows" = 25 ]; then
    e2e_expect_row 1 "(81/120)" "the page's position on the title row"
  fi
  e2e_keys Down
  e2e_expect_row $((3 - left_out)) "80  Hg  Mercury" "the page scrolls from the row"
  e2e_keys Escape
  e2e_expect_row $((3 - left_out)) "Varkoconverter ►" "back on the menu"
  e2e_keys Escape
  e2e_expect_row $((3 - left_out)) "View Tables ►" "back on the grid"
  e2e_keys Escape
  e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status"
done
echo "ok"
