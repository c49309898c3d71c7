#!/usr/bin/env bash
# The program run from an interactive shell with job control: without a terminal, or on
# one that cannot show a full screen, it says so and ends before it sends anything;
# Ctrl+Z and SIGTSTP give the terminal back to the shell, and `fg` (SIGCONT) takes it
# again in raw mode with the whole screen drawn anew, also after it was continued in the
# background (`bg`, or SIGCONT from outside), where it stops itself until `fg`; Ctrl+Z in the scan code viewer is a
# key it shows; when the terminal goes away the program ends.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
printf '*  Length\r\n1 m (metre)\r\n1000 mm (millimetre)\r\n*  Mass\r\n1 kg\r\n*\r\n' \
  >"$E2E_DIR/VARKO.UNT"
printf '*  Numbers\r\nrow 1\r\nrow 2\r\n' >"$E2E_DIR/VARKO.TBL"

# start_shell: an interactive bash in the pane, in the test folder, prompt "$ ".
start_shell() {
  e2e_tmux kill-server >/dev/null 2>&1 || true
  printf 'set -g status off\nset -g default-terminal xterm-256color\n' >"$E2E_DIR/tmux.conf"
  e2e_tmux -f "$E2E_DIR/tmux.conf" new-session -d -x 80 -y 25 -c "$E2E_DIR" \
    "env -i PATH=$PATH HOME=$E2E_DIR LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=xterm-256color \
    XDG_CONFIG_HOME=$E2E_DIR/config PS1='$ ' bash --norc --noprofile -i"
  e2e_wait_until "the shell's prompt" eval '[[ "$(e2e_row 1)" == "\$"* ]]'
}
# run COMMAND: types COMMAND and Enter at the prompt.
run() {
  e2e_type "$1"
  e2e_keys Enter
}
# shell_done MARK: waits until the shell has printed MARK (run "echo MARK" after a command).
# Each command's MARK is its own: a mark of the command before may still be on the
# screen until the new command's "clear" has run.
shell_done() {
  mark="$1"
  e2e_wait_until "the shell printed $1" eval 'e2e_capture | grep -qx -- "$mark"'
}
alternate() { e2e_pane '#{alternate_on}'; }
# The program's own process id, as the command of launch wrote it.
pid_of_varko() { cat "$E2E_DIR/pid"; }
# launch ARGS: the command that starts the program with ARGS and writes its process id.
launch() { echo "sh -c 'echo \$\$ > pid; exec ./varko $*'"; }

start_shell
run 'stty -g > stty.before; clear'

