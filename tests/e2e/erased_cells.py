#!/usr/bin/env python3
"""erased_cells.py XWD CELL_WIDTH CELL_HEIGHT BORDER < PRINTED: xterm's printed screen
(rows of UTF-8 text with SGR colours) with the cells it leaves out filled in. xterm
prints a row only up to its last written cell, so cells an erase blanked (EL, ECH: in
the background in force) do not come out; their colour is read off the window's own
pixels (XWD, as xwd -id dumps it) and each is added as a blank in that background, as
the eye sees it. xterm draws its cursor in CURSOR (a colour no cell has): a cell it covers
takes the colour of the cell before it."""
import re
import struct
import sys

COLS = 80
# xterm's default colours 0..7 (SGR 40..47), and its default background (SGR 49).
PALETTE = {(0x00, 0x00, 0x00): 40, (0xCD, 0x00, 0x00): 41, (0x00, 0xCD, 0x00): 42,
           (0xCD, 0xCD, 0x00): 43, (0x00, 0x00, 0xEE): 44, (0xCD, 0x00, 0xCD): 45,
           (0x00, 0xCD, 0xCD): 46, (0xE5, 0xE5, 0xE5): 47, (0xFF, 0xFF, 0xFF): 49}
CURSOR = (0x12, 0x34, 0x56)


def pixels(path):
    data = open(path, "rb").read()
    header = struct.unpack(">25I", data[:100])
    size, width, height, msb_first, bits, line = (header[0], header[4], header[5],
                                                  header[7], header[11], header[12])
    if bits != 32:
        sys.exit(f"erased_cells.py: {bits} bits per pixel, 32 expected")
    body = data[size + header[19] * 12:]

    def at(x, y):
        p = body[y * line + x * 4:y * line + x * 4 + 4]
        return (p[1], p[2], p[3]) if msb_first else (p[2], p[1], p[0])
    return at, width, height


def nearest(rgb):
    return min(PALETTE, key=lambda c: sum((a - b) ** 2 for a, b in zip(c, rgb)))


def main():
    at, _, _ = pixels(sys.argv[1])
    cell_w, cell_h, border = (int(a) for a in sys.argv[2:5])
    for row, text in enumerate(sys.stdin.read().split("\n")[:-1]):
        shown = len(re.sub(r"\x1b\[[0-9;]*m", "", text))
        filled = []
        for col in range(shown, COLS):
            # A pixel of the cell's top row, left of where a glyph starts.
            rgb = at(border + col * cell_w, border + row * cell_h)
            before = filled[-1] if filled else 49
            filled.append(before if rgb == CURSOR else PALETTE[nearest(rgb)])
        # Cells never drawn, in the default background, are left out as before.
        while filled and filled[-1] == 49:
            filled.pop()
        print(text + "".join(f"\x1b[{code}m " for code in filled) + ("\x1b[0m" if filled else ""))


main()
