#!/usr/bin/env python3
"""Typed queries against a peer: runs each conversion of bench/typed_queries.txt through
varko --raw and through GNU units, and prints the share varko answers (status 0), the
answers that differ from the peer's (a wrong value with status 0 is the worst fault),
and the refusals, each with its message.

  bench/typed_queries.py [path to varko]   (default: build/varko, made by `make build`)

Not a test: it needs GNU units (apt-get install units), and the peer's definitions differ
from the catalog's in places (its year is the tropical one), which a reader judges.
"""
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TOLERANCE = 1e-6  # the screen shows 7 digits

# Temperature scale words as varko takes them, and the peer's function for each scale.
SCALES = {
    "tempC": ["C", "°C", "degC", "celsius", "centigrade", "degrees Celsius", "degree Celsius"],
    "tempF": ["F", "°F", "degF", "fahrenheit", "degrees Fahrenheit", "degree Fahrenheit"],
    "tempK": ["K", "kelvin"],
    "tempR": ["R", "°R", "rankine"],
}
SCALE_OF = {word.lower(): function for function, words in SCALES.items() for word in words}

# Where the peer spells a unit otherwise (its vocabulary, not ours).
PEER_WORDS = {
    "delta °C": "degC", "Δ°C": "degC", "delta C": "degC", "delta °F": "degF",
    "delta F": "degF", "kt": "knot", "NM": "nmi", "Cal": "kcal", "Mb": "megabit",
    "Gb": "gigabit", "kb": "kilobit", "BTU": "btu", "BTU/h": "btu/hr", "BTU/hr": "btu/hr",
    "mpg imp": "mile/brgallon", "oz t": "ozt", "acre foot": "acrefoot", "Nm": "N m",
    "ton of refrigeration": "tonref", "kΩ": "kohm", "Ω": "ohm", "nibble": "4 bit",
    "Mbit": "megabit", "kbit": "kilobit", "Gbit": "gigabit", "Mbit/s": "megabit/s",
    "kbit/s": "kilobit/s", "Gbit/s": "gigabit/s", "bit/s": "bit/s",
    # Its US prefix is the survey foot's ratio: "US gal" would be that times a gallon.
    "US pt": "pint", "US qt": "quart", "US gal": "gallon", "US bu": "bushel",
    "US fl oz": "floz", "imp pt": "brpint", "imp qt": "brquart", "imp gal": "brgallon",
    "imp fl oz": "brfloz", "imp bu": "brbushel",
}

# Where the catalog and the peer define a word apart; shown, not counted as wrong.
DEFINED_APART = {
    "yr": "the catalog's yr is the common year of 365 d; the peer's the tropical year",
    "century": "a century is 100 Julian years; the peer's yr is the tropical year",
    "millennium": "a millennium is 1000 Julian years; the peer's yr is the tropical year",
    "month": "the catalog's month is a twelfth of the Julian year, the peer's of the tropical",
    "Hz": "the peer takes rpm as an angular speed (2 pi rad a turn) and Hz as 1/s",
    "rpm": "the peer takes rpm as an angular speed (2 pi rad a turn) and Hz as 1/s",
}


def peer_unit(word):
    word = PEER_WORDS.get(word, word)
    word = word.replace("·", "*").replace("²", "^2").replace("³", "^3")
    word = re.sub(r"^sq (\w+)$", r"\1^2", word)
    word = re.sub(r"^cu (\w+)$", r"\1^3", word)
    return word


def peer(value, unit, target, peer_words):
    """The peer's value, or None where it does not read the query."""
    if peer_words:
        unit, target = peer_words
        queries = [(f"{value} {unit}", target)]
    elif unit.lower() in SCALE_OF and target.lower() in SCALE_OF:
        queries = [(f"{SCALE_OF[unit.lower()]}({value})", SCALE_OF[target.lower()])]
    else:
        have = f"{value} {peer_unit(unit)}"
        queries = [(have, peer_unit(target)), (f"1/({have})", peer_unit(target))]
    for have, want in queries:
        run = subprocess.run(["units", "-t", "-d", "15", "--", have, want],
                             capture_output=True, text=True)
        text = run.stdout.strip().splitlines()
        if run.returncode == 0 and text:
            try:
                return float(text[0].split()[0])
            except ValueError:
                pass
    return None


def main():
    varko = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "build", "varko")
    queries = []
    with open(os.path.join(HERE, "typed_queries.txt"), encoding="utf-8") as corpus:
        for line in corpus:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                queries.append(line.split("\t"))
    answered, wrong, apart, unchecked, asks, refused = [], [], [], [], [], []
    for value, unit, target, *peer_words in queries:
        run = subprocess.run([varko, "--raw", value, unit, target], capture_output=True,
                             text=True)
        query = f"{value} {unit} -> {target}"
        expected = peer(value, unit, target, peer_words)
        if run.returncode != 0:
            message = run.stderr.strip()
            (asks if "name one" in message else refused).append((query, message, expected))
            continue
        got = float(run.stdout.strip().replace("D", "E"))
        answered.append(query)
        if expected is None:
            unchecked.append((query, got))
        elif abs(got - expected) > TOLERANCE * max(abs(expected), 1e-300):
            reason = DEFINED_APART.get(unit) or DEFINED_APART.get(target)
            if reason:
                apart.append((query, got, expected, reason))
            else:
                wrong.append((query, got, expected))
    total = len(queries)
    print(f"{total} queries; answered (status 0): {len(answered)} "
          f"({100 * len(answered) / total:.1f} %)")
    print(f"  differing from the peer with status 0: {len(wrong)}")
    for query, got, expected in wrong:
        print(f"    {query}: varko {got!r}, peer {expected!r}")
    print(f"  differing by definition: {len(apart)}")
    for query, got, expected, reason in apart:
        print(f"    {query}: varko {got!r}, peer {expected!r}: {reason}")
    print(f"  answered, the peer reads no such query: {len(unchecked)}")
    for query, got in unchecked:
        print(f"    {query}: varko {got!r}")
    print(f"refused, naming the units the word could be: {len(asks)}")
    for query, message, expected in asks:
        print(f"    {query}: {message} (peer {expected!r})")
    print(f"refused otherwise: {len(refused)}")
    for query, message, expected in refused:
        print(f"    {query}: {message} (peer {expected!r})")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
