# End-to-end helpers for the program in real xterm, on a virtual X display of its own,
# next to the tmux helpers of lib.sh (source that first). xterm runs with its defaults
# under a private resource name; the only resources given bind a key (Find, which the
# default X keymap has and no script presses) to xterm's print-immediate action and say
# where and how it writes the screen (the screen shown, with its colours): that is how
# the screen is read. Keys and the mouse go in through the X server (xdotool). Every
# wait is bounded; a failure prints what the screen showed.
#
# The same key scripts run in tmux and in xterm (e2e_script), and their snapshots must
# be equal row for row and colour for colour.

XT_DIR=""          # this test's X files: the display number, the printed screens, logs
XT_XVFB_PID=""
XT_XTERM_PID=""
XT_WINDOW=""       # the xterm window
XT_CELL_WIDTH=0    # pixels of one text cell, learnt from the window's size
XT_CELL_HEIGHT=0
XT_BORDER=2        # xterm's internal border, its default
XT_NAME=varkoe2e   # the resource name: -xrm settings reach this xterm only

# xt_setup: checks the tools, starts Xvfb on a free display (it picks one and tells us)
# and arranges that both it and xterm go when the script ends.
xt_setup() {
  local tool
  for tool in Xvfb xterm xdotool xwd; do
    command -v "$tool" >/dev/null ||
      e2e_fail "$tool is missing: apt-get install xterm xvfb xdotool x11-apps (make test does it as root)"
  done
  XT_DIR="$E2E_DIR/x"
  mkdir -p "$XT_DIR"
  trap 'xt_cleanup; e2e_cleanup' EXIT
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$XT_DIR/display" \
    >"$XT_DIR/xvfb.log" 2>&1 &
  XT_XVFB_PID=$!
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until grep -q '[0-9]' "$XT_DIR/display" 2>/dev/null; do
    kill -0 "$XT_XVFB_PID" 2>/dev/null || { cat "$XT_DIR/xvfb.log" >&2; e2e_fail "Xvfb did not start"; }
    [ $SECONDS -lt $deadline ] || e2e_fail "Xvfb named no display"
    sleep 0.05
  done
  export DISPLAY=":$(tr -dc 0-9 <"$XT_DIR/display")"
}

# xt_cleanup: ends the xterm and the Xvfb this test started.
xt_cleanup() {
  if [ -n "$XT_XTERM_PID" ]; then kill "$XT_XTERM_PID" 2>/dev/null || true; fi
  if [ -n "$XT_XVFB_PID" ]; then kill "$XT_XVFB_PID" 2>/dev/null || true; fi
  XT_XTERM_PID=""
  XT_XVFB_PID=""
}

# e2e_show_screen: while a script runs in xterm, what xterm shows; else the tmux pane.
e2e_show_screen() {
  if [ "${E2E_TERMINAL:-}" = xterm ]; then
    echo "--- xterm ---"
    xt_screen
    echo "-------------"
  else
    e2e_show_pane
  fi
}

