#!/usr/bin/env bash
# Conversions on the command line: printed with no terminal (standard input from
# /dev/null, TERM unset, output to a file), each value the text the screen shows for the
# same category and value (read off the screen in tmux), --raw, --list, --report against
# what Alt+P appends, the user's own data file first, and every error with its status.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
export LC_ALL=C.UTF-8  # row slices below count characters, not bytes
cp "$E2E_HERE/../../data/VARKO.UNT" "$E2E_HERE/../../data/VARKO.TBL" "$E2E_DIR/"

# cli ARGS...: runs the program as a script would, without a terminal, from the test's
# folder; its standard output goes to "out", its error output to "err", its exit status
# to "status". E2E_PREFIX, when set, is put before the program as e2e_start puts it.
cli() {
  local status=0
  (cd "$E2E_DIR" && eval "env -u TERM XDG_CONFIG_HOME=$(printf %q "$E2E_DIR/config") \
    ${E2E_PREFIX:-} ./varko$(printf ' %q' "$@")" </dev/null >out 2>err) || status=$?
  echo "$status" >"$E2E_DIR/status"
}

# printed ARGS...: runs cli and checks that it succeeded, said nothing on standard error
# and sent no escape sequence; prints the output.
printed() {
  cli "$@"
  e2e_expect_eq "$(cat "$E2E_DIR/status")" 0 "varko $*: exit status"
  e2e_expect_eq "$(cat "$E2E_DIR/err")" "" "varko $*: error output"
  ! grep -q $'\e' "$E2E_DIR/out" || e2e_fail "varko $*: an escape sequence in the output"
  cat "$E2E_DIR/out"
}

# refused STATUS MESSAGE ARGS...: runs cli and checks that it ended with STATUS, printed
# nothing on standard output and MESSAGE as the first line of its error output.
refused() {
  local status="$1" message="$2"
  shift 2
  cli "$@"
  e2e_expect_eq "$(cat "$E2E_DIR/status")" "$status" "varko $*: exit status"
  e2e_expect_eq "$(head -n 1 "$E2E_DIR/err")" "$message" "varko $*: message"
  [ ! -s "$E2E_DIR/out" ] || e2e_fail "varko $*: printed [$(cat "$E2E_DIR/out")]"
}

# cols ROW FIRST LAST: columns FIRST..LAST of a pane row, blanks at its end removed.
cols() {
  local line
  line="$(printf '%-80s' "$(e2e_row "$1")")"
  line="${line:$(($2 - 1)):$(($3 - $2 + 1))}"
  printf '%s' "${line%"${line##*[! ]}"}"
}

# trimmed: the lines of standard input without blanks at either end.
trimmed() { sed 's/^ *//; s/ *$//'; }

# values ARGS...: the values that varko ARGS prints, one a line, without blanks.
values() { printed "$@" | cut -c3-17 | trimmed; }

# --- Length, 12 ft, in the three formats: every line is the unit's panel row as the
# screen shows it after typing 12 into the foot's cell (value cell from column 39, name
# from column 54), with "*" on the foot's line. The names of Length fit the panel.
e2e_start LEN
e2e_wait_for "a0 (Bohr radius)"
e2e_keys Enter
e2e_type i12
e2e_keys Enter
e2e_wait_for "I  12 "
for format in short commas sci; do
  case "$format" in
    commas) e2e_keys M-f && e2e_wait_for "E  3,657,600" ;;
    sci) e2e_keys M-f && e2e_wait_for "H  1.440000E+02" ;;
  esac
  expected=""
  for row in $(seq 3 25); do
    marker=" "
    [ "$row" = 11 ] && marker="*"
    expected+="$marker $(cols "$row" 39 80)"$'\n'
  done
  e2e_expect_eq "$(printed --format "$format" LEN 12 ft)" "${expected%$'\n'}" \
    "varko --format $format LEN 12 ft against the screen"
done
e2e_expect_eq "$(printed LEN 12 ft)" "$(printed --format short LEN 12 ft)" "short by default"
e2e_expect_eq "$(printed LEN 12 ft | sed -n '1p;9p;11p')" \
  "   3.6576        m (metre)
*  12            ft (foot)
   2.272727E-03  mi (mile)" "varko LEN 12 ft"

# The unit by a unique part of its name, in any case; the value as any expression the
# cell takes; no unit is the first.
e2e_expect_eq "$(printed length 2*3+4 INCH)" "$(printed LEN 10 in)" "a part of the name, 2*3+4"
e2e_expect_eq "$(printed gt 1,000 NAUTICAL | sed -n 12p)" "*  1000          nmi (nautical mile)" \
  "commas in the value"
