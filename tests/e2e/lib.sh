# End-to-end test helpers: the real program in a real terminal (tmux, 80 x 25, or as many
# rows as E2E_ROWS says).
# A test script sources this file, calls e2e_setup "$1" (the program's path), copies
# its fixtures, starts the program and drives it. Every wait is bounded; a failure
# prints what the pane showed and ends the script with status 1.

set -euo pipefail

E2E_HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
E2E_DIR=""     # the test's temporary folder, the program's current directory
E2E_SOCKET=""  # the name of this test's own tmux server
E2E_TIMEOUT=10 # seconds any wait may take by default

# Runs tmux against this test's server, in the locale the tests use.
e2e_tmux() {
  LANG=C.UTF-8 LC_ALL=C.UTF-8 tmux -L "$E2E_SOCKET" "$@"
}

# e2e_setup PROGRAM: makes the temporary folder, copies PROGRAM into it as "varko",
# and arranges that the tmux server and the folder go when the script ends.
e2e_setup() {
  local program="${1:?e2e_setup needs the program path}"
  [ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }
  E2E_DIR="$(mktemp -d "${TMPDIR:-/tmp}/varko-e2e.XXXXXX")"
  E2E_SOCKET="varko-e2e-$$-${RANDOM}"
  trap e2e_cleanup EXIT
  cp "$program" "$E2E_DIR/varko"
}

# e2e_cleanup: ends this test's tmux server, removes its socket and the temporary folder.
e2e_cleanup() {
  if [ -n "$E2E_SOCKET" ]; then
    e2e_tmux kill-server >/dev/null 2>&1 || true
    rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$E2E_SOCKET"
  fi
  [ -n "$E2E_DIR" ] && rm -rf "$E2E_DIR"
}

# e2e_fixture FILE [NAME]: copies FILE (a path, or a name in tests/e2e/fixtures/) into
# the temporary folder, as NAME when given.
e2e_fixture() {
  local source="$1"
  [ -e "$source" ] || source="$E2E_HERE/fixtures/$1"
  cp "$source" "$E2E_DIR/${2:-$(basename "$1")}"
}

# e2e_start [ARGS...]: starts the program with ARGS in a detached tmux session of
# exactly 80 x 25 (80 x E2E_ROWS when set), with LANG/LC_ALL=C.UTF-8 and TERM=tmux-256color, in the temporary
# folder (also its config home, so no user's own data files are found). tmux's own type
# does not say that it erases with the background in force, so the program prints the
# blanks it would erase elsewhere: tmux's capture leaves out the cells an erase blanked.
# When the program ends, its exit status goes to the file "rc" and the terminal
# modes before and after it to "stty.before" and "stty.after"; the pane then stays
# open, so what the program left on the screen can still be read. E2E_PREFIX, when
# set, is put before the command that runs it: VAR=value settings (NO_COLOR=1) or a
# wrapper (faketime -f '@2026-01-01 10:30:00'). A second call ends the first run.
e2e_start() {
  e2e_tmux kill-server >/dev/null 2>&1 || true
  rm -f "$E2E_DIR/pid" "$E2E_DIR/rc" "$E2E_DIR/rc.part"
  local args=""
  [ $# -gt 0 ] && args="$(printf ' %q' "$@")"
  cat >"$E2E_DIR/run.sh" <<EOF
cd $(printf '%q' "$E2E_DIR")
stty -g > stty.before
sh -c 'echo \$\$ > pid; exec ./varko$args'
echo \$? > rc.part
stty -g > stty.after
mv rc.part rc
exec sleep 3600
EOF
  cat >"$E2E_DIR/tmux.conf" <<'EOF'
set -g status off
set -g remain-on-exit on
set -g default-terminal tmux-256color
EOF
  e2e_tmux -f "$E2E_DIR/tmux.conf" new-session -d -x 80 -y "${E2E_ROWS:-25}" \
    "env LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=tmux-256color XDG_CONFIG_HOME=$E2E_DIR/config \
    ${E2E_PREFIX:-} bash $E2E_DIR/run.sh"
  e2e_wait_file pid
}

# e2e_fake_clock WHEN: the E2E_PREFIX words that run the program on a clock of its own,
# with libfaketime preloaded directly. (The faketime wrapper names a semaphore after its
# pid; left behind by a run that was killed, it makes a later wrapper with that pid
# fail.) "@YYYY-MM-DD hh:mm:ss" starts the clock there and lets it run; without the "@"
# it stands still. Pauses keep the real monotonic clock, and a sanitized build must not
# insist on coming first.
e2e_fake_clock() {
  local lib
  lib="$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)"
  [ -n "$lib" ] || { echo "libfaketime is missing: apt-get install faketime" >&2; exit 1; }
  printf 'LD_PRELOAD=%q FAKETIME=%q FAKETIME_DONT_FAKE_MONOTONIC=1 ASAN_OPTIONS=verify_asan_link_order=0' \
    "$lib" "$1"
}

# e2e_wait_file NAME [SECONDS]: waits until the file NAME exists in the temporary folder.
e2e_wait_file() {
  local deadline=$((SECONDS + ${2:-$E2E_TIMEOUT}))
  until [ -s "$E2E_DIR/$1" ]; do
    [ $SECONDS -lt $deadline ] || e2e_fail "no file $1 after ${2:-$E2E_TIMEOUT} s"
    sleep 0.05
  done
}

# e2e_pid: the program's process id.
e2e_pid() { cat "$E2E_DIR/pid"; }

# e2e_in_poll [TIMEOUT]: the program is blocked waiting for input (poll, the system call
# numbered 7 on x86_64), with that timeout when given (0xffffffff: none).
e2e_in_poll() {
  local call
  read -r -a call <"/proc/$(e2e_pid)/syscall" 2>/dev/null || return 1
  [ "${call[0]}" = 7 ] && { [ $# = 0 ] || [ "${call[3]}" = "$1" ]; }
}

# e2e_in_pause: the program is in one of its pauses (clock_nanosleep or nanosleep, the
# system calls numbered 230 and 35 on x86_64), as between a held button's repeats.
e2e_in_pause() {
  local call
  read -r -a call <"/proc/$(e2e_pid)/syscall" 2>/dev/null || return 1
  [ "${call[0]}" = 230 ] || [ "${call[0]}" = 35 ]
}

# e2e_keys KEY...: sends tmux key names (Enter, Escape, Up, C-Home, M-f, F1, ...).
e2e_keys() { e2e_tmux send-keys "$@"; }

# e2e_type TEXT: sends TEXT literally, character by character.
e2e_type() { e2e_tmux send-keys -l -- "$1"; }

# e2e_bytes HEX...: sends raw bytes given as hexadecimal numbers (1b 5b 41 ...).
e2e_bytes() { e2e_tmux send-keys -H "$@"; }

# e2e_sgr_mouse press|release|drag|wheel-up|wheel-down COL ROW [BUTTON]: prints one SGR
# mouse report for the 1-based cell COL, ROW; BUTTON 0 left (the default), 1 middle,
# 2 right, 8 to 11 the extra buttons (back, forward, ...).
e2e_sgr_mouse() {
  local action="$1" col="$2" row="$3" button="${4:-0}" final=M
  [ "$button" -ge 8 ] && button=$((128 + button - 8))
  case "$action" in
    press) ;;
    release) final=m ;;
    drag) button=$((button + 32)) ;;
    wheel-up) button=64 ;;
    wheel-down) button=65 ;;
    *) e2e_fail "unknown mouse action $action" ;;
  esac
  printf '\e[<%s;%s;%s%s' "$button" "$col" "$row" "$final"
}

