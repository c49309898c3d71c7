#!/usr/bin/env bash
# Over a slow link (each byte typed or answered 5-40 ms after the one before) the
# terminal's answers to the start-up questions are never keys, a key whose bytes come
# apart is one key, replies nobody asked for (colour, version, application strings) are
# skipped whole, and Esc ends the program. The answers are not keys even where the lone
# Esc waits less than the link's gaps (ESCDELAY=25).
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
printf '*  Length\r\n1 m (metre)\r\n1000 mm (millimetre)\r\n*  Mass\r\n1 kg\r\n*  Volume\r\n1 l\r\n*\r\n' \
  >"$E2E_DIR/VARKO.UNT"
printf '*  Numbers\r\nrow 1\r\n' >"$E2E_DIR/VARKO.TBL"
slow="python3 $E2E_HERE/slow_link.py"
running() { [ ! -e "$E2E_DIR/rc" ]; }
# look: every cell's character and colours, however the terminal was told them.
look() { e2e_visible_cells; }

E2E_PREFIX="$slow" e2e_start LEN
e2e_wait_for "mm (millimetre)"
e2e_wait_until "Length highlighted" e2e_highlighted Length
before=$(look)
# Arrows and Alt keys byte by byte: each is one key (Alt+. does nothing here).
e2e_keys Down Down M-. Up
e2e_wait_until "Down, Down, Up move to Mass" e2e_highlighted Mass
running || e2e_fail "the answers or a split key read as Esc"
# Replies nobody asked for, then a key that shows they have all been read.
e2e_type $'\e]11;rgb:0000/0000/0000\e\\\eP>|term(1.0)\e\\\e_Gi=1;OK\e\\\e]10;rgb:ffff/ffff/ffff\a'
e2e_keys Up
e2e_wait_until "Up after the replies moves to Length" e2e_highlighted Length
running || e2e_fail "a reply read as Esc"
e2e_expect_eq "$(look)" "$before" "the screen after the replies"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "Esc over the slow link ended the program"

E2E_PREFIX="ESCDELAY=25 $slow" e2e_start LEN
e2e_wait_for "mm (millimetre)"
e2e_type m
e2e_wait_until "ESCDELAY=25: m moves to Mass" e2e_highlighted Mass
running || e2e_fail "ESCDELAY=25: an answer read as Esc"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "ESCDELAY=25: Esc ended the program"
echo "slow link: ok"
