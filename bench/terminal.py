"""The program in a pseudo-terminal, and a small model of the terminal's screen.

Session starts a process on a new 80 x 25 pseudo-terminal and reads what it draws.
Screen applies those bytes to an 80 x 25 grid of cells, knowing the sequences a
renderer may send (cursor moves, SGR, erase, insert and delete characters, scroll
regions, left/right margins), so a
benchmark can count the cells a key changed and check what the terminal shows."""

import fcntl
import os
import re
import select
import signal
import struct
import termios
import time

ROWS, COLS = 25, 80
SETTLE = 0.4    # seconds without output after which a screen counts as drawn
KEY_QUIET = 0.03  # seconds without output after which a key's output counts as complete


class Session:
    """A process on its own pseudo-terminal, with `typed` waiting in its input."""

    def __init__(self, argv, env, typed=b""):
        self.master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLS, 0, 0))
        if typed:
            os.write(self.master, typed)
        tty = os.ttyname(slave)
        self.started = time.perf_counter()
        # A session of its own, with the terminal as its controlling terminal.
        self.pid = os.posix_spawn(
            argv[0], argv, env, setsid=True,
            file_actions=[(os.POSIX_SPAWN_OPEN, 0, tty, os.O_RDWR, 0),
                          (os.POSIX_SPAWN_DUP2, 0, 1), (os.POSIX_SPAWN_DUP2, 0, 2)])
        os.close(slave)
        self.closed = False
        self.status = None

    def read(self, quiet, limit=10.0):
        """Reads until nothing came for `quiet` seconds (or the terminal closed); returns
        the bytes and the time the last of them arrived."""
        data, last = bytearray(), None
        deadline = time.perf_counter() + limit
        while not self.closed and time.perf_counter() < deadline:
            ready, _, _ = select.select([self.master], [], [], quiet)
            if not ready:
                break
            try:
                chunk = os.read(self.master, 65536)
            except OSError:  # every end of the terminal closed: the process ended
                chunk = b""
            if not chunk:
                self.closed = True
                break
            data += chunk
            last = time.perf_counter()
        return bytes(data), last

    def send(self, data):
        os.write(self.master, data)

    def wait(self):
        """Reads to the end and reaps the process; returns the seconds since its start.
        What it read is kept in `output`."""
        self.output = b""
        while not self.closed:
            self.output += self.read(1.0)[0]
        _, self.status = os.waitpid(self.pid, 0)
        ended = time.perf_counter()
        os.close(self.master)
        return ended - self.started

    def proc(self, name):
        with open(f"/proc/{self.pid}/{name}") as f:
            return f.read()


_SEQUENCE = re.compile(r"\x1b\[([0-9;?<>=]*)([ -/]*)([@-~])|\x1b([^\[])|([\x00-\x1f])|([^\x00-\x1f]+)")


