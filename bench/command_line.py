"""The figures of the program where scripts call it, each beside GNU units (the peer):
one conversion run to exit (`varko 1 mile km`, `units -1 -t '1 mile' km`), batches of
10^3 to 10^6 conversions from standard input (`varko -`, `units -t`), 10^4 lines of
unknown words, and the peak memory of inputs that must not cost memory: --check on
4 MiB of bad lines, a 2 MB batch line, a unit file that is one 16 MiB comment line.

Every run's output is checked, the peer's as well as ours: a figure of a run that
printed something else is marked. Runs are paired and interleaved (one of ours, then
one of the peer's, in turn) and the figure is the median of the pairs' ratios, so the
load of this shared machine falls on both alike. Where valgrind is installed, the
instructions of each side (callgrind) stand beside the times: they repeat exactly."""

import os
import shutil
import statistics
import string
import subprocess
import tempfile
import time

ONE_CALL = (["1", "mile", "km"], ["-1", "-t", "1 mile", "km"], "1.609344")
# Units both programs name alike; the categories are found from the units alone.
PAIRS = [("ft", "m"), ("mi", "km"), ("lb", "kg"), ("in", "cm"), ("hour", "min"),
         ("kWh", "J"), ("psi", "kPa"), ("oz", "g")]
# Lines of a batch, and the pairs of runs at each size: fewer of the longest.
BATCH_SIZES = {10**3: 1.0, 10**4: 0.5, 10**5: 0.25, 10**6: 0.1}
RATIO_SIZE = 10**5  # the size whose ratio has a goal
UNKNOWN_LINES = 10**4
TOLERANCE = 1e-6  # ours shows 7 digits
TIME = "/usr/bin/time"  # GNU time, for the peak memory of a run


def _run(argv, env, stdin_path=None):
    """Seconds to exit, stdout, stderr and status of one run."""
    with open(stdin_path or os.devnull, "rb") as stdin:
        started = time.perf_counter()
        done = subprocess.run(argv, env=env, stdin=stdin, capture_output=True)
        return time.perf_counter() - started, done.stdout, done.stderr, done.returncode


def _peak_run(argv, env, stdin_path=None):
    """A run as _run gives it, with its peak memory (MB) after them, as GNU time reports
    it: its maximum resident set, which a child forked from this harness would inflate
    with the harness's own. None for the peak without /usr/bin/time."""
    if not os.access(TIME, os.X_OK):
        return _run(argv, env, stdin_path) + (None,)
    with tempfile.NamedTemporaryFile(mode="r") as report:
        run = _run([TIME, "-f", "%M", "-o", report.name] + argv, env, stdin_path)
        return run + (int(report.read().split()[-1]) / 1024,)


def _word(i):
    """A different unknown word for each i, letters only (the peer reads a digit after a
    unit as its power)."""
    letters = ""
    for _ in range(4):
        letters += string.ascii_lowercase[i % 26]
        i //= 26
    return "zq" + letters


def write_batch(folder, lines):
    ours, peers = os.path.join(folder, f"batch{lines}.txt"), os.path.join(folder, f"peer{lines}.txt")
    with open(ours, "w") as mine, open(peers, "w") as peer:
        for i in range(lines):
            source, target = PAIRS[i % len(PAIRS)]
            value = (i * 37) % 997 + 1
            mine.write(f"{value} {source} {target}\n")
            peer.write(f"{value} {source}\n{target}\n")
    return ours, peers


def write_unknown(folder):
    """Lines of unknown words: ours "1 WORD km", the peer's "1 WORD", which it refuses and
    asks again for, so each of its lines is one word looked up."""
    ours, peers = os.path.join(folder, "unknown.txt"), os.path.join(folder, "unknown-peer.txt")
    with open(ours, "w") as mine, open(peers, "w") as peer:
        for i in range(UNKNOWN_LINES):
            mine.write(f"1 {_word(i)} km\n")
            peer.write(f"1 {_word(i)}\n")
    return ours, peers


def _numbers(out):
    try:
        return [float(line) for line in out.decode().splitlines()]
    except ValueError:
        return None


def batch_agrees(ours, theirs, lines):
    """Both printed one value a conversion, and the same values to 7 digits."""
    mine, peer = _numbers(ours), _numbers(theirs)
    if mine is None or peer is None or len(mine) != lines or len(peer) != lines:
        return False
    return all(abs(a - b) <= TOLERANCE * max(abs(a), abs(b)) for a, b in zip(mine, peer))


def unknown_agrees(ours, ours_err, theirs, lines):
    """Ours gave an empty line and a message for every line, the peer refused each word."""
    return (ours == b"\n" * lines
            and ours_err.decode().count("no category has a unit") == lines
            and theirs.decode().count("Unknown unit") == lines)


