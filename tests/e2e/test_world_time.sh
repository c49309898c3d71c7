#!/usr/bin/env bash
# World time in a real terminal at fixed instants: every row's time and day marker as
# `TZ=<place> date` shows that instant, whatever the machine's own TZ; a time typed in a
# half-hour row; the clock ticking with no key pressed; an empty Enter in an hour that
# comes twice; the user's own TZ naming a FIFO, never opened. (Zone files that cannot be
# used: test_zone_files.sh.)
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8  # row slices below count characters, not bytes

PROGRAM="$1"

source "$(dirname "$0")/world_places.sh"

# expected EPOCH REFERENCE_ROW: the 20 rows' texts at the instant, one a line, each day
# against the reference row's, as the system's own zone data has them.
expected() {
  local reference i
  reference="$(TZ="${PLACES[$(($2 - 1))]}" date -d "@$1" +%F)"
  for i in "${!PLACES[@]}"; do
    marked "$(TZ="${PLACES[$i]}" date -d "@$1" +%F)" "$reference" \
      "$(TZ="${PLACES[$i]}" date -d "@$1" +%H:%M)"
    echo
  done
}

# shown FIRST LAST: columns FIRST..LAST of rows 3..22, one a line.
shown() {
  local row
  for row in $(seq 3 22); do
    e2e_cols "$row" "$1" "$2"
    echo
  done
}

# expect_rows WHAT EXPECTED: the 20 rows' texts (columns 40..45) are EXPECTED (one a line).
expect_rows() {
  local got wrong
  got="$(shown 40 45)"
  [ "$got" = "$2" ] && return
  wrong="$(paste -d '|' <(echo "$2") <(echo "$got") |
    awk -F '|' -v places="${PLACES[*]}" 'BEGIN { split(places, p, " ") }
      $1 != $2 { printf "  row %d (%s): expected [%s], shown [%s]\n", NR, p[NR], $1, $2 }')"
  e2e_fail "$1:
$wrong"
}

# start_at WHEN [TZ [WRAPPER]]: the program on a one-category unit file, its clock standing
# at WHEN (a UTC time) or, for "@WHEN", running from there; faketime reads WHEN in the
# program's local time, TZ (UTC when not given). WRAPPER, a command line, runs it.
start_at() {
  local when="$1" tz="${2:-UTC}" running=""
  [[ "$when" == @* ]] && running="@"
  e2e_setup "$PROGRAM"
  printf '*  Length\r\n1 m (metre)\r\n1000 mm\r\n*\r\n' >"$E2E_DIR/VARKO.UNT"
  E2E_PREFIX="TZ=$tz $(e2e_fake_clock \
    "$running$(TZ="$tz" date -d "${when#@} UTC" '+%Y-%m-%d %H:%M:%S')") ${3:-}"
  e2e_start
  e2e_wait_for "Number Base"
}

leave() {
  e2e_keys Escape
  e2e_keys Escape
  e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status"
  e2e_cleanup
}

# --- The preview at fixed instants: a December and a July day, both sides of Europe's and
# of the US's change of the clocks, and a minute before midnight UTC. The machine's own
# zone is one with half hours and none: it changes nothing.
instants=("2026-12-23 12:06:00" "2026-07-15 12:06:00"
  "2026-03-29 00:59:00" "2026-03-29 01:00:00" "2026-10-25 00:59:00" "2026-10-25 01:00:00"
  "2026-03-08 06:59:00" "2026-03-08 07:00:00" "2026-11-01 05:59:00" "2026-11-01 06:00:00"
  "2026-12-23 23:59:00" "2026-07-15 23:59:00")
machine_zones=(UTC Asia/Kolkata America/Sao_Paulo)
n=0
for when in "${instants[@]}"; do
  tz="${machine_zones[$((n % ${#machine_zones[@]}))]}"
  n=$((n + 1))
  start_at "$when" "$tz"
  e2e_type w
  epoch="$(date -u -d "$when UTC" +%s)"
  want="$(expected "$epoch" 1)"
  e2e_wait_cols 3 40 45 "$(echo "$want" | sed -n 1p)"
  expect_rows "preview at $when UTC (TZ=$tz)" "$want"
  leave
done

