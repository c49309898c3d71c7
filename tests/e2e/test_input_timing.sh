#!/usr/bin/env bash
# Keys whose bytes come apart, and the terminal's answers: an arrow split after its Esc
# within the wait (100 ms, or ESCDELAY) is the arrow, not Esc; an answer about the
# terminal's margins that comes late or in pieces never shows or reads as keys; Alt with
# punctuation, Enter or a Ctrl key is one key, never Esc and the key.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
printf '*  Length\r\n1 m (metre)\r\n1000 mm (millimetre)\r\n*  Mass\r\n1 kg\r\n*  Volume\r\n1 l\r\n*\r\n' \
  >"$E2E_DIR/VARKO.UNT"
printf '*  Numbers\r\nrow 1\r\nrow 2\r\n' >"$E2E_DIR/VARKO.TBL"
running() { [ ! -e "$E2E_DIR/rc" ]; }

# split_down SECONDS: Esc, then the rest of Down SECONDS later.
split_down() {
  e2e_bytes 1b
  sleep "$1"
  e2e_bytes 5b 42
}

# The default wait, with the rest 5 ms after the Esc; ESCDELAY=300 with 150 ms.
for entry in ":0.005" "ESCDELAY=300:0.15"; do
  prefix=${entry%%:*}
  gap=${entry#*:}
  E2E_PREFIX="$prefix" e2e_start LEN
  e2e_wait_for "mm (millimetre)"
  split_down "$gap"
  e2e_wait_until "${prefix:-default}: the split Down moves to Mass" e2e_highlighted Mass
  running || e2e_fail "${prefix:-default}: the split Down read as Esc"
done
# ESCDELAY=0: Esc alone at once, so the same split reads as Esc and ends the program.
E2E_PREFIX="ESCDELAY=0" e2e_start LEN
e2e_wait_for "mm (millimetre)"
split_down 0.15
e2e_expect_eq "$(e2e_wait_exit)" 0 "ESCDELAY=0: Esc ended the program"

# Answers about the margins: late and whole, then in two pieces 150 ms apart. Their
# digits would move the highlight (speed search) and their Esc end the program.
e2e_start LEN
e2e_wait_for "mm (millimetre)"
before=$(e2e_capture_colors)
e2e_type $'\e[?69;2$y'
e2e_bytes 1b 5b 3f 36 39 3b
sleep 0.15
e2e_type '2$y'
e2e_wait_settled
running || e2e_fail "an answer ended the program"
e2e_expect_eq "$(e2e_capture_colors)" "$before" "the screen after the answers"
e2e_keys Down
e2e_wait_until "keys still read" e2e_highlighted Mass

# Alt with punctuation, Enter, Backspace and Ctrl+letter in the grid: none is Esc (which
# would end the program), none moves the highlight.
e2e_keys M-. M-, M-Enter M-BSpace M-= C-M-a M-Tab
e2e_bytes 1b 3b  # Alt+;
e2e_wait_settled
running || e2e_fail "an Alt key read as Esc"
e2e_highlighted Mass || e2e_fail "an Alt key moved the highlight"
# In the scan code viewer each is one key, shown with its code.
e2e_keys Home Enter
e2e_wait_for "<< USAGE >>"
e2e_keys Down Down Enter
e2e_wait_for "Press Any Key Combinations"
for entry in "M-.:0 : 52" "M-Enter:0 : 28" "C-M-f:0 : 33" "M-BSpace:0 : 14"; do
  key=${entry%%:*}
  shown=${entry#*:}
  e2e_keys "$key"
  e2e_wait_until "$key shows $shown" eval '[[ "$(e2e_row 9)" == *"=  $shown" ]]'
done
[[ "$(e2e_row 4)" == *"Scan Code Viewer : Press Any Key Combinations..." ]] ||
  e2e_fail "an Alt key ended the scan code viewer"
e2e_keys Escape Escape Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status"

# tmux does not say it sends Alt as the eighth bit, so "ð" is a letter, not Alt+P: only
# the real Alt+P after it writes a report.
e2e_start LEN
e2e_wait_for "mm (millimetre)"
e2e_type "ð"
e2e_keys M-p
reports() { grep -c '^<< ' "$E2E_DIR/VARKO.OUT" 2>/dev/null || true; }
e2e_wait_until "Alt+P wrote a report" eval '[ "$(reports)" -ge 1 ]'
e2e_expect_eq "$(reports)" 1 "reports after ð and Alt+P"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status after the report"
echo "input timing: ok"
