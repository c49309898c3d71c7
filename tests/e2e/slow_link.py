#!/usr/bin/env python3
"""A slow link between a terminal and a command: runs the command on a pseudo-terminal
of its own (the size of this one) and passes what it writes on at once, but each byte
typed (or answered by the terminal) 5 to 40 ms after the one before, as over a slow ssh
connection. The delays come from a fixed seed, so a run can be repeated."""
import fcntl
import os
import random
import select
import sys
import termios
import time
import tty

SLOWEST, FASTEST = 0.040, 0.005


def main():
    size = fcntl.ioctl(0, termios.TIOCGWINSZ, b"\0" * 8)
    master, slave = os.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, size)
    pid = os.fork()
    if pid == 0:
        os.setsid()
        fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
        for fd in (0, 1, 2):
            os.dup2(slave, fd)
        os.close(master)
        os.execvp(sys.argv[1], sys.argv[1:])
    os.close(slave)
    tty.setraw(0)
    delay = random.Random(18).uniform
    typed = bytearray()
    due = 0.0
    while True:
        wait = max(0.0, due - time.monotonic()) if typed else None
        ready, _, _ = select.select([0, master], [], [], wait)
        if 0 in ready:
            data = os.read(0, 4096)
            if not data:
                break
            if not typed:
                due = time.monotonic() + delay(FASTEST, SLOWEST)
            typed += data
        if master in ready:
            try:
                shown = os.read(master, 65536)
            except OSError:  # the command and its terminal are gone
                break
            if not shown:
                break
            os.write(1, shown)
        if typed and time.monotonic() >= due:
            os.write(master, typed[:1])
            del typed[:1]
            due = time.monotonic() + delay(FASTEST, SLOWEST)
    os.waitpid(pid, 0)


if __name__ == "__main__":
    main()
