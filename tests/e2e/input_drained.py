#!/usr/bin/env python3
"""input_drained.py PID: exit status 0 when the program PID has taken every byte its
terminal holds for it and sleeps waiting for more (in poll or select), 1 otherwise.
A program that has ended takes nothing more: that counts as drained. The end-to-end
snapshots wait for this, so that a key sent is a key handled."""
import array
import fcntl
import os
import sys
import termios

pid = sys.argv[1]
if not os.path.exists(f"/proc/{pid}"):
    sys.exit(0)
try:
    with open(f"/proc/{pid}/stat") as stat:
        state = stat.read().rsplit(")", 1)[1].split()[0]
    with open(f"/proc/{pid}/wchan") as wchan:
        waiting_in = wchan.read()
    tty = os.open(f"/proc/{pid}/fd/0", os.O_RDONLY | os.O_NOCTTY | os.O_NONBLOCK)
except OSError:
    sys.exit(1)
try:
    pending = array.array("i", [0])
    fcntl.ioctl(tty, termios.FIONREAD, pending, True)
finally:
    os.close(tty)
asleep = state == "S" and any(w in waiting_in for w in ("poll", "select"))
sys.exit(0 if asleep and pending[0] == 0 else 1)
