#!/usr/bin/env bash
# VARKO.OUT holds what the screen shows: names and rows with the glyphs of control codes
# (→ is code 26, ◙ code 10, ♪ code 13, ← code 27) are written as those glyphs in UTF-8,
# in the unit report and in the viewer's report alike. No control byte reaches the file
# but the CR LF that ends each line, so ◙ does not split a row and `cat VARKO.OUT` cannot
# retitle the terminal.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
export LC_ALL=C.UTF-8
out="$E2E_DIR/VARKO.OUT"
printf '%s\r\n' '*  Osc→◙' '1 m→s' '2 ◙♪' '4 x'$'\e]2;HACKED\a' '*' >"$E2E_DIR/VARKO.UNT"
printf '%s\r\n' '*  Tab→' 'row→one' '◙ split?' $'\e]2;HACKED\a title' $'tab\there' \
  >"$E2E_DIR/VARKO.TBL"

e2e_start OSC
e2e_wait_for "x←]2;HACKED•"
e2e_keys M-p
e2e_wait_until "the unit report is written" test -s "$out"
e2e_keys Home Enter
e2e_wait_for "<< USAGE >>"
e2e_type t
e2e_wait_for "row→one"
size="$(stat -c %s "$out")"
e2e_keys M-p
e2e_wait_until "the viewer report is written" test "$(stat -c %s "$out")" -gt "$size"
e2e_keys Escape
e2e_wait_for "Varkoconverter v2.4a"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status"

# Each line ends with CR LF, and nothing else in the file is a control byte.
e2e_expect_eq "$(LC_ALL=C tr -d '\r\n' <"$out" | LC_ALL=C grep -c '[[:cntrl:]]')" 0 \
  "control bytes in VARKO.OUT"
e2e_expect_eq "$(LC_ALL=C grep -c $'\r$' "$out")" "$(wc -l <"$out")" "lines ended by CR LF"

# pad TEXT WIDTH: TEXT padded with blanks to WIDTH characters (printf counts bytes).
pad() { printf '%s%*s' "$1" $(($2 - ${#1})) ''; }
unit_report=(
  ""
  "$(pad '<< Osc→◙ >>' 33)$(pad 'm→s' 14) $(pad '◙♪' 14) $(pad 'x←]2;HACKED•' 14) "
  "$(printf '%78s' '' | tr ' ' -)"
  "$(pad 'm→s' 27)  |  $(pad ' 1' 13)  $(pad ' .5' 13)  $(pad ' .25' 13)"
  "$(pad '◙♪' 27)  |  $(pad ' 2' 13)  $(pad ' 1' 13)  $(pad ' .5' 13)"
  "$(pad 'x←]2;HACKED•' 27)  |  $(pad ' 4' 13)  $(pad ' 2' 13)  $(pad ' 1' 13)"
  ""
)
viewer_report=("" "<< Tab→ >>" "" "row→one" "◙ split?" "←]2;HACKED• title" "tab○here" "")
expected="$(printf '%s\r\n' "${unit_report[@]}" "${viewer_report[@]}")"
e2e_expect_eq "$(cat "$out")" "$expected" "VARKO.OUT"

# What a user does with the file: show it in the terminal.
e2e_tmux new-window "cat $(printf '%q' "$out"); echo END-OF-CAT; exec sleep 3600"
e2e_wait_for "END-OF-CAT"
[[ "$(e2e_pane '#{pane_title}')" != *HACKED* ]] || e2e_fail "cat VARKO.OUT set the title"
echo "report glyphs: ok"
