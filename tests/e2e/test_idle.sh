#!/usr/bin/env bash
# Idle, the program sleeps in the kernel: over 3 s with nothing typed it wakes not once on
# the grid or in the viewer, and on world time only for its clock's next minute. Under a
# clock that runs 60 times too fast it follows that clock and still does not spin.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
cp "$E2E_HERE/../../data/VARKO.UNT" "$E2E_HERE/../../data/VARKO.TBL" "$E2E_DIR/"

# wakeups: how often the program has gone to sleep so far (each wake-up ends in one, a
# voluntary context switch). Being put off the processor for another process, as on a
# busy machine a wake-up may be, is no wake-up of its own.
wakeups() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$(e2e_pid)/status"; }
# busy_ticks: the processor time the program has used so far, in clock ticks; one that
# spins needs no sleep to wake, but it burns the span.
busy_ticks() { awk '{ print $14 + $15 }' "/proc/$(e2e_pid)/stat"; }

# expect_wakeups WHAT MOST: once the program waits for input, over 3 s it woke at most
# MOST times and used at most a tenth of the span.
expect_wakeups() {
  local before after busy
  e2e_wait_until "$1: waiting for input" e2e_in_poll
  before=$(wakeups)
  busy=$(busy_ticks)
  sleep 3 # the span measured, not a wait for the screen
  after=$(wakeups)
  busy=$(($(busy_ticks) - busy))
  [ $((after - before)) -le "$2" ] || e2e_fail "$1: $((after - before)) wake-ups in 3 s idle"
  [ "$busy" -le $(($(getconf CLK_TCK) * 3 / 10)) ] ||
    e2e_fail "$1: busy for $busy clock ticks of 3 s idle"
  echo "$1: $((after - before)) wake-ups in 3 s"
}

[ "$(uname -m)" = x86_64 ] || { echo "idle: not x86_64, skipped"; exit 0; }
e2e_start
e2e_wait_for "World Time"
e2e_wait_until "the grid waits with no timeout" e2e_in_poll 0xffffffff
expect_wakeups "the grid" 0
e2e_keys Enter
e2e_wait_for "<< USAGE >>"
e2e_wait_until "the viewer waits with no timeout" e2e_in_poll 0xffffffff
expect_wakeups "the viewer" 0
e2e_keys Escape
e2e_wait_for "Number Base"
e2e_keys Down Down Down Enter
e2e_wait_for "(G.M.T.)"
# The minute may turn once within the span.
expect_wakeups "world time" 1
e2e_keys Escape Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status"

# A minute a second: world time shows each new minute, and wakes for little more.
E2E_PREFIX="$(e2e_fake_clock '@2026-01-01 10:30:00 x60')" e2e_start
e2e_wait_for "World Time"
expect_wakeups "the grid, fast clock" 0
e2e_keys Down Down Down Enter
e2e_wait_for "(G.M.T.)"
utc_row() { e2e_capture | grep -m 1 "(G.M.T.)"; }
first=$(utc_row)
e2e_wait_until "the fast clock's next minute shows" eval '[ "$(utc_row)" != "$first" ]'
expect_wakeups "world time, fast clock" 12
e2e_keys Escape
e2e_wait_for "View Tables"
# The grid shows world time's preview, which follows the clock too.
expect_wakeups "the grid's world time preview, fast clock" 12
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status, fast clock"
echo "idle: ok"