class Screen:
    """80 x 25 cells of (glyph, style) as a terminal shows them after the bytes fed."""

    def __init__(self, margins=False):
        self.margins_supported = margins
        self.cells = [[(" ", None)] * COLS for _ in range(ROWS)]
        self.row = self.col = 0
        self.wrap = False
        self.autowrap = True
        self.style = (39, 49, False, False, False)  # fg, bg, bold, blink, reverse
        self.top, self.bottom = 0, ROWS - 1
        self.left, self.right = 0, COLS - 1
        self.lr_mode = False
        self.replies = b""
        self.unknown = []

    def snapshot(self):
        return [row[:] for row in self.cells]

    def text(self, row, col=1, width=COLS):
        return "".join(g for g, _ in self.cells[row - 1][col - 1:col - 1 + width])

    def blank(self):
        """What an erase leaves, as xterm erases: the background in force (bce), the rest
        of the rendition not."""
        return (" ", (39, self.style[1], False, False, False))

    def feed(self, data):
        for m in _SEQUENCE.finditer(data.decode("utf-8", "replace")):
            params, inter, final, esc, ctl, text = m.groups()
            if text:
                for ch in text:
                    self._put(ch)
            elif ctl:
                self._control(ctl)
            elif esc:
                self._escape(esc)
            else:
                self._csi(params, inter, final)

    def _put(self, ch):
        if self.wrap:
            self.col = self.left if self._inside_columns() else 0
            self._line_feed()
        self.cells[self.row][self.col] = (ch, self.style)
        edge = self.right if self._inside_columns() else COLS - 1
        if self.col == edge:
            self.wrap = self.autowrap  # off: the next glyph overwrites the last column
        else:
            self.col += 1

    def _inside_columns(self):
        return self.left <= self.col <= self.right

    def _control(self, ch):
        if ch == "\r":
            self.col = self.left if self.col >= self.left else 0
        elif ch == "\n":
            self._line_feed()
        elif ch == "\b":
            self.col = max(0, self.col - 1)
        elif ch == "\a":
            return
        else:
            self.unknown.append(repr(ch))
        self.wrap = False

    def _escape(self, ch):
        if ch == "M":  # reverse index
            if self.row == self.top:
                self._scroll(-1)
            elif self.row > 0:
                self.row -= 1
        else:
            self.unknown.append("ESC " + ch)

    def _line_feed(self):
        self.wrap = False
        if self.row == self.bottom:
            self._scroll(1)
        elif self.row < ROWS - 1:
            self.row += 1

    def _scroll(self, n):
        """Up by n lines (down when negative) in the scroll region and margins."""
        rows = list(range(self.top, self.bottom + 1))
        if n < 0:
            rows.reverse()
        for i, r in enumerate(rows):
            src = rows[i + abs(n)] if i + abs(n) < len(rows) else None
            for c in range(self.left, self.right + 1):
                self.cells[r][c] = self.cells[src][c] if src is not None else self.blank()

    def _csi(self, params, inter, final):
        private = params.startswith("?")
        numbers = [int(p) if p else 0 for p in params.lstrip("?").split(";")]
        first = numbers[0] or 1
        if private or inter:
            if private and final in "hl":
                if numbers == [69] and self.margins_supported:
                    self.lr_mode = final == "h"
                    self.left, self.right = 0, COLS - 1
                if numbers == [7]:
                    self.autowrap = final == "h"
                return  # other modes (cursor, mouse, alternate screen) draw nothing
            if private and inter == "$" and final == "p":  # mode report request
                state = (1 if self.lr_mode else 2) if self.margins_supported else 0
                if numbers == [69] and self.margins_supported:
                    self.replies += f"\x1b[?69;{state}$y".encode()
                if numbers == [1036] and self.margins_supported:  # xterm knows the Alt mode
                    self.replies += b"\x1b[?1036;2$y"
                return
            if private and final in "sr":
                return  # modes saved and restored
            if inter == " " and final == "q":
                return  # cursor shape
            self.unknown.append(f"CSI {params}{inter}{final}")
            return
        if final == "c" and not numbers[0]:  # device attributes: every terminal answers
            self.replies += b"\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c"
            return
        self.wrap = False
        if final in "Hf":
            self.row = min(first, ROWS) - 1
            self.col = min(numbers[1] if len(numbers) > 1 and numbers[1] else 1, COLS) - 1
        elif final == "A":
            floor = self.top if self.row >= self.top else 0
            self.row = max(floor, self.row - first)
        elif final == "B":
            ceiling = self.bottom if self.row <= self.bottom else ROWS - 1
            self.row = min(ceiling, self.row + first)
        elif final == "C":
            self.col = min(COLS - 1, self.col + first)
        elif final == "D":
            self.col = max(0, self.col - first)
        elif final == "G":
            self.col = min(first, COLS) - 1
        elif final == "d":
            self.row = min(first, ROWS) - 1
        elif final == "m":
            self._sgr(numbers)
        elif final == "J" and numbers[0] == 2:
            self.cells = [[self.blank()] * COLS for _ in range(ROWS)]
        elif final == "K":
            span = {0: (self.col, COLS), 1: (0, self.col + 1), 2: (0, COLS)}[numbers[0]]
            for c in range(*span):
                self.cells[self.row][c] = self.blank()
        elif final == "X":
            for c in range(self.col, min(COLS, self.col + first)):
                self.cells[self.row][c] = self.blank()
        elif final in "@P":  # insert or delete characters: the rest of the row moves
            row, n = self.cells[self.row], min(first, COLS - self.col)
            if final == "@":
                row[self.col:] = [self.blank()] * n + row[self.col:COLS - n]
            else:
                row[self.col:] = row[self.col + n:] + [self.blank()] * n
        elif final == "r":
            self.top = (numbers[0] or 1) - 1
            self.bottom = (numbers[1] if len(numbers) > 1 and numbers[1] else ROWS) - 1
            self.row = self.col = 0
        elif final == "s" and self.lr_mode:
            self.left = (numbers[0] or 1) - 1
            self.right = (numbers[1] if len(numbers) > 1 and numbers[1] else COLS) - 1
            self.row = self.col = 0
        elif final in "ST":
            self._scroll(first if final == "S" else -first)
        else:
            self.unknown.append(f"CSI {params}{final}")

    def _sgr(self, numbers):
        fg, bg, bold, blink, reverse = self.style
        for p in numbers:
            if p == 0:
                fg, bg, bold, blink, reverse = 39, 49, False, False, False
            elif p in (1, 22):
                bold = p == 1
            elif p in (5, 25):
                blink = p == 5
            elif p in (7, 27):
                reverse = p == 7
            elif 30 <= p <= 37 or 90 <= p <= 97 or p == 39:
                fg = p
            elif 40 <= p <= 47 or p == 49:
                bg = p
            else:
                self.unknown.append(f"SGR {p}")
        self.style = (fg, bg, bold, blink, reverse)