# e2e_mouse ACTION COL ROW [BUTTON]: sends one SGR mouse report (see e2e_sgr_mouse).
e2e_mouse() { e2e_tmux send-keys -l -- "$(e2e_sgr_mouse "$@")"; }

# e2e_click COL ROW [BUTTON]: a press and a release on the cell.
e2e_click() {
  e2e_mouse press "$1" "$2" "${3:-0}"
  e2e_mouse release "$1" "$2" "${3:-0}"
}

# e2e_capture: the pane's rows as plain text, trailing blanks removed.
e2e_capture() { e2e_tmux capture-pane -p; }

# e2e_capture_colors: the pane's rows with the escape sequences of their colours.
e2e_capture_colors() { e2e_tmux capture-pane -p -e; }

# e2e_visible_cells: the pane as the eye sees it (visible_cells.awk), read with the blanks
# that end each row. Without them tmux leaves those blanks out, coloured ones too, unless
# a change of colour comes among them (of a foreground, which a blank does not show): the
# end of a highlight bar would then show or not by how the terminal was told its blanks.
e2e_visible_cells() { e2e_tmux capture-pane -p -e -N | awk -f "$E2E_HERE/visible_cells.awk"; }

# e2e_row N: row N (1-based) of the pane as plain text.
e2e_row() { e2e_capture | sed -n "${1}p"; }

# e2e_cols ROW FIRST LAST: columns FIRST..LAST of a pane row, blanks past its end
# included (characters in a UTF-8 locale).
e2e_cols() {
  local line
  line="$(e2e_row "$1")"
  line="$(printf '%-80s' "$line")"
  printf '%s' "${line:$(($2 - 1)):$(($3 - $2 + 1))}"
}

# e2e_cols_are ROW FIRST LAST TEXT: true when the columns show TEXT.
e2e_cols_are() { [ "$(e2e_cols "$1" "$2" "$3")" = "$4" ]; }

# e2e_wait_cols ROW FIRST LAST TEXT: waits until the columns show TEXT.
e2e_wait_cols() { e2e_wait_until "row $1 columns $2..$3 showing [$4]" e2e_cols_are "$@"; }

# e2e_pane FORMAT: a tmux format about the pane, e.g. '#{alternate_on}', '#{cursor_flag}'.
e2e_pane() { e2e_tmux display-message -p "$1"; }