e2e_expect_eq "$(printed LEN 12 | head -n 2)" "*  12            m (metre)
   .012          km (kilometre)" "the first unit when none is given"
e2e_expect_eq "$(printed mass 1 'oz t' | sed -n 17p)" "*  1             oz t (troy ounce)" \
  "an abbreviation with a blank"
e2e_expect_eq "$(printed LEN 1 µm | sed -n 5p)" "*  1             µm (micrometre)" \
  "an abbreviation outside ASCII"

# --- Temperature and number base against their screens: the values as the rows show
# them, without the blanks of their layout. (Alt+F first: back to the short format.)
e2e_keys M-f Escape Home
e2e_type t  # from the top: Temperature, before the file's Time
e2e_wait_for "K (Kelvin)"
e2e_keys Enter Down
e2e_type 100
e2e_keys Enter
e2e_wait_for "373.15"
e2e_expect_eq "$(values temp 100 C)" "$(for row in 3 4 5 6; do cols "$row" 40 59 | trimmed; echo; done)" \
  "temperature values against the screen"
e2e_keys Escape Home
e2e_type n
e2e_wait_for "binary (2)"
e2e_keys Enter End
e2e_type FF
e2e_keys Enter
e2e_wait_for "11111111"
e2e_expect_eq "$(values base FF hex)" "$(for row in 3 4 5 6; do cols "$row" 40 61 | trimmed; echo; done)" \
  "number base values against the screen"
e2e_expect_eq "$(printed temp 100 C)" "   373.15        K (Kelvin)
*  100           °C (Celsius)
   671.67        °R (Rankine)
   212           °F (Fahrenheit)" "varko temp 100 C"
e2e_expect_eq "$(printed temp -40 F | cut -c1-17 | sed 's/ *$//')" "   233.15
  -40
   419.67
* -40" "a negative value"
e2e_expect_eq "$(printed base FF hex)" "   11111111      binary (2)
   377           octal (8)
   255           decimal (10)
*  FF            hexadecimal (16)" "varko base FF hex"
e2e_expect_eq "$(printed base 1FFFFF hexa | head -n 1)" "   111111111111111111111  binary (2)" \
  "a value wider than the column"

# --- Alt+P's report, and --report: the same bytes.
e2e_keys Escape Home
e2e_type l  # from the top: Length
e2e_wait_for "a0 (Bohr radius)"
e2e_keys M-p
e2e_wait_file VARKO.OUT
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status of the screen"
printed --report LEN >/dev/null
cmp -s "$E2E_DIR/out" "$E2E_DIR/VARKO.OUT" || e2e_fail "--report LEN is not what Alt+P appended"

# --- --raw: the value in full double precision, the name after a tab.
e2e_expect_eq "$(printed --raw LEN 12 ft | sed -n '1p;9p;11p'; printed --raw LEN 1 km | sed -n 3p)" \
  "3.6576	m (metre)
12	ft (foot)
0.0022727272727272726	mi (mile)
100000	cm (centimetre)" "varko --raw"

# --- --list.
printed --list >/dev/null
e2e_expect_eq "$(head -n 3 "$E2E_DIR/out")" "Number Base
Temperature
World Time" "--list: the built-in categories first"
# The file's categories after every built-in one, in the file's order.
e2e_expect_eq "$(sed -n '/^Length$/,$p' "$E2E_DIR/out" | head -n 2)" "Length
Mass/Weight" "--list: the file's first categories"
[ "$(grep -nx Length "$E2E_DIR/out" | cut -d: -f1)" -gt 3 ] ||
  e2e_fail "--list: Length before the built-in categories"
e2e_expect_eq "$(sed -n '/^Length$/,$p' "$E2E_DIR/out" | wc -l)" \
  "$(grep -ac '^\*  [^ ]' "$E2E_DIR/VARKO.UNT")" "--list: every category of the file"
e2e_expect_eq "$(printed --list LEN | sed -n '1p;23p')" "m (metre)
a0 (Bohr radius)" "--list LEN"
e2e_expect_eq "$(printed --list world | sed -n '1p;10p;11p;18p;20p')" \
  " 1  Korea, Japan                      Asia/Seoul
10  U.K., Switzerland, Denmark        Europe/Zurich
11  (G.M.T.) Spain, Morocco           UTC
18  Alaska, Hawaii                    Pacific/Honolulu
20  Australia, Guam, Papua            Australia/Sydney" \
  "--list world: the zones with their numbers and places"