def changed_cells(before, after):
    """Cells that look different: a blank (a space or a no-break space) shows only its
    background."""
    def look(cell):
        glyph, style = cell
        if glyph in (" ", "\u00a0"):
            return (" ", None if style is None else (style[1], style[4]))
        return cell
    return sum(look(a) != look(b) for ra, rb in zip(before, after) for a, b in zip(ra, rb))


class Driven:
    """A session whose output is applied to a terminal model that answers its queries."""

    def __init__(self, argv, env, margins=True):
        self.session = Session(argv, env)
        self.screen = Screen(margins)
        self.settle()

    def take(self, quiet):
        out, last = self.session.read(quiet)
        self.screen.feed(out)
        if self.screen.replies:
            self.session.send(self.screen.replies)
            self.screen.replies = b""
        return out, last

    def settle(self):
        return self.take(SETTLE)

    def steps(self, keys):
        for key in keys:
            self.session.send(key)
            self.settle()

    def key(self, key):
        """Bytes, changed cells and latency of one key."""
        before = self.screen.snapshot()
        sent = time.perf_counter()
        self.session.send(key)
        out, last = self.take(KEY_QUIET)
        latency = (last - sent) if last else None
        return len(out), changed_cells(before, self.screen.cells), latency

    def redraw_matches(self):
        """After a resize the program draws everything again: the terminal must have
        shown the same before, or the updates drew something wrong."""
        before = self.screen.snapshot()
        os.kill(self.session.pid, signal.SIGWINCH)
        self.settle()
        return changed_cells(before, self.screen.cells) == 0 and not self.screen.unknown

    def end(self):
        os.kill(self.session.pid, signal.SIGTERM)
        self.session.wait()


def cpu_seconds(pid):
    """utime + stime (in clock ticks, 10 ms here) and the scheduler's own count (ns)."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
    try:
        with open(f"/proc/{pid}/schedstat") as f:
            return ticks, int(f.read().split()[0]) / 1e9
    except OSError:
        return ticks, float("nan")


def wake_ups(pid):
    """How often the process has gone to sleep and been woken: its voluntary switches."""
    with open(f"/proc/{pid}/status") as f:
        return int(f.read().split("voluntary_ctxt_switches:")[1].split()[0])