# xt_start [ARGS...]: starts the program in a new xterm of 80 x 25 (80 x E2E_ROWS when
# set) in the temporary folder, with the same environment as e2e_start but xterm's own TERM; E2E_PREFIX as
# there. Its exit status goes to the file "xrc". A second call ends the first xterm.
xt_start() {
  if [ -n "$XT_XTERM_PID" ]; then kill "$XT_XTERM_PID" 2>/dev/null || true; fi
  rm -f "$E2E_DIR/xrc" "$E2E_DIR/xrc.part" "$XT_DIR"/screen*
  local args=""
  [ $# -gt 0 ] && args="$(printf ' %q' "$@")"
  cat >"$XT_DIR/run.sh" <<EOF
cd $(printf '%q' "$E2E_DIR")
${E2E_PREFIX:-} ./varko$args
echo \$? > xrc.part
mv xrc.part xrc
exec sleep 3600
EOF
  # No user's resources: a HOME without files and nothing loaded into the server.
  env -i DISPLAY="$DISPLAY" PATH="$PATH" HOME="$E2E_DIR" LANG=C.UTF-8 LC_ALL=C.UTF-8 \
    XDG_CONFIG_HOME="$E2E_DIR/config" \
    xterm -name "$XT_NAME" -geometry "80x${E2E_ROWS:-25}+0+0" \
    -xrm "$XT_NAME.vt100.translations: #override <Key>Find: print-immediate()" \
    -xrm "$XT_NAME*printFileImmediate: $XT_DIR/screen" \
    -xrm "$XT_NAME*printOptsImmediate: 1" -xrm "$XT_NAME*printModeImmediate: 2" \
    -xrm "$XT_NAME*cursorColor: #123456" \
    -e bash "$XT_DIR/run.sh" >"$XT_DIR/xterm.log" 2>&1 &
  XT_XTERM_PID=$!
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until XT_WINDOW="$(xdotool search --onlyvisible --classname "$XT_NAME" 2>/dev/null | head -n 1)" &&
    [ -n "$XT_WINDOW" ]; do
    kill -0 "$XT_XTERM_PID" 2>/dev/null || { cat "$XT_DIR/xterm.log" >&2; e2e_fail "xterm ended"; }
    [ $SECONDS -lt $deadline ] || e2e_fail "no xterm window after $E2E_TIMEOUT s"
    sleep 0.05
  done
  local WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$XT_WINDOW" | grep -E '^(WIDTH|HEIGHT)=')"
  XT_CELL_WIDTH=$(((WIDTH - 2 * XT_BORDER) / 80))
  XT_CELL_HEIGHT=$(((HEIGHT - 2 * XT_BORDER) / ${E2E_ROWS:-25}))
  # Without a window manager the keyboard follows the pointer: keep it over xterm.
  xdotool mousemove --window "$XT_WINDOW" 1 1
}

# xt_print: xterm's screen as xterm prints it: its rows (25, or E2E_ROWS) with the colours
# as SGR sequences, the cells the print leaves out (those an erase blanked) read off the
# window's pixels; fails when no print comes.
xt_print() {
  rm -f "$XT_DIR"/screen2*
  xdotool key Find
  local deadline=$((SECONDS + 3)) file
  for (( ; ; )); do
    file="$(ls "$XT_DIR"/screen2* 2>/dev/null | head -n 1 || true)"
    # Complete once all rows are there.
    [ -n "$file" ] && [ "$(tr -dc '\n' <"$file" | wc -c)" -ge "${E2E_ROWS:-25}" ] && break
    if [ $SECONDS -ge $deadline ]; then
      echo "FAIL: xterm printed no screen" >&2
      exit 1
    fi
    sleep 0.02
  done
  xwd -id "$XT_WINDOW" -nobdrs -silent >"$XT_DIR/window.xwd"
  # Each row starts with its line attribute (single width) and ends with CR LF.
  sed -e 's/\x1b#5//g' -e 's/\r$//' "$file" | head -n "${E2E_ROWS:-25}" |
    python3 "$E2E_HERE/erased_cells.py" "$XT_DIR/window.xwd" "$XT_CELL_WIDTH" \
      "$XT_CELL_HEIGHT" "$XT_BORDER"
  rm -f "$file"
}

# xt_screen: xterm's screen as rows of plain text, trailing blanks removed.
xt_screen() { xt_print | e2e_plain_rows; }

# e2e_plain_rows: rows with colours (SGR sequences) as plain text, trailing blanks
# removed, 25 of them (or E2E_ROWS).
e2e_plain_rows() {
  sed -e 's/\x1b\[[0-9;]*m//g' -e 's/ *$//' |
    awk -v rows="${E2E_ROWS:-25}" '{ print } END { for (i = NR; i < rows; i++) print "" }'
}

# xt_keys KEY...: presses keys named as tmux names them (Enter, Escape, Up, PageDown,
# F5, S-F5, C-Up, M-f, a, ...).
xt_keys() {
  local key
  for key in "$@"; do xdotool key --clearmodifiers "$(xt_keysym "$key")"; done
}

# xt_keysym NAME: the X key (with modifiers) for a tmux key name.
xt_keysym() {
  local name="$1" mods=""
  for (( ; ; )); do
    case "$name" in
      C-?*) mods+="ctrl+" name="${name#C-}" ;;
      M-?*) mods+="alt+" name="${name#M-}" ;;
      S-?*) mods+="shift+" name="${name#S-}" ;;
      *) break ;;
    esac
  done
  case "$name" in
    Enter) name=Return ;;
    PageUp | PPage) name=Prior ;;
    PageDown | NPage) name=Next ;;
    BSpace) name=BackSpace ;;
    Space) name=space ;;
    BTab) name=Tab mods+="shift+" ;;
    IC) name=Insert ;;
    DC) name=Delete ;;
    '*') name=asterisk ;;
    '+') name=plus ;;
    '-') name=minus ;;
    '.') name=period ;;
    '/') name=slash ;;
  esac
  echo "$mods$name"
}

