"""The batch figure: 1000 conversions read from standard input in one run, ours
(`varko -`, lines "VALUE UNIT UNIT") beside the peer's (`units -t`, the same conversions
as pairs of lines), each run to exit with its output read."""

import os
import shutil
import statistics
import subprocess
import time

LINES = 1000
# Units both programs name alike; the categories are found from the units alone.
PAIRS = [("ft", "m"), ("mi", "km"), ("lb", "kg"), ("in", "cm"), ("hour", "min"),
         ("kWh", "J"), ("psi", "kPa"), ("oz", "g")]


def write_inputs(folder):
    ours, peers = os.path.join(folder, "batch.txt"), os.path.join(folder, "batch-peer.txt")
    with open(ours, "w") as mine, open(peers, "w") as peer:
        for i in range(LINES):
            source, target = PAIRS[i % len(PAIRS)]
            value = (i * 37) % 997 + 1
            mine.write(f"{value} {source} {target}\n")
            peer.write(f"{value} {source}\n{target}\n")
    return ours, peers


def seconds(argv, env, stdin_path):
    """Wall time of one run to exit, and whether it printed one line a conversion."""
    with open(stdin_path) as stdin:
        started = time.perf_counter()
        done = subprocess.run(argv, env=env, stdin=stdin, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL)
        elapsed = time.perf_counter() - started
    return elapsed, done.returncode == 0 and done.stdout.count(b"\n") == LINES


def measure(program, folder, env, runs):
    """Median milliseconds of ours and of the peer (None when it is missing), and whether
    every run of ours succeeded."""
    ours_input, peer_input = write_inputs(folder)
    peer = shutil.which("units")
    ours, theirs, correct = [], [], True
    for _ in range(runs):  # side by side: one run of each in turn
        elapsed, ok = seconds([program, "-"], env, ours_input)
        ours.append(elapsed)
        correct = correct and ok
        if peer:
            theirs.append(seconds([peer, "-t"], env, peer_input)[0])
    median = lambda values: statistics.median(values) * 1000 if values else None
    return median(ours), median(theirs), correct


def report(row, yes, figures):
    ours, peer, correct = figures
    row(f"Batch of {LINES} conversions from standard input (`varko -`), shipped data",
        f"{ours:.2f} ms" + ("" if correct else " (a run failed!)"),
        "< 3 x the peer", yes(correct and peer is not None and ours < 3 * peer))
    if peer is not None:
        row(f"Peer: `units -t` on the same {LINES} conversions", f"{peer:.2f} ms")
