#!/usr/bin/env bash
# The user's own units on the real program: --check on files with each kind of problem
# (the lines it lists and its status), the units of VARKO.ADD added to the shipped ones
# (a category replaced, one removed, one added in its place, one past the grid's first
# page, and none past the most the unit files hold together) on the screen and on the
# command line, and --find over them.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
cp "$E2E_HERE/../../data/VARKO.UNT" "$E2E_HERE/../../data/VARKO.TBL" "$E2E_DIR/"
mkdir -p "$E2E_DIR/config/varko"

# run ARGS...: the program without a terminal; "out", "err" and "status" in the folder.
run() {
  local status=0
  (cd "$E2E_DIR" && env -u TERM XDG_CONFIG_HOME="$E2E_DIR/config" ./varko "$@" \
    </dev/null >out 2>err) || status=$?
  echo "$status" >"$E2E_DIR/status"
}

# expect STATUS OUT ERR WHAT: the last run's status, standard output and error output.
expect() {
  e2e_expect_eq "$(cat "$E2E_DIR/status")" "$1" "$4: status"
  e2e_expect_eq "$(cat "$E2E_DIR/out")" "$2" "$4: output"
  e2e_expect_eq "$(cat "$E2E_DIR/err")" "$3" "$4: error output"
}

# --- --check: the shipped file has no problem; a file with each kind has them all.
run --check
shipped="$(cat "$E2E_DIR/out")"
[[ "$shipped" =~ ^"$E2E_DIR/VARKO.UNT: no problems (42 categories, "[0-9]+" units)"$ ]] ||
  e2e_fail "--check, shipped: [$shipped]"
expect 0 "$shipped" "" "--check, shipped"

bad="$E2E_DIR/bad.unt"
{
  printf 'Free text\r\n*  Length\r\n1 m (metre)\r\n1.5x ft (foot)\r\n1 000 km\r\n'
  printf 'metre 1\r\n2mm\r\n1D999 huge\r\n0 zero\r\n*  Many\r\n'
  for i in $(seq 1 1001); do printf '%s u%s\r\n' "$i" "$i"; done
  printf '*  Last\r\n'
} >"$bad"
run --check "$bad"
expect 1 "$bad:4: the factor \"1.5x\" does not read in full: it reads as 1.5
$bad:5: the factor reads as 1000, on past the space after \"1\", where the name begins
$bad:6: not a unit: the line does not begin with a number (a comment begins with \";\")
$bad:7: a unit line needs a space before its name
$bad:8: the factor is beyond the range of a number
$bad:9: the factor is 0: the unit cannot be converted
$bad:1011: unit 1001 of Many: a category holds at most 1000 units, so it is not read
$bad:1012: a header on the last line starts no category" "" "--check, every problem"

# Categories past the grid's first page are no problem; past the most a file holds they are.
{ for i in $(seq 1 49); do printf '*  C%s\n1 u\n' "$i"; done; printf '*\n'; } >"$bad"
run --check "$bad"
expect 0 "$bad: no problems (49 categories, 49 units)" "" "--check, 49 categories"
{ for i in $(seq 1 1001); do printf '*  C%s\n1 u\n' "$i"; done; } >"$bad"
run --check "$bad"
expect 1 "$bad:2001: category 1001: a file holds at most 1000 categories, so it is not read" "" \
  "--check, 1001 categories"
printf 'no header\n 1 m\n' >"$bad"
run --check "$bad"
expect 1 "$bad:1: no category: a header begins with \"*\" in column 1" "" "--check, no header"
run --check "$E2E_DIR/none.unt"
expect 1 "" "varko: cannot find the unit file $E2E_DIR/none.unt" "--check, no file"
run --check a b
expect 2 "" "varko: --check takes one unit file at most
Try 'varko --help' for more information." "--check, two files"

# --- VARKO.ADD: Length replaced (a furlong added), Typography removed, a category added
# in the place it left, and one more past the grid's first page.
added="$E2E_DIR/config/varko/VARKO.ADD"
{ for i in $(seq 1 959); do printf '*  N%s\n1 u\n' "$i"; done; printf '*\n'; } >"$added"
run --check
expect 1 "$shipped
$added:1917: no room for this category: the unit files hold at most 1000 categories together (a category of the same name replaces one, one with no units removes it)" \
  "" "--check, added units past the most"
printf '%s\n' "My own units" "*  Length" "1 m (metre)" "1000 mm (millimetre)" \
  "0.0049709695 fur (furlong)" "*  Typography" "*  Beer" "1 pint" "0.0203 keg" \
  "*  Past Grid" "1 xyzzy (first)" "2 plugh (second)" "*" >"$added"
run --check
expect 0 "$shipped
$added: no problems (4 categories, 7 units)" "" "--check, added units"
run --list length
expect 0 "m (metre)
mm (millimetre)
fur (furlong)" "" "--list, the replaced category"
run --find furlong
expect 0 "Length             fur (furlong)" "" "--find, an added unit"
run --find zzz
expect 2 "" "varko: no unit's name holds 'zzz'" "--find, nothing"
run --find plugh
expect 0 "Past Grid          plugh (second)" "" "--find, past the grid's first page"
run 3 xyzzy plugh
expect 0 "6" "" "a conversion past the grid's first page"
run --list
e2e_expect_eq "$(tail -n 2 "$E2E_DIR/out")" "Beer
Past Grid" "--list, the added ones last"
! grep -q "Typography" "$E2E_DIR/out" || e2e_fail "--list: the removed one listed"

# An empty VARKO.ADD adds nothing: every command works as without it.
cp "$added" "$E2E_DIR/beer.add"
: >"$added"
run LEN 1 m mm
expect 0 "1000" "" "an empty VARKO.ADD: a conversion"
run --check
expect 0 "$shipped
$added: no problems (0 categories, 0 units)" "" "--check, an empty VARKO.ADD"
# A category given twice and a symbol given twice in one category are named.
printf '%s\n' "*  Length" "1 a (first)" "2 a (second)" "*  length" "1 m (metre)" "*" >"$added"
run --check
expect 1 "$shipped
$added:3: the unit symbol \"a\" is also that of line 2: a command line cannot tell them apart
$added:4: the category \"length\" is given twice (first at line 1)" "" "--check, names given twice"
mv "$E2E_DIR/beer.add" "$added"

# The screen: the finder finds the keg in the added Beer.
e2e_start
e2e_wait_for "Mass/Weight"
e2e_type /
e2e_wait_for "Unit name holds"
e2e_type "keg"
e2e_wait_for "1 unit"
e2e_keys Enter
e2e_wait_for "A  49.26108"
e2e_keys Escape
e2e_wait_settled
e2e_highlighted Beer || e2e_fail "the grid did not come back on Beer"
# A category on the grid's second page opens from the finder, and the grid comes back on
# its page.
e2e_type /
e2e_wait_for "Unit name holds"
e2e_type "plugh"
e2e_wait_for "1 unit"
e2e_keys Enter
e2e_wait_for "A  .5 "
e2e_keys Escape
e2e_wait_for "(2/2)"
e2e_cell_of "Past Grid" >/dev/null || e2e_fail "no Past Grid on the second page"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status"
echo "own units: ok"