# --- World time on a clock that stands still: 12:00 in zone 11 ("time" with a time of
# day), every zone's time as its row shows it after typing 12:00 there.
E2E_PREFIX="$(e2e_fake_clock '2026-07-01 10:30:00')"
e2e_start world
e2e_wait_for "Korea, Japan"
e2e_keys Enter
e2e_type k12:00
e2e_keys Enter
e2e_wait_for "K   12:00"
e2e_expect_eq "$(values time 12:00 11)" "$(for row in $(seq 3 22); do cols "$row" 40 45 | trimmed; echo; done)" \
  "world time against the screen"
e2e_expect_eq "$(printed time 12:00 11 | sed -n 11p)" "*  12:00         (G.M.T.) Spain, Morocco" \
  "the zone given"
e2e_keys Escape Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status of the world time screen"
unset E2E_PREFIX

# --- The user's own unit file comes first.
mkdir -p "$E2E_DIR/config/varko"
printf '*  Length\n1 m (metre)\n0.5 half (half metre)\n' >"$E2E_DIR/config/varko/varko.unt"
e2e_expect_eq "$(printed LEN 3)" "*  3             m (metre)
   1.5           half (half metre)" "the user's own unit file"
rm -r "$E2E_DIR/config"

# --- Errors: status 2, one line on standard error, nothing on standard output.
refused 2 "varko: no category matches 'nosuch' (varko --list shows them)" nosuch 1
refused 2 "varko: no category matches 'nosuch' (varko --list shows them)" --list nosuch
refused 2 "varko: 'pint' is US pt (473.1765 mL) or imp pt (568.2613 mL); name one" 1 pint mL
refused 2 "varko: no unit of Temperature is 'x': K, C, R, F" temp 1 x
refused 2 "varko: '12x' is not a value" LEN 12x
refused 2 "varko: '12*' is not a value" LEN '12*'
refused 2 "varko: '1/0' divides by zero" LEN 1/0
refused 2 "varko: '1E39' is outside the range of a single, about 1.2E-38 to 3.4E38" LEN 1E39
refused 2 "varko: '1,5' is not a value" LEN 1,5
refused 2 "varko: '0,500' is not a value" LEN 0,500 m m
refused 2 "varko: no category has a unit 'fot'; did you mean ft (foot)?" 1 fot m
refused 2 "varko: '-274' is below absolute zero" temp -274 C
refused 2 "varko: 'FG' is not a base 16 number from 0 to 1FFFFF" base FG hex
refused 2 "varko: '2097152' is not a base 10 number from 0 to 2097151" base 2097152 dec
refused 2 "varko: '25:00' is not a time of day (hh:mm)" time 25:00 1
refused 2 "varko: no unit of World Time is '21': $(seq -s ', ' 1 20)" time 12:00 21
refused 2 "varko: Temperature has no unit table: --report is for the categories of the unit file" \
  --report temp
refused 2 "varko: too many words: a conversion is CATEGORY VALUE [UNIT [UNIT]] or VALUE UNIT [UNIT]" \
  LEN 1 m km mi
refused 2 "varko: 'Mm' is no unit of Length; mm (millimetre) differs in case" LEN 1 Mm
refused 2 "varko: 'mpa' is no unit of Pressure/Stress; MPa (megapascal, N/mm²) differs in case" \
  Pressure 1 mpa
refused 2 "varko: no unit of Temperature is 'Re': K, C, R, F" temp 1 Re
refused 2 "varko: 'in' is a unit of more than one category: in (inch) of Length, in (inch) of Typography (name the category first: varko CATEGORY VALUE UNIT)" \
  12 in
refused 2 "varko: no category has both 'ft' and 'kg'" 5 ft kg
refused 2 "varko: no value for '1E30' in nm (nanometre): a single cannot hold it" LEN 1E30 ly nm

# --- The value alone in a unit to convert to; without a category the units name it.
e2e_expect_eq "$(printed 12 ft m)" "3.6576" "varko 12 ft m"
e2e_expect_eq "$(printed LEN 12 ft m)" "3.6576" "varko LEN 12 ft m"
e2e_expect_eq "$(printed --raw 12 ft mi)" "0.0022727272727272726" "varko --raw 12 ft mi"
e2e_expect_eq "$(printed 12 feet inches; printed 1 '"' cm; printed 2 hr min; printed 1 liter mL)" \
  "144
2.54
120
1000" "the names people type"
e2e_expect_eq "$(printed 1 tbsp mL; printed 180 °C °F; printed FF hex dec; printed --raw 1 GB MB)" \
  "14.78676
