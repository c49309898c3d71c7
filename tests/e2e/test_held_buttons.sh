#!/usr/bin/env bash
# Esc always wins over a button held, or lost (pressed or dragged, never let go, as when
# it is let go outside the window): the screens left by Esc ignore it, so four Escs end
# the program from a conversion screen, the number base screen and the calendar.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
cp "$E2E_HERE/../../data/VARKO.UNT" "$E2E_HERE/../../data/VARKO.TBL" "$E2E_DIR/"

# ended: the program has ended; reads: how many reads it has made; read_since N: it has
# made more than N (it took what was sent after) or has ended.
ended() { [ -e "$E2E_DIR/rc" ]; }
reads() { awk '/^syscr/ { print $2 }' "/proc/$(e2e_pid)/io" 2>/dev/null || echo 0; }
read_since() { ended || [ "$(reads)" -gt "$1" ]; }

# waiting: the program waits for input, or, where a held button repeats (the calendar),
# is in the pause between two repeats, which is most of its time there; ended counts too.
waiting() { ended || e2e_in_poll || e2e_in_pause; }

# held NAME REPORT WAIT_FOR ARGS...: starts the program with ARGS, goes where the keys
# lead to WAIT_FOR, holds the button as REPORT says, then presses Esc up to four times,
# each once the previous one was read and the program waits (no key is sent while it is
# busy with the one before): the program must end.
held() {
  local name=$1 report=$2 wait_for=$3
  shift 3
  e2e_start "$@"
  e2e_wait_for "View Tables"
  e2e_keys "${keys[@]}"
  e2e_wait_for "$wait_for"
  e2e_type "$report"
  local i before
  for i in 1 2 3 4; do
    ended && break
    e2e_wait_until "$name: Esc $i awaited" waiting
    before=$(reads)
    e2e_keys Escape
    e2e_wait_until "$name: Esc $i read" read_since "$before"
  done
  e2e_expect_eq "$(e2e_wait_exit)" 0 "$name: Esc x 4 ended the program"
}

keys=(Enter)
held "a drag held on a unit" $'\e[<32;42;7M' "µm (micrometre)" LEN
held "a press held on a unit" $'\e[<0;42;7M' "µm (micrometre)" LEN
keys=(Down Enter)
held "a drag held in number base" $'\e[<32;42;4M' "binary (2)"
keys=(Enter Down Down Down Enter)
held "a drag held on the calendar" $'\e[<32;50;8M' "S  M  T  W  T  F  S"
echo "held buttons: ok"