# Not a terminal, and terminals that cannot show it: a line on stderr, status 1, and
# nothing sent to the terminal or the file.
cases=(
  "./varko < /dev/null#standard input and output must be a terminal"
  "echo x | ./varko#standard input and output must be a terminal"
  "./varko > out.txt#standard input and output must be a terminal"
  "TERM=dumb ./varko#the terminal (TERM=dumb) cannot show a full screen"
  "env -u TERM ./varko#TERM is not set, so the terminal type is not known"
)
for i in "${!cases[@]}"; do
  entry=${cases[$i]}
  command=${entry%%#*}
  message=${entry#*#}
  run "clear; { $command; } 2> err.txt; echo rc=\$? > rc.txt; echo done-$i"
  shell_done "done-$i"
  e2e_expect_eq "$(cat "$E2E_DIR/rc.txt")" "rc=1" "$command: exit status"
  e2e_expect_eq "$(cat "$E2E_DIR/err.txt")" "varko: $message" "$command: message"
  e2e_expect_eq "$(e2e_row 1)" "done-$i" "$command: nothing drawn"
done
[ ! -s "$E2E_DIR/out.txt" ] || e2e_fail "escape sequences were written into out.txt"
# The command line: unknown options end with status 2, the version is printed.
run "clear; ./varko --bogus 2> err.txt; echo rc=\$? > rc.txt; ./varko -V > out.txt; echo options-done"
shell_done options-done
e2e_expect_eq "$(cat "$E2E_DIR/rc.txt")" "rc=2" "--bogus: exit status"
e2e_expect_eq "$(head -n 1 "$E2E_DIR/err.txt")" "varko: unknown option '--bogus'" "--bogus"
e2e_expect_eq "$(head -n 1 "$E2E_DIR/out.txt")" "varko 2.4a" "-V"

# suspend_and_resume HOW [BG]: brings the grid up, stops the program (ctrl-z: the key;
# tstp: the signal from outside; stop: SIGSTOP, which cannot be caught), continues it in
# the background when BG is given (bg: the shell's command; cont: SIGCONT from outside),
# where it stops again, and brings it back with fg; then checks it took the terminal
# again and draws and reads as before.
suspend_and_resume() {
  local how="$1" bg="${2:-}"
  local what="$how${bg:+, $bg}"
  rm -f "$E2E_DIR/pid"
  run "clear; $(launch LEN)"
  e2e_wait_file pid
  e2e_wait_for "mm (millimetre)"
  e2e_wait_until "$what: alternate screen" eval '[ "$(alternate)" = 1 ]'
  case "$how" in
    ctrl-z) e2e_keys C-z ;;
    tstp) kill -TSTP "$(pid_of_varko)" ;;
    stop) kill -STOP "$(pid_of_varko)" ;;
  esac
  e2e_wait_for "Stopped"
  if [ "$how" != stop ]; then
    e2e_expect_eq "$(alternate)" 0 "$what: the shell's screen while stopped"
    run "clear; stty -g > stty.stopped; echo stopped-ok"
    shell_done stopped-ok
    e2e_expect_eq "$(cat "$E2E_DIR/stty.stopped")" "$(cat "$E2E_DIR/stty.before")" \
      "$what: the terminal's modes given back"
  fi
  if [ -n "$bg" ]; then
    case "$bg" in
      bg) run "clear; bg; echo bg-done" ;;
      cont) kill -CONT "$(pid_of_varko)" && run "clear; echo bg-done" ;;
    esac
    shell_done bg-done
    # Continued in the background, it stops itself again, the shell's terminal left alone.
    e2e_wait_until "$what: stopped again" eval \
      '[ "$(ps -o stat= -p "$(pid_of_varko)" | cut -c 1)" = T ]'
    e2e_expect_eq "$(alternate)" 0 "$what: the shell's screen in the background"
    run "clear; stty -g > stty.stopped; echo background-ok"
    shell_done background-ok
    e2e_expect_eq "$(cat "$E2E_DIR/stty.stopped")" "$(cat "$E2E_DIR/stty.before")" \
      "$what: the terminal's modes left to the shell"
  fi
  run "fg; echo rc=\$? > rc.txt; stty -g > stty.after"
  e2e_wait_until "$what: alternate screen again" eval '[ "$(alternate)" = 1 ]'
  e2e_wait_for "mm (millimetre)"
  e2e_wait_until "$what: the whole screen drawn again" eval \
    'e2e_capture | grep -q "Varkoconverter v2.4a" && ! e2e_capture | grep -q -e Stopped -e "\$ fg"'
  # Raw mode: a letter moves the highlight and is not echoed.
  e2e_type m
  e2e_wait_until "$what: m highlights Mass" e2e_highlighted Mass
  e2e_keys Escape
  e2e_wait_until "$what: the program ended" eval '[ -s "$E2E_DIR/stty.after" ]'
  e2e_expect_eq "$(cat "$E2E_DIR/rc.txt")" "rc=0" "$what: exit status"
  e2e_expect_eq "$(cat "$E2E_DIR/stty.after")" "$(cat "$E2E_DIR/stty.before")" \
    "$what: terminal modes after the end"
  rm -f "$E2E_DIR/rc.txt" "$E2E_DIR/stty.after"
}
for how in ctrl-z tstp stop; do suspend_and_resume "$how"; done
for how in ctrl-z tstp; do
  for bg in bg cont; do suspend_and_resume "$how" "$bg"; done
done

# In the scan code viewer Ctrl+Z is a key: shown, the program goes on.
run "clear; ./varko; echo rc=\$? > rc.txt"
e2e_wait_for "View Tables"
e2e_keys Enter
e2e_wait_for "<< USAGE >>"
e2e_keys Down Down Enter
e2e_wait_for "Press Any Key Combinations"
e2e_keys C-z
e2e_wait_until "Ctrl+Z shown as 26" eval '[[ "$(e2e_row 11)" == *"=  26" ]]'
e2e_expect_eq "$(alternate)" 1 "Ctrl+Z in the scan code viewer does not suspend"
e2e_keys Escape Escape Escape
e2e_wait_until "the program ended" eval '[ -s "$E2E_DIR/rc.txt" ]'
e2e_expect_eq "$(cat "$E2E_DIR/rc.txt")" "rc=0" "exit status after the scan code viewer"

# The terminal goes away under a program that no hang-up reaches (a session of its own):
# it ends instead of lingering.
rm -f "$E2E_DIR/pid"
run "clear; setsid $(launch LEN)"
e2e_wait_file pid
e2e_wait_for "mm (millimetre)"
pid=$(pid_of_varko)
[ -n "$pid" ] || e2e_fail "no program running under setsid"
e2e_tmux kill-server
deadline=$((SECONDS + E2E_TIMEOUT))
while kill -0 "$pid" 2>/dev/null; do
  [ $SECONDS -lt $deadline ] || { kill -KILL "$pid"; e2e_fail "the program lingered"; }
  sleep 0.05
done
echo "job control: ok"