def paired(ours_argv, peer_argv, env, runs, ours_input=None, peer_input=None, agree=None):
    """Median seconds of ours and of the peer, the median of the pairs' ratios, and
    whether every run printed what it should."""
    mine, theirs, ratios, correct = [], [], [], True
    for _ in range(runs):
        a = _run(ours_argv, env, ours_input)
        b = _run(peer_argv, env, peer_input)
        mine.append(a[0])
        theirs.append(b[0])
        ratios.append(a[0] / b[0])
        correct = correct and agree(a, b)
    return statistics.median(mine), statistics.median(theirs), statistics.median(ratios), correct


def instructions(argv, env, stdin_path=None):
    """Instructions of one run under callgrind; None without valgrind."""
    if not shutil.which("valgrind"):
        return None
    with tempfile.NamedTemporaryFile(prefix="callgrind.") as out_file:
        with open(stdin_path or os.devnull, "rb") as stdin:
            done = subprocess.run(["valgrind", "--tool=callgrind",
                                   f"--callgrind-out-file={out_file.name}"] + argv,
                                  env=env, stdin=stdin, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.PIPE)
        for line in done.stderr.decode().splitlines():
            if "Collected :" in line:
                return int(line.split(":")[-1])
    return None


def measure(program, folder, env, runs):
    peer = shutil.which("units")
    if not peer:
        return None
    figures = {}
    words, peer_words, expected = ONE_CALL
    one_ok = lambda a, b: (a[3] == 0 and a[1].decode().strip() == expected
                           and b[3] == 0 and b[1].decode().strip() == expected)
    figures["one call"] = paired([program] + words, [peer] + peer_words, env, runs,
                                 agree=one_ok)
    figures["one call instructions"] = (instructions([program] + words, env),
                                        instructions([peer] + peer_words, env))
    # The floor of a run of ours: the process started, nothing read (--version).
    floor_ok = lambda a, b: a[3] == 0 and a[1].startswith(b"varko ") and one_ok(b, b)
    figures["floor"] = paired([program, "--version"], [peer] + peer_words, env, runs,
                              agree=floor_ok)
    figures["floor instructions"] = instructions([program, "--version"], env)
    figures["batches"] = {}
    for lines, share in BATCH_SIZES.items():
        ours_input, peer_input = write_batch(folder, lines)
        agree = lambda a, b, n=lines: a[3] == 0 and b[3] == 0 and batch_agrees(a[1], b[1], n)
        figures["batches"][lines] = paired([program, "-"], [peer, "-t"], env,
                                           max(3, round(runs * share)), ours_input, peer_input,
                                           agree)
    ours_input, peer_input = write_batch(folder, 10**4)
    figures["batch instructions"] = (instructions([program, "-"], env, ours_input),
                                     instructions([peer, "-t"], env, peer_input))
    ours_input, peer_input = write_unknown(folder)
    agree = lambda a, b: a[3] == 2 and unknown_agrees(a[1], a[2], b[1], UNKNOWN_LINES)
    figures["unknown"] = paired([program, "-"], [peer, "-t"], env, max(3, runs // 2),
                                ours_input, peer_input, agree)
    figures["unknown instructions"] = (instructions([program, "-"], env, ours_input),
                                       instructions([peer, "-t"], env, peer_input))
    figures["unknown peak"] = _median_peak([program, "-"], env, ours_input,
                                           lambda r: r[3] == 2)
    return figures


def _bad_lines(path, size):
    """A category of bad lines up to `size` bytes: lines without the space before a name,
    lines that are no unit, and past the 23rd every one a unit not read; each is one
    problem at least."""
    with open(path, "w") as f:
        f.write("*  Bad\n")
        count = 0
        while f.tell() < size:
            f.write("x y\n" if count % 2 else "1x\n")
            count += 1
        f.write("*\n")
    return count


def _one_comment_line(folder, program, size):
    """A program folder whose unit file is `size` bytes, nearly all of it one comment line
    inside its first category."""
    os.makedirs(folder)
    shutil.copy(program, os.path.join(folder, "varko"))
    head, tail = b"*  Length\n; ", b"\n1 m (metre)\n1000 mm (millimetre)\n*\n"
    with open(os.path.join(folder, "VARKO.UNT"), "wb") as f:
        f.write(head + b"x" * (size - len(head) - len(tail)) + tail)
    return os.path.join(folder, "varko")


def _median_peak(argv, env, stdin_path, agree):
    """The median peak memory (MB) of three runs, None where it cannot be measured, and
    whether every run's output was what it should be."""
    runs = [_peak_run(argv, env, stdin_path) for _ in range(3)]
    peaks = [r[4] for r in runs]
    return (None if None in peaks else statistics.median(peaks)), all(agree(r) for r in runs)


def measure_memory(program, folder, env):
    """Peak memory of inputs that must cost no memory, each with whether its output was
    what it should be."""
    median_peak = lambda argv, stdin_path, agree: _median_peak(argv, env, stdin_path, agree)
    figures = {}
    bad = os.path.join(folder, "bad.unt")
    count = _bad_lines(bad, 4 << 20)
    figures["check"] = median_peak(
        [program, "--check", bad], None,
        lambda r: r[3] == 1 and r[1].count(b"\n") >= count and r[1].startswith(bad.encode()))
    line = os.path.join(folder, "long-line.txt")
    with open(line, "w") as f:
        f.write("1 " + "0" * 2_000_000 + " m km\n1 ft m\n")
    figures["batch line"] = median_peak(
        [program, "-"], line,
        lambda r: r[3] == 2 and r[1] == b"\n.3048\n" and b"line 1: " in r[2])
    commented = _one_comment_line(os.path.join(folder, "comment-line"), program, 16 << 20)
    figures["comment line"] = median_peak(
        [commented, "1", "m", "mm"], None,
        lambda r: r[3] == 1 and r[2].startswith(b"varko: cannot read the unit file"))
    return figures


def report(row, yes, figures, memory):
    if figures is None:
        row("Command-line figures beside the peer", "not measured: GNU units is missing")
    else:
        ours, theirs, ratio, correct = figures["one call"]
        mark = "" if correct else " (an output was wrong!)"
        row("One call `varko 1 mile km` beside `units -1 -t '1 mile' km` (run to exit, "
            "no terminal)", f"{ratio:.2f} x ({ours * 1000:.2f} ms, peer {theirs * 1000:.2f} ms)"
            + mark, "<= 0.25 x", yes(correct and ratio <= 0.25))
        _instructions(row, "One call", figures["one call instructions"], 1)
        ours, theirs, ratio, correct = figures["floor"]
        row("Floor: `varko --version` (nothing read) beside the peer's one call",
            f"{ratio:.2f} x ({ours * 1000:.2f} ms, peer {theirs * 1000:.2f} ms; "
            f"{figures['floor instructions'] or 0:,} instructions)"
            + ("" if correct else " (an output was wrong!)"))
        for lines, (ours, theirs, ratio, correct) in figures["batches"].items():
            mark = "" if correct else " (an output was wrong!)"
            goal, met = "", ""
            if lines == RATIO_SIZE:
                goal, met = "<= 0.5 x", yes(correct and ratio <= 0.5)
            row(f"Batch of {lines} conversions (`varko -` beside `units -t`), per line",
                f"{ratio:.2f} x ({ours / lines * 1e6:.2f} µs a line, peer "
                f"{theirs / lines * 1e6:.2f} µs)" + mark, goal, met)
        _instructions(row, "Batch of 10000 conversions", figures["batch instructions"], 10**4)
        ours, theirs, ratio, correct = figures["unknown"]
        mark = "" if correct else " (an output was wrong!)"
        row(f"{UNKNOWN_LINES} lines of different unknown words (`varko -` beside `units -t`)",
            f"{ratio:.2f} x ({ours * 1000:.1f} ms, peer {theirs * 1000:.1f} ms)" + mark,
            "<= 1.0 x", yes(correct and ratio <= 1.0))
        _instructions(row, f"{UNKNOWN_LINES} unknown words", figures["unknown instructions"],
                      UNKNOWN_LINES)
        _peak_row(row, yes, f"{UNKNOWN_LINES} lines of different unknown words",
                  figures["unknown peak"], 6)
    for name, title, limit in (
            ("check", "`--check` on 4 MiB of bad lines", 8),
            ("batch line", "a batch line of 2 MB", 16),
            ("comment line", "a unit file of one 16 MiB comment line (`varko 1 m mm`)", 8)):
        _peak_row(row, yes, title, memory[name], limit)


def _peak_row(row, yes, title, figure, limit):
    peak, correct = figure
    if peak is None:
        row(f"Peak memory, {title}", f"not measured: {TIME} is missing", f"< {limit} MB", "")
        return
    row(f"Peak memory, {title}", f"{peak:.2f} MB" + ("" if correct else " (the output was wrong!)"),
        f"< {limit} MB (GNU time's maximum resident set)", yes(correct and peak < limit))


def _instructions(row, what, counts, lines):
    ours, theirs = counts
    if ours is None or theirs is None:
        return
    row(f"{what}: instructions (callgrind), ours beside the peer's",
        f"{ours / theirs:.2f} x ({ours / lines:,.0f} a {'run' if lines == 1 else 'line'}, "
        f"peer {theirs / lines:,.0f})")
