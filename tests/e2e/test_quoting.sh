#!/usr/bin/env bash
# Text from outside never reaches the terminal as a control code: the messages of
# `varko LEN $'\e[2J'`, of an unknown option and of a path holding an escape show it
# escaped, in a real terminal, whose screen must keep what it showed before.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
cp "$E2E_HERE/../../data/VARKO.UNT" "$E2E_HERE/../../data/VARKO.TBL" "$E2E_DIR/"
odd="$E2E_DIR/"$'\e[2J'
mkdir "$odd"
cp "$E2E_DIR/varko" "$odd/varko"  # no data files beside this one

# shown ARGS...: runs "varko ARGS" in a shell in a tmux session of its own after a line
# of its own, and prints the pane once the program has ended. Each run is a new session
# of one server: a server killed and started again at once may still be going away.
shown() {
  local command session="run$BASHPID"  # shown runs in a subshell of its own
  command="cd $(printf %q "$E2E_DIR"); echo 'before the program'; $(printf '%q ' "$@") 2>&1;"
  command+=" echo \"status \$?\"; exec sleep 3600"
  e2e_tmux new-session -d -s "$session" -x 80 -y 25 \
    "env LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=xterm-256color XDG_CONFIG_HOME=$E2E_DIR/config bash -c $(printf %q "$command")"
  ended() { e2e_tmux capture-pane -p -t "$session" | grep -q '^status '; }
  e2e_wait_until "varko $* ended in $session" ended
  e2e_tmux capture-pane -p -t "$session"
}

# expect_shown WHAT STATUS MESSAGE ARGS...: the pane keeps the line before the program
# and shows MESSAGE right after it, and then STATUS.
expect_shown() {
  local what="$1" status="$2" message="$3"
  shift 3
  local pane
  pane="$(shown "$@")"
  e2e_expect_eq "$(printf '%s\n' "$pane" | sed -n 1p)" "before the program" "$what: the screen kept"
  e2e_expect_eq "$(printf '%s\n' "$pane" | sed -n 2p)" "$message" "$what: the message"
  e2e_expect_eq "$(printf '%s\n' "$pane" | grep '^status ')" "status $status" "$what: the status"
}

expect_shown "a value" 2 "varko: \$'\\e[2J' is not a value" ./varko LEN $'\e[2J'
expect_shown "an option" 2 "varko: unknown option \$'--\\e[2J\\a'" ./varko $'--\e[2J\a'
expect_shown "a category" 2 "varko: no category matches \$'\\e]0;x\\a' (varko --list shows them)" \
  ./varko $'\e]0;x\a' 1
expect_shown "a path" 1 "varko: cannot find the unit file \$'$E2E_DIR/\\e[2J/VARKO.UNT'" \
  "$odd/varko" LEN 1
echo "quoting: ok"
