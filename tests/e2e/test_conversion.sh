#!/usr/bin/env bash
# The typical use, step by step: start with LEN, open Length, select the third unit, type
# 12 and then *3, switch the format, leave, append the table to VARKO.OUT, end.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
export LC_ALL=C.UTF-8
# from_col ROW COL: row ROW of the pane from column COL on (counted in characters).
from_col() { local row; row=$(e2e_row "$1"); echo "${row:$(($2 - 1))}"; }
cat > "$E2E_DIR/VARKO.UNT" <<'UNITS'
*  Length
1 m (metre)
100 cm (centimetre)
1000 mm (millimetre)
0.001 km (kilometre)
*
UNITS

e2e_start LEN
e2e_wait_for "km (kilometre)"
e2e_keys Enter Down Down
e2e_type 12
e2e_keys Enter
e2e_type '*3'
e2e_keys Enter
e2e_wait_for "A  .036"
e2e_expect_eq "$(from_col 4 37)" "B  3.6           cm (centimetre)" "centimetres"
e2e_expect_eq "$(from_col 5 37)" "C  36            mm (millimetre)" "the typed row"
e2e_expect_eq "$(from_col 6 37)" "D  .000036       km (kilometre)" "kilometres"
e2e_row_has_colors 5 $'\e[93m\e[41m 36 ' || e2e_fail "the selected row is not highlighted"

# Alt+F twice: the pattern format.
e2e_keys M-f M-f
e2e_wait_for "A  3.600000E-02"

# Left back to the grid (a whole sequence, never read as part of Alt+P), Alt+P appends
# the table, Esc ends.
e2e_keys Left
e2e_keys M-p
e2e_wait_file VARKO.OUT
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status"
e2e_expect_eq "$(sed -n 2p "$E2E_DIR/VARKO.OUT" | tr -d '\r')" \
  "<< Length >>                     m (metre)      cm (centimetre mm (millimetre km (kilometre) " \
  "report header"
e2e_expect_eq "$(wc -l < "$E2E_DIR/VARKO.OUT")" 8 "report lines"

# The README's first conversion, on the shipped data: L and Enter open Length, I selects
# the foot, 12 and Enter give 3.6576 metres.
cp "$E2E_HERE/../../data/VARKO.UNT" "$E2E_HERE/../../data/VARKO.TBL" "$E2E_DIR/"
e2e_start
e2e_wait_for "Mass/Weight"
e2e_type L
e2e_keys Enter
e2e_type I
e2e_type 12
e2e_keys Enter
e2e_wait_for "I  12            ft (foot)"
e2e_expect_eq "$(from_col 3 37)" "A  3.6576        m (metre)" "12 ft in metres"
echo "conversion: ok"