# xt_type TEXT: types TEXT character by character.
xt_type() { xdotool type --delay 12 -- "$1"; }

# xt_mouse click|press|release|wheel-up|wheel-down COL ROW: the pointer to the middle of
# the cell, then a left click, press or release, or a notch of the wheel (buttons 4, 5).
xt_mouse() {
  local x=$((XT_BORDER + ($2 - 1) * XT_CELL_WIDTH + XT_CELL_WIDTH / 2))
  local y=$((XT_BORDER + ($3 - 1) * XT_CELL_HEIGHT + XT_CELL_HEIGHT / 2))
  local action
  case "$1" in
    click) action="click 1" ;;
    press) action="mousedown 1" ;;
    release) action="mouseup 1" ;;
    wheel-up) action="click 4" ;;
    wheel-down) action="click 5" ;;
    *) e2e_fail "unknown mouse action $1" ;;
  esac
  # shellcheck disable=SC2086
  xdotool mousemove --window "$XT_WINDOW" "$x" "$y" $action
}

# xt_wait_for TEXT [SECONDS]: waits until xterm's screen shows TEXT, or fails.
xt_wait_for() {
  local deadline=$((SECONDS + ${2:-$E2E_TIMEOUT}))
  until xt_screen | grep -qF -- "$1"; do
    [ $SECONDS -lt $deadline ] || e2e_fail "xterm never showed: $1"
    sleep 0.05
  done
}

# e2e_script tmux|xterm NAME [ARGS...] < SCRIPT: starts the program (with ARGS) in the
# terminal and runs the script on it, one step a line:
#   keys KEY...          keys by their tmux names
#   type TEXT            text, character by character
#   click|press|release|wheel-up|wheel-down COL ROW    the left button, the wheel
#   wait TEXT            until the screen shows TEXT
#   snap                 keeps the screen as snapshot n (1, 2, ...) in $E2E_DIR/NAME.TERMINAL/
#   end STATUS           waits for the program to end with STATUS, then snaps
#   file NAME            waits for the file NAME the program writes and keeps it
# Blank lines and lines starting with # are skipped.
e2e_script() {
  local terminal="$1" name="$2"
  shift 2
  local dir="$E2E_DIR/$name.$terminal" n=0 line verb rest status
  rm -rf "$dir"
  mkdir -p "$dir"
  if [ "$terminal" = tmux ]; then e2e_start "$@"; else xt_start "$@"; fi
  E2E_TERMINAL="$terminal"
  while IFS= read -r -u 4 line; do
    # The step's word, and the rest after one blank as it stands (a text may begin with
    # blanks).
    verb="${line%% *}"
    rest="${line#"$verb"}"
    rest="${rest# }"
    case "$verb" in
      '' | '#'*) continue ;;
      keys) # shellcheck disable=SC2086
        if [ "$terminal" = tmux ]; then e2e_keys $rest; else xt_keys $rest; fi ;;
      type) if [ "$terminal" = tmux ]; then e2e_type "$rest"; else xt_type "$rest"; fi ;;
      click | press | release | wheel-up | wheel-down)
        # shellcheck disable=SC2086
        if [ "$terminal" = tmux ]; then
          if [ "$verb" = click ]; then e2e_click $rest; else e2e_mouse "$verb" $rest; fi
        else
          xt_mouse "$verb" $rest
        fi ;;
      wait) if [ "$terminal" = tmux ]; then e2e_wait_for "$rest"; else xt_wait_for "$rest"; fi ;;
      snap)
        n=$((n + 1))
        e2e_snap "$name" "$n" ;;
      end)
        if [ "$terminal" = tmux ]; then
          status="$(e2e_wait_exit)"
        else
          e2e_wait_file xrc
          status="$(cat "$E2E_DIR/xrc")"
        fi
        e2e_expect_eq "$status" "$rest" "$name in $terminal: exit status"
        n=$((n + 1))
        e2e_snap "$name" "$n" ;;
      file)
        e2e_wait_file "$rest"
        mv "$E2E_DIR/$rest" "$dir/file.$rest" ;;
      *) e2e_fail "unknown script step: $verb $rest" ;;
    esac
  done 4<&0 </dev/null
  E2E_TERMINAL=""
}

