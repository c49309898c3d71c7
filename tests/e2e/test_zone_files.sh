#!/usr/bin/env bash
# Zone files that cannot be used, in a real terminal: a zoneinfo folder of the test's own is
# mounted over the system's in a mount namespace of the program's own. Beside whole files it
# holds random bytes, a file with one bit of its header flipped, a link to /dev/zero and a
# FIFO: those rows keep their standard offset (not UTC), the title line is marked and the
# free rows below name them, nothing
# hangs or ends the program, and `varko time` says so on standard error. Zone files whose
# offsets no zone has (2^31-1 s, -2^31 s, 26 h) are refused alike; one of +13 h is read.
# Then an empty folder, no database at all: every row at its standard offset. Where no mount namespace
# can be made, the test is skipped (status 77).
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8  # row slices below count characters, not bytes

PROGRAM="$1"

if unshare -m true 2>/dev/null; then
  hide=(unshare -m)
elif unshare -rm true 2>/dev/null; then
  hide=(unshare -rm)
else
  echo "zone files: no mount namespace can be made here (unshare): skipped"
  exit 77
fi

source "$(dirname "$0")/world_places.sh"
# Each row's standard offset from UTC in minutes, row 1 first.
STANDARD=(540 480 420 390 330 270 180 120 60 60 0 -180 -240 -300 -360 -420 -480 -600 720 600)
MARK="<NO ZONE DATA>"

# row_text EPOCH ROW STANDARD_ONLY: the row's day marker (against row 1's day, which keeps
# its standard offset here) and hh:mm: at the standard offset, or as `TZ=<place> date` has it.
row_text() {
  local reference day time
  reference="$(date -u -d "@$(($1 + STANDARD[0] * 60))" +%F)"
  if [ "$3" = 1 ]; then
    day="$(date -u -d "@$(($1 + STANDARD[$2] * 60))" +%F)"
    time="$(date -u -d "@$(($1 + STANDARD[$2] * 60))" +%H:%M)"
  else
    day="$(TZ="${PLACES[$2]}" date -d "@$1" +%F)"
    time="$(TZ="${PLACES[$2]}" date -d "@$1" +%H:%M)"
  fi
  marked "$day" "$reference" "$time"
}

# expect_rows WHAT EPOCH UNUSABLE...: every row as it should show at the instant, the rows
# given (0-based) at their standard offset.
expect_rows() {
  local what="$1" epoch="$2" i want got wrong=""
  shift 2
  for i in "${!PLACES[@]}"; do
    standard=0
    for u in "$@"; do [ "$u" = "$i" ] && standard=1; done
    want="$(row_text "$epoch" "$i" "$standard")"
    got="$(e2e_cols $((i + 3)) 40 45)"
    [ "$got" = "$want" ] || wrong+="  row $((i + 1)) (${PLACES[$i]}): expected [$want], shown [$got]
"
  done
  [ -z "$wrong" ] || e2e_fail "$what:
$wrong"
}

# in_namespace FOLDER COMMAND...: COMMAND with FOLDER mounted over the system's zoneinfo.
namespace_words() {
  printf '%s sh -c %q sh %q' "${hide[*]}" \
    'mount --bind "$1" /usr/share/zoneinfo && shift && exec "$@"' "$1"
}

# start_in FOLDER WHEN: the program on a one-category unit file, its clock standing at WHEN
# (UTC), FOLDER as its zoneinfo.
start_in() {
  E2E_PREFIX="TZ=UTC $(e2e_fake_clock "$2") $(namespace_words "$1")"
  e2e_start
  e2e_wait_for "Number Base"
}

# cli FOLDER ARGS...: the program without a terminal in the namespace; its output, error
# output and status go to the files out, err and status.
cli() {
  local folder="$1"
  shift
  set +e
  eval "$(namespace_words "$folder")" '"$E2E_DIR/varko" "$@"' \
    >"$E2E_DIR/out" 2>"$E2E_DIR/err" </dev/null
  echo $? >"$E2E_DIR/status"
  set -e
}

e2e_setup "$PROGRAM"
printf '*  Length\r\n1 m (metre)\r\n1000 mm\r\n*\r\n' >"$E2E_DIR/VARKO.UNT"

# --- Damaged files: row 1 a link to /dev/zero, row 6 a FIFO, row 10 random bytes after the
# magic, row 18 its own file with one bit of a header count flipped. July, so that Zurich's
# standard offset (+1) is neither its summer time nor UTC.
zones="$E2E_DIR/zoneinfo"
for place in "${PLACES[@]}"; do
  mkdir -p "$zones/$(dirname "$place")"
  cp -L "/usr/share/zoneinfo/$place" "$zones/$place"
done
ln -sf /dev/zero "$zones/Asia/Seoul"
rm "$zones/Asia/Kabul"
mkfifo "$zones/Asia/Kabul"
python3 - "$zones/Europe/Zurich" "$zones/Pacific/Honolulu" <<'EOF'
import random, sys
rng = random.Random(17)
with open(sys.argv[1], "wb") as f:
    f.write(b"TZif2" + bytes(rng.randrange(256) for _ in range(2000)))
with open(sys.argv[2], "r+b") as f:
    data = bytearray(f.read())
    data[35] ^= 0x80
    f.seek(0)
    f.write(data)
