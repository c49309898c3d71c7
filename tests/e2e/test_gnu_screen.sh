#!/usr/bin/env bash
# In GNU screen (inside tmux here) Esc ends the program: screen holds a lone ESC for as
# long as mouse reports are on, so there the program leaves them off.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
command -v screen >/dev/null || e2e_fail "GNU screen is missing: apt-get install screen"
cp "$E2E_HERE/../../data/VARKO.UNT" "$E2E_DIR/"
# screen's own files in the test's folder; a quick Esc through screen (maptimeout), and
# no session left behind when the test's tmux goes (autodetach off).
mkdir -m 700 "$E2E_DIR/screen"
printf 'maptimeout 10\nstartup_message off\nautodetach off\n' >"$E2E_DIR/screenrc"
E2E_PREFIX="SCREENDIR=$E2E_DIR/screen screen -c $E2E_DIR/screenrc" e2e_start LEN
e2e_wait_for "km (kilometre)"
e2e_keys Down
e2e_wait_until "Down is read" e2e_highlighted Mass
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "Esc ended the program in GNU screen"
echo "gnu screen: ok"