# e2e_screen_colors: the screen of the terminal the script runs in, 25 rows of its text
# with the colours as SGR sequences, blanks at the ends of rows kept.
e2e_screen_colors() {
  if [ "$E2E_TERMINAL" = xterm ]; then
    xt_print
  else
    e2e_tmux capture-pane -p -e -N
  fi
}

# e2e_snap NAME N: keeps snapshot N of script NAME: its rows of text (N) and the colours
# of what shows (N.cells). In tmux, which runs first, once the screen has stood still a
# moment with every byte sent taken and the program waiting for more; in xterm, once it
# shows what tmux showed (or, at the latest after a few seconds,
# what it shows then, for the comparison to report).
e2e_snap() {
  local dir="$E2E_DIR/$1.$E2E_TERMINAL" n="$2" deadline=$((SECONDS + 5)) screen previous=""
  local expected=""
  [ "$E2E_TERMINAL" = xterm ] && expected="$(cat "$E2E_DIR/$1.tmux/$n.colors")"
  for (( ; ; )); do
    screen="$(e2e_screen_colors)"
    if [ "$E2E_TERMINAL" = tmux ]; then
      if [ "$screen" = "$previous" ] && python3 "$E2E_HERE/input_drained.py" "$(e2e_pid)"; then
        break
      fi
      [ $SECONDS -lt $deadline ] || e2e_fail "the pane never stood still"
      previous="$screen"
      sleep 0.2
    else
      if [ "$(e2e_cells <<<"$screen")" = "$(e2e_cells <<<"$expected")" ] ||
        [ $SECONDS -ge $deadline ]; then
        break
      fi
      sleep 0.05
    fi
  done
  printf '%s\n' "$screen" >"$dir/$n.colors"
  e2e_plain_rows <<<"$screen" >"$dir/$n"
  e2e_cells <<<"$screen" >"$dir/$n.cells"
}

# e2e_cells: rows with colours as what the eye sees (visible_cells.awk), so that two
# terminals that show the same print the same.
e2e_cells() { awk -f "$E2E_HERE/visible_cells.awk"; }

# e2e_same_snapshots NAME: fails unless the script NAME left the same snapshots in tmux
# and in xterm, showing the rows that differ.
e2e_same_snapshots() {
  local name="$1" tmux_dir="$E2E_DIR/$1.tmux" xterm_dir="$E2E_DIR/$1.xterm" n count
  count="$(ls "$tmux_dir" | grep -c '^[0-9]*$' || true)"
  [ "$count" -gt 0 ] || e2e_fail "$name: no snapshots"
  [ "$(ls "$xterm_dir" | grep -c '^[0-9]*$' || true)" = "$count" ] ||
    e2e_fail "$name: not as many snapshots in xterm"
  for n in $(seq 1 "$count"); do
    if ! cmp -s "$tmux_dir/$n" "$xterm_dir/$n"; then
      echo "FAIL: $name, snapshot $n: the rows in xterm (+) and in tmux (-):" >&2
      diff -u "$tmux_dir/$n" "$xterm_dir/$n" | tail -n +3 >&2
      exit 1
    fi
    if ! cmp -s "$tmux_dir/$n.cells" "$xterm_dir/$n.cells"; then
      echo "FAIL: $name, snapshot $n: the colours in xterm (+) and in tmux (-):" >&2
      diff -u "$tmux_dir/$n.cells" "$xterm_dir/$n.cells" | tail -n +3 >&2
      exit 1
    fi
  done
  local file
  for file in "$tmux_dir"/file.*; do
    [ -e "$file" ] || continue
    cmp -s "$file" "$xterm_dir/${file##*/}" || {
      echo "FAIL: $name: ${file##*/file.} differs in xterm (+) and tmux (-):" >&2
      diff -u "$file" "$xterm_dir/${file##*/}" | tail -n +3 >&2
      exit 1
    }
  done
}