356
255
1000" "spellings, temperatures, a value before two units, exact ratios"
e2e_expect_eq "$(printed 12 ft)" "$(printed LEN 12 ft)" "varko 12 ft: every unit of Length"

# --- A batch: one line out for each line in, a failed one empty and its message on
# standard error with its line number, status 2. Every Length line agrees with the
# conversion printed, whose values are the screen's (above).
printed LEN 12 ft >"$E2E_DIR/all"
printf '%s1 xyz m\n\nLEN 12x\n1\tUS gal\tL\nMass 1 Mg\n' "$(sed 's/^\* *//; s/^ *//' "$E2E_DIR/all" |
  awk '{print "12 ft " $2}')
" >"$E2E_DIR/lines"
status=0
(cd "$E2E_DIR" && env -u TERM ./varko - <lines >out 2>err) || status=$?
e2e_expect_eq "$status" 2 "varko -: exit status with failed lines"
e2e_expect_eq "$(head -n 23 "$E2E_DIR/out")" "$(cut -c3-17 "$E2E_DIR/all" | trimmed)" \
  "varko -: the values of varko LEN 12 ft"
e2e_expect_eq "$(tail -n +24 "$E2E_DIR/out")" $'\n\n\n3.785412' "varko -: the failed lines empty"
e2e_expect_eq "$(cat "$E2E_DIR/err")" "varko: line 24: no category has a unit 'xyz'
varko: line 26: '12x' is not a value
varko: line 28: 'Mg' is no unit of Mass/Weight; mg (milligram) differs in case" \
  "varko -: the messages"
status=0
(cd "$E2E_DIR" && printf '12 ft m\n' | env -u TERM ./varko --raw --batch >out 2>err) || status=$?
e2e_expect_eq "$status:$(cat "$E2E_DIR/out"):$(cat "$E2E_DIR/err")" "0:3.6576:" "varko --raw --batch"

# A program that writes a line and waits for its answer gets it, and the message of a
# refused one, before it writes the next: the batch writes whatever it has whenever no
# more input waits (each read bounded, so a held answer fails the test, never hangs it).
coproc BATCH { cd "$E2E_DIR" && exec env -u TERM ./varko - 2>"$E2E_DIR/err"; }
printf '12 ft m\n' >&"${BATCH[1]}"
answer=""
read -r -t 10 answer <&"${BATCH[0]}" || true
e2e_expect_eq "$answer" "3.6576" "varko - as a coprocess: the first answer"
printf '1 xyz m\n' >&"${BATCH[1]}"
read -r -t 10 answer <&"${BATCH[0]}" || answer="(none)"
e2e_expect_eq "$answer" "" "varko - as a coprocess: the refused line's empty answer"
e2e_expect_eq "$(cat "$E2E_DIR/err")" "varko: line 2: no category has a unit 'xyz'" \
  "varko - as a coprocess: the message before the next line"
exec {BATCH[1]}>&-
wait "$BATCH_PID" || true

# Output that cannot be written (a full disk) is no success: status 1.
if [ -w /dev/full ]; then
  for option in --list --help --version; do
    status=0
    (cd "$E2E_DIR" && env -u TERM ./varko $option </dev/null >/dev/full 2>err) || status=$?
    e2e_expect_eq "$status" 1 "$option to a full disk: exit status"
    e2e_expect_eq "$(cat "$E2E_DIR/err")" \
      "varko: cannot write the output: No space left on device" "$option to a full disk: message"
  done
fi

# --version: the version, the copyright, the licence and the warranty, as GNU programs say
# them.
e2e_expect_eq "$(printed --version | sed 1s/^varko\ [0-9][0-9a-z.]*$/varko\ VERSION/)" \
  "varko VERSION
Copyright (C) 2026 The Varkoconverter developers
License MIT: the MIT licence <https://opensource.org/license/mit>.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law." "--version"

# A data file that is missing or malformed: status 1.
mkdir "$E2E_DIR/alone"
mv "$E2E_DIR/VARKO.UNT" "$E2E_DIR/VARKO.TBL" "$E2E_DIR/alone/"
here="$(realpath "$E2E_DIR")"
refused 1 "varko: cannot find the unit file $here/VARKO.UNT" LEN 1
printf '*  Length\n1m\n' >"$E2E_DIR/VARKO.UNT"
refused 1 "varko: cannot read the unit file $here/VARKO.UNT: invalid unit file format" --list
echo "command line: ok"
