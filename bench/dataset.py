"""The largest data set of one grid page and panels that do not scroll: 42 categories of
23 units, 19 tables of 595 rows (the most the table loader takes). Rows are shaped like the shipped tables (aligned columns of varied width, up
to the page's 55 columns), so a scroll of them costs what a real table costs."""

import os

CATEGORIES = 42
UNITS = 23
TABLES = 19
TABLE_ROWS = 595
ROW_WIDTH = 55

_WORDS = ["Amber", "Basalt", "Cobalt", "Dune", "Ember", "Fjord", "Garnet", "Harbor",
          "Indigo", "Jasper", "Kelp", "Lumen", "Marble", "Nectar", "Onyx", "Prism",
          "Quartz", "Ridge", "Slate", "Tundra", "Umber"]


def _unit_file():
    lines = ["Benchmark units: the most the loader takes", ""]
    for c in range(CATEGORIES):
        word = _WORDS[c % len(_WORDS)]
        lines.append(f"*  {word} {c + 1}/{_WORDS[(c * 7 + 3) % len(_WORDS)]}")
        lines.append(f"; category {c + 1}")
        for u in range(UNITS):
            # Magnitudes from 1E-12 to 1E+12, so every display form is drawn.
            exponent = (u * 5 + c) % 25 - 12
            factor = (1 + (u * 37 + c * 11) % 97 / 97) * 10.0 ** exponent
            name = f"{word[:3].lower()}{u + 1} ({word} unit {u + 1} of {c + 1})"
            lines.append(f"{factor:.10g} {name[:27]}")
    return lines


def _table_row(table, row):
    name = _WORDS[(row * 3 + table) % len(_WORDS)]
    value = (row * 7919 + table * 104729) % 1000003 / 997
    width = 38 + (row * 13 + table * 5) % (ROW_WIDTH - 38 + 1)
    text = (f" {row:4d}  {name + '-' + str(table):<12} {value:>12.4f}  {'kg/m3':<6}"
            f" {value * 1e3 / (row + 1):9.3e} {'#' * (row % 9)}")
    return text[:width]


def _table_file():
    lines = ["Benchmark tables: the most the loader takes", ""]
    for t in range(TABLES):
        lines.append(f"*  Table {t + 1}/{_WORDS[t % len(_WORDS)]}")
        lines.append(f"; table {t + 1}")
        lines.extend(_table_row(t, r + 1) for r in range(TABLE_ROWS))
    return lines


def write(folder):
    """Writes VARKO.UNT and VARKO.TBL into folder."""
    for name, lines in (("VARKO.UNT", _unit_file()), ("VARKO.TBL", _table_file())):
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")


def padded_unit_file(used, size):
    """The unit file `used` (bytes) followed by further categories, up to `size` bytes: the
    loader reads them on up to the most categories it takes (1,000), and no further."""
    parts, total, n = [used], len(used), 0
    while True:
        n += 1
        block = f"*  Unused {n}\n".encode() + b"".join(
            f"{u + 1}.5 un{u} (unused unit {u} of {n})\n".encode() for u in range(UNITS))
        if total + len(block) > size:
            break
        parts.append(block)
        total += len(block)
    return b"".join(parts)


def table_row(table, row):
    """Row `row` (from 1) of table `table` (from 0) as the page shows it."""
    return _table_row(table, row).ljust(ROW_WIDTH)


def commented_unit_file(used, size):
    """The unit file `used` (bytes) with comment lines inside its first category, up to
    `size` bytes: the loader reads through them all to reach the categories after."""
    header_end = used.index(b"\n", used.index(b"\n*")) + 1
    filler = b"; " + b"a comment the loader reads past, line after line, in category 1" + b"\n"
    count = (size - len(used)) // len(filler)
    return used[:header_end] + filler * count + used[header_end:]