# --- A time typed in a half-hour row (E, Colombo) is Colombo's time today; the other rows
# show that instant, their days against Colombo's. Then the same text in row K (UTC).
start_at "2026-12-23 12:06:00" Asia/Kolkata
e2e_type w
e2e_keys Enter
e2e_type e
e2e_type 12:00
e2e_keys Enter
want="$(expected "$(date -d 'TZ="Asia/Colombo" 2026-12-23 12:00' +%s)" 5)"
e2e_wait_cols 7 40 46 " 12:00 "
expect_rows "12:00 typed in Colombo" "$want"
e2e_type k
want="$(expected "$(date -u -d '2026-12-23 12:00 UTC' +%s)" 11)"
e2e_wait_cols 13 40 46 " 12:00 "
expect_rows "12:00 read in UTC" "$want"
leave

# --- The clock ticks: with no key pressed, the preview and then the screen showing the
# clock's time follow it from 12:00 to 12:01 (the clock runs from its start).
start_at "@2026-07-15 12:00:57"
e2e_type w
e2e_wait_cols 13 40 45 " 12:00"
e2e_expect_eq "$(e2e_cols 4 40 45)" " 20:00" "Shanghai at 12:00 UTC"
e2e_wait_cols 13 40 45 " 12:01"
e2e_expect_eq "$(e2e_cols 4 40 45)" " 20:01" "Shanghai at 12:01 UTC"
e2e_expect_eq "$(e2e_cols 7 40 45)" " 17:31" "Colombo at 12:01 UTC"
leave
start_at "@2026-07-15 12:00:57"
e2e_type w
e2e_keys Enter
e2e_wait_cols 13 40 46 " 12:00 "
e2e_wait_cols 13 40 46 " 12:01 "
e2e_expect_eq "$(e2e_cols 3 40 46)" " 21:01 " "Seoul at 12:01 UTC"
leave

# --- An empty Enter takes the present moment: on 25 October Zurich's 02:30 comes twice,
# and at 01:30 UTC it is the second (read back as text, it would be the first, 00:30 UTC).
# The clock then goes on with no key pressed.
start_at "@2026-10-25 01:30:55"
e2e_type w
e2e_keys Enter
e2e_type j
e2e_keys Enter
e2e_keys Enter
e2e_wait_cols 13 40 46 " 01:31 "
e2e_expect_eq "$(e2e_cols 12 40 46)" " 02:31 " "Zurich after an empty Enter"
e2e_expect_eq "$(e2e_cols 3 40 46)" " 10:31 " "Seoul after an empty Enter"
leave
# --- The user's own TZ names a FIFO, which no one writes to: world time never opens it,
# so neither `varko time` nor the screen waits on it, and the calendar's date is UTC's.
e2e_setup "$PROGRAM"
printf '*  Length\r\n1 m (metre)\r\n1000 mm\r\n*\r\n' >"$E2E_DIR/VARKO.UNT"
printf '*  Numbers\r\nrow 1\r\n' >"$E2E_DIR/VARKO.TBL"
mkfifo "$E2E_DIR/tz"
status=0
(cd "$E2E_DIR" && TZ=":$E2E_DIR/tz" timeout "$E2E_TIMEOUT" ./varko time 12:00 11 \
  </dev/null >out 2>err) || status=$?
e2e_expect_eq "$status" 0 "varko time with TZ naming a FIFO: status (124: it hung)"
e2e_expect_eq "$(sed -n '1p;11p' "$E2E_DIR/out")" "   21:00         Korea, Japan
*  12:00         (G.M.T.) Spain, Morocco" "varko time with TZ naming a FIFO"
E2E_PREFIX="TZ=:$E2E_DIR/tz" e2e_start
e2e_wait_for "Number Base"
e2e_type w
e2e_wait_until "world time with TZ naming a FIFO: the rows" eval \
  '[[ "$(e2e_cols 13 40 45)" =~ ^[\ +-][0-2][0-9]:[0-5][0-9]$ ]]'
e2e_keys Enter
e2e_wait_for "Korea, Japan"
# The calendar's date, the one place the user's zone is read, is UTC's then: no wait.
e2e_keys Left
e2e_wait_for "Number Base"
e2e_keys Up Up Up Enter
e2e_wait_for "<< USAGE >>"
e2e_keys Down Down Down Enter
e2e_wait_for " $(date -u +%m-%d-%Y)"
e2e_keys Escape Escape
e2e_wait_for "Number Base"
leave
echo "world time: ok"
