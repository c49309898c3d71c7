#!/usr/bin/env bash
# Alt+C in tmux with set-clipboard on, which takes the clipboard sequence into a paste
# buffer: the buffer holds the selected row's value as the screen shows it, without
# blanks, in a file category (in the comma format too), the number base and world time;
# a row's letter while the mark stands puts that row's value there.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
export LC_ALL=C.UTF-8
cp "$E2E_HERE/../../data/VARKO.UNT" "$E2E_DIR/"
E2E_PREFIX="$(e2e_fake_clock '2026-01-01 10:30:00')"

# buffer_is TEXT: true when the newest paste buffer holds TEXT.
buffer_is() { [ "$(e2e_tmux show-buffer 2>/dev/null)" = "$1" ]; }

# copied TEXT WHAT: waits for the marker, then for TEXT in the newest paste buffer.
copied() {
  e2e_wait_for "<COPIED>"
  e2e_wait_until "$2: the buffer holding [$1]" buffer_is "$1"
}

e2e_start LEN
e2e_tmux set -g set-clipboard on
e2e_wait_for "km (kilometre)"
e2e_keys Enter
e2e_type i12
e2e_keys Enter
e2e_wait_for "I  12"
e2e_keys M-c
copied 12 "the typed value"
# While the mark stands a row's letter copies that row, and leaves the selection as it was.
e2e_keys a
copied 3.6576 "row A's value"
e2e_keys M-c
copied 12 "the selected row's value again"
e2e_keys M-f  # the next key: the title line again
e2e_wait_for "- KELDRAN"
e2e_wait_for "E  3,657,600"
e2e_type 1234567
e2e_keys Enter
e2e_wait_for "I  1,234,567"
e2e_keys M-c
copied 1,234,567 "a value with its commas"

e2e_keys Escape Home
e2e_type n  # from the top: Number Base
e2e_wait_for "binary (2)"
e2e_keys Enter End
e2e_type 1FFFFF
e2e_keys Enter
e2e_wait_for "111111111111111111111"
e2e_keys M-c
copied 1FFFFF "the number base's digits"
e2e_row 6 | grep -q "1FFFFF" || e2e_fail "the hexadecimal row no longer shows its digits"

e2e_keys Escape Down Down
e2e_wait_for "Korea, Japan"
e2e_keys Enter
e2e_type k
e2e_keys M-c
# Row K is read once the copy's mark shows, so after the program has taken the letter.
e2e_wait_for "<COPIED>"
zone="$(e2e_row 13)"
copied "${zone:40:5}" "world time"  # the selected zone's time, without its day marker
e2e_keys Escape Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status"
echo "copy: ok"