EOF

when="2026-07-15 12:06:00"
epoch="$(date -u -d "$when UTC" +%s)"
start_in "$zones" "$when"
e2e_type w
e2e_wait_cols 13 40 45 " 12:06"
expect_rows "preview with damaged zone files" "$epoch" 0 5 9 17
e2e_expect_eq "$(e2e_cols 1 54 67)" "$MARK" "the title line's mark"
e2e_expect_eq "$(e2e_cols 23 40 79 | sed 's/ *$//')" "Standard offset, no zone data:" \
  "the note below the rows"
e2e_expect_eq "$(e2e_cols 24 40 79 | sed 's/ *$//')" "A F J R" "the rows the note names"
# A time typed in the row of random bytes is read at its standard offset too.
e2e_keys Enter
e2e_type j
e2e_type 12:00
e2e_keys Enter
e2e_wait_cols 12 40 46 " 12:00 "
e2e_expect_eq "$(e2e_cols 13 40 46)" " 11:00 " "UTC at 12:00 in the row of random bytes"
e2e_expect_eq "$(e2e_cols 20 40 46)" " 01:00 " "Honolulu at 12:00 in the row of random bytes"
e2e_expect_eq "$(e2e_cols 1 54 67)" "$MARK" "the mark in the open screen"
e2e_keys Left  # to the grid (Esc with a key at once would be Alt+key)
e2e_type t
e2e_wait_cols 1 54 67 "              "
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status with damaged zone files"

cli "$zones" time 12:00 11
e2e_expect_eq "$(cat "$E2E_DIR/status")" 0 "varko time: exit status"
e2e_expect_eq "$(sed -n '1p;6p;10p;11p;18p' "$E2E_DIR/out")" "   21:00         Korea, Japan
   16:30         Afganistan
   13:00         U.K., Switzerland, Denmark
*  12:00         (G.M.T.) Spain, Morocco
   02:00         Alaska, Hawaii" "varko time: the damaged rows at their standard offsets"
e2e_expect_eq "$(cat "$E2E_DIR/err")" "varko: no usable time zone data for zone 1 (Asia/Seoul), \
zone 6 (Asia/Kabul), zone 10 (Europe/Zurich), zone 18 (Pacific/Honolulu): shown at the \
standard offset" "varko time: what it says on standard error"

# --- Offsets no zone has, in files that are whole otherwise: row 2 2^31-1 s, row 3 -2^31 s,
# row 7 26 h keep their standard offsets; row 19's +13 h, a real zone's, is read.
absurd="$E2E_DIR/absurd"
for place in "${PLACES[@]}"; do
  mkdir -p "$absurd/$(dirname "$place")"
  cp -L "/usr/share/zoneinfo/$place" "$absurd/$place"
done
python3 - "$absurd" <<'EOF'
import struct, sys
def zone_file(offset):
    # Version 1, no transitions: one local time type, "ABC", in force at every instant.
    header = b"TZif" + bytes(16) + struct.pack(">6l", 0, 0, 0, 0, 1, 4)
    return header + struct.pack(">lBB", offset, 0, 0) + b"ABC\0"
for place, offset in [("Asia/Shanghai", 2**31 - 1), ("Asia/Bangkok", -2**31),
                      ("Asia/Baghdad", 26 * 3600), ("Pacific/Auckland", 13 * 3600)]:
    with open(sys.argv[1] + "/" + place, "wb") as f:
        f.write(zone_file(offset))
EOF
cli "$absurd" time 12:00 11
e2e_expect_eq "$(cat "$E2E_DIR/status")" 0 "varko time, absurd offsets: exit status"
e2e_expect_eq "$(sed -n '2p;3p;7p;19p' "$E2E_DIR/out")" "   20:00         China, Hongkong, Philippiness
   19:00         Thailand, Indonesia, Malysia
   15:00         Iraq, Kenya, Iran, Kuwait
  +01:00         New Zealand" "varko time: rows of absurd offsets at their standard offsets"
e2e_expect_eq "$(cat "$E2E_DIR/err")" "varko: no usable time zone data for zone 2 (Asia/Shanghai), \
zone 3 (Asia/Bangkok), zone 7 (Asia/Baghdad): shown at the standard offset" \
  "varko time, absurd offsets: what it says on standard error"

# --- No database: an empty folder. Every row keeps its standard offset, in July too.
mkdir "$E2E_DIR/empty"
start_in "$E2E_DIR/empty" "$when"
e2e_type w
e2e_wait_cols 13 40 45 " 12:06"
expect_rows "standard offsets without a database" "$epoch" $(seq 0 19)
e2e_expect_eq "$(e2e_cols 1 54 67)" "$MARK" "the title line's mark without a database"
e2e_expect_eq "$(e2e_cols 24 40 79 | sed 's/ *$//')" "every row" "the note without a database"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status without a database"
cli "$E2E_DIR/empty" time 12:00 11
e2e_expect_eq "$(cat "$E2E_DIR/status")" 0 "varko time without a database: exit status"
e2e_expect_eq "$(cat "$E2E_DIR/err")" \
  "varko: no usable time zone data in /usr/share/zoneinfo (the tzdata package has it): every \
zone shows its standard offset" \
  "varko time without a database: standard error"
echo "zone files: ok"