# e2e_wait_for TEXT [SECONDS]: waits until the pane shows TEXT (a fixed string), or fails.
e2e_wait_for() {
  local deadline=$((SECONDS + ${2:-$E2E_TIMEOUT}))
  until e2e_capture | grep -qF -- "$1"; do
    [ $SECONDS -lt $deadline ] || e2e_fail "the pane never showed: $1"
    sleep 0.05
  done
}

# e2e_wait_settled: waits until the program has taken every byte sent and the pane, with
# its colours and cursor, stands still between two looks: what it shows then is what the
# program drew for them, not a frame on its way.
e2e_wait_settled() {
  local deadline=$((SECONDS + E2E_TIMEOUT)) previous="" screen
  for (( ; ; )); do
    screen="$(e2e_capture_colors; e2e_pane '#{cursor_x},#{cursor_y},#{cursor_flag}')"
    if [ "$screen" = "$previous" ] && python3 "$E2E_HERE/input_drained.py" "$(e2e_pid)"; then
      return 0
    fi
    [ $SECONDS -lt $deadline ] || e2e_fail "the pane never stood still"
    previous="$screen"
    sleep 0.1
  done
}

# e2e_wait_until WHAT COMMAND...: waits until COMMAND succeeds, or fails naming WHAT.
e2e_wait_until() {
  local what="$1" deadline=$((SECONDS + E2E_TIMEOUT))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || e2e_fail "never: $what"
    sleep 0.05
  done
}

# e2e_row_has ROW TEXT: true when the terminal's row ROW holds TEXT.
e2e_row_has() { [[ "$(e2e_row "$1")" == *"$2"* ]]; }

# e2e_expect_row ROW TEXT WHAT: waits until row ROW holds TEXT, or fails naming WHAT.
e2e_expect_row() {
  e2e_wait_until "$3 (row $1 holding [$2])" e2e_row_has "$1" "$2"
}

# e2e_row_has_colors ROW TEXT: true when row ROW, captured with its colours, holds TEXT
# (escape sequences included, e.g. $'\e[93m\e[41mLength').
e2e_row_has_colors() {
  local row
  row="$(e2e_capture_colors | sed -n "${1}p")"
  [[ "$row" == *"$2"* ]]
}

# e2e_cell_of NAME: "COL ROW" of the grid's cell whose name begins with NAME on the pane
# now, on the terminal's rows (a category's place depends on the rows before it); fails
# when no cell holds it.
e2e_cell_of() {
  local LC_ALL=C.UTF-8 row=0 col line
  while IFS= read -r line; do
    row=$((row + 1))
    for col in 1 19; do
      [[ "${line:col-1:17}" == "$1"* ]] && { echo "$col $row"; return 0; }
    done
  done < <(e2e_capture)
  echo "FAIL: no grid cell holds $1" >&2
  return 1
}

# e2e_cell_at COL ROW: the name in the grid's cell under the terminal's COL and ROW, without
# the blanks after it.
e2e_cell_at() {
  local LC_ALL=C.UTF-8 line start=1 name
  line="$(e2e_row "$2")"
  [ "$1" -le 18 ] || start=19
  name="${line:start-1:17}"
  echo "${name%"${name##*[! ]}"}"
}

# e2e_row_of NAME: the screen row of NAME's grid cell.
e2e_row_of() {
  local cell
  cell="$(e2e_cell_of "$1")" || return 1
  echo "${cell#* }"
}

# e2e_click_name NAME: a click on NAME's grid cell, on its second column.
e2e_click_name() {
  local cell
  cell="$(e2e_cell_of "$1")" || e2e_fail "no grid cell to click holds $1"
  e2e_click "$((${cell% *} + 1))" "${cell#* }"
}

# e2e_highlighted NAME: true when a cell beginning with NAME is drawn highlighted, 14 on 4,
# as the eye sees it (however the terminal was told the colours: tmux sends only those
# that change, so a highlight after a row of the same foreground comes as its background).
e2e_highlighted() {
  local cells
  cells="$(sed -E 's/( +)/{bg41}\1{93\/41\/}/g' <<<"$1")"
  [[ "$(e2e_visible_cells)" == *"{93/41/}$cells"* ]]
}

# e2e_wait_exit [SECONDS]: waits until the program has ended and prints its exit status
# (128 + the signal's number when a signal ended it).
e2e_wait_exit() {
  e2e_wait_file rc "${1:-$E2E_TIMEOUT}"
  cat "$E2E_DIR/rc"
}

# e2e_expect_eq ACTUAL EXPECTED WHAT: fails unless the two texts are equal.
e2e_expect_eq() {
  [ "$1" = "$2" ] || e2e_fail "$3: expected [$2], got [$1]"
}

# e2e_fail MESSAGE: prints MESSAGE and the screen, then ends the test as failed.
e2e_fail() {
  echo "FAIL: $1" >&2
  e2e_show_screen >&2 2>/dev/null || true
  exit 1
}

# e2e_show_screen: prints the pane, framed (another terminal's helpers may redefine it).
e2e_show_screen() { e2e_show_pane; }

e2e_show_pane() {
  [ -n "$E2E_SOCKET" ] || return 0
  echo "--- pane ---"
  e2e_capture
  echo "------------"
}
