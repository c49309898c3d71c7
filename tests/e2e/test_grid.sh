#!/usr/bin/env bash
# The category grid in a real terminal: the title screen, pre-selection by a word, the
# highlighted cell's colours, a mouse click, and Esc's closing line left on the screen.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
cat > "$E2E_DIR/VARKO.UNT" <<'UNITS'
Fixture for the grid
*  Angle
1 rad (radian)
*  Length
1 m (metre)
1000 mm (millimetre)
*  Mass/Weight
1 kg (kilogram)
*
UNITS

# Started with a word found inside a name (second pass): Length is highlighted.
e2e_start gt
e2e_wait_for "m (metre)"
e2e_expect_eq "$(e2e_row 1)" "<<  Varkoconverter v2.4a (01/1995) >>   - by Tolvane                 - KELDRAN" "title line"
e2e_expect_eq "$(e2e_row 2)" "$(printf '─%.0s' {1..35})╥$(printf '─%.0s' {1..44})" "separator"
length_row="$(e2e_row_of Length)"
e2e_expect_eq "$(e2e_row "$length_row" | cut -c1-17)" "Length           " "Length cell"
e2e_row_has_colors "$length_row" $'\e[93m\e[41mLength' || e2e_fail "Length is not drawn 14 on 4"
e2e_row_has_colors 3 $'\e[96mView Tables' || e2e_fail "a built-in category is not drawn 11 on 0"
e2e_row_has_colors "$(e2e_row_of Angle)" $'\e[36mAngle' || e2e_fail "a file category is not drawn 3 on 0"

# A click on the Mass/Weight cell moves the highlight there and previews it.
e2e_click_name Mass/Weight
e2e_wait_for "kg (kilogram)"
e2e_highlighted Mass/Weight || e2e_fail "the click did not highlight Mass/Weight"

# Speed search by the second initial: W finds World Time (4) first, then Mass/Weight.
e2e_type w
e2e_wait_until "World Time highlighted" e2e_highlighted "World Time"

# Esc ends the program; its closing line stays on the normal screen.
e2e_keys Escape
status=$(e2e_wait_exit)
e2e_expect_eq "$status" 0 "exit status after Esc"
e2e_wait_for "Terminate !! **"
e2e_expect_eq "$(e2e_row 3)" " ** $E2E_DIR/varko Terminate !! **" "closing line"

# Without the unit file: the not-found message, exit status 1.
rm "$E2E_DIR/VARKO.UNT"
e2e_start
status=$(e2e_wait_exit)
e2e_expect_eq "$status" 1 "exit status without a unit file"
e2e_expect_eq "$(e2e_row 1)" "*** ERROR : Cannot find definition file (VARKO.UNT or VARKO.TBL)" "not-found message"
echo "grid: ok"
