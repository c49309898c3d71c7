#!/usr/bin/env bash
# Definition files that cannot be used end the program through the file-error trap: its
# two lines on the screen the program was drawing (for the unit file a third one, where
# it went wrong, and for the table file one at a line too long), exit status 1, and nothing
# else (no trace, no half-read category). The
# unit file is read at start, the table file when the viewer opens; each bad form is tried
# for both, FIFOs and devices among them, which end it at once as well. The user's own file
# in the config folder is refused alike when it is no file (a folder, a FIFO, a device),
# not passed over for the one beside the program.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/unprivileged.sh"
e2e_setup "$1"
good_units=$'*  Length\r\n1 m (metre)\r\n1000 mm (millimetre)\r\n*\r\n'

# make_bad FORM PATH KIND: writes the bad definition file FORM at PATH; KIND is UNT or TBL.
make_bad() {
  local form="$1" path="$2" kind="$3"
  rm -f "$path"
  case "$form" in
    empty) : >"$path" ;;
    # Every byte value but "*", so nothing in it can pass for a header by chance.
    noise) perl -e 'srand 7; print map { chr int rand 256 } 1 .. 65536' | tr '*' '+' >"$path" ;;
    nul-bytes) head -c 65536 /dev/zero >"$path" ;;
    10mb-line) head -c 10485760 /dev/zero | tr '\0' x >"$path" ;;
    100000-lines)
      # A unit file drops what follows a category's 23rd unit, so its long file has no
      # header; a table this long passes the size a table may have.
      if [ "$kind" = UNT ]; then
        seq -f 'note %g' 100000 >"$path"
      else
        { echo "*  Long"; seq -f 'row %g' 100000; } >"$path"
      fi
      ;;
    unreadable) printf '*  Length\r\n1 m (metre)\r\n*\r\n' >"$path" && chmod 000 "$path" ;;
    directory) mkdir "$path" ;;
    # Not files at all: reading them waits for a writer or for keys, or never ends.
    fifo) mkfifo "$path" ;;
    tty) ln -s /dev/tty "$path" ;;
    dev-zero) ln -s /dev/zero "$path" ;;
    # A good start, but past the size any data file may have (16 MiB).
    too-large) printf '*  Length\r\n1 m (metre)\r\n*\r\n' >"$path" && truncate -s 16777217 "$path" ;;
  esac
}

# unit_file_place FORM PATH: the third line of the error for a bad unit file at PATH: where
# it went wrong, the file and its line, or the file and what is wrong with it as a whole.
unit_file_place() {
  local where
  case "$1" in
    empty | noise | nul-bytes | 100000-lines)
      where=':1: no category: a header begins with "*" in column 1' ;;
    10mb-line) where=':1: the line is longer than 1048576 bytes' ;;
    unreadable) where=': permission denied' ;;
    too-large) where=': it is larger than 16 MB' ;;
    *) where=': it is not a regular file' ;;
  esac
  printf '            %s%s' "$2" "$where"
}

# with_place SCREEN PLACE: the screen as it ends when PLACE follows the two error lines:
# the rows it takes at the bottom, the rows above moved up by as many.
with_place() {
  local folded lines
  folded="$(printf '%s' "$2" | fold -w 80)"
  lines="$(printf '%s\n' "$folded" | wc -l)"
  printf '%s\n%s' "$(printf '%s\n' "$1" | tail -n +$((lines + 1)))" "$folded"
}

# under_error SCREEN PLACE: the screen as it ends when PLACE is written over the rows after
# the two error lines, the rest of each row as it was (the viewer's screen stays whole).
under_error() {
  printf '%s\n' "$1" | awk -v place="$(printf '%s' "$2" | fold -w 80)" '
    BEGIN { n = split(place, rows, "\n") }
    { line[NR] = $0 }
    /Invalid definition file format/ { at = NR }
    END {
      for (i = 1; i <= n; i++) {
        old = line[at + i]
        line[at + i] = rows[i] substr(old, length(rows[i]) + 1)
      }
      for (i = 1; i <= NR; i++) print line[i]
    }'
}

# final_screen: everything the pane holds after the program ended, its history too.
final_screen() { e2e_tmux capture-pane -p -S -; }

loading_line=" * Load data file ..."
forms=(empty noise nul-bytes 10mb-line 100000-lines unreadable directory fifo tty dev-zero too-large)
cases=()
for form in "${forms[@]}"; do cases+=("beside $form"); done
for form in directory fifo tty dev-zero; do cases+=("config $form"); done
for kind in UNT TBL; do
  expected="$(cat "$E2E_HERE/fixtures/bad_${kind,,}_screen.txt")"
  for case in "${cases[@]}"; do
    read -r place form <<<"$case"
    prefix=""
    [ "$form" = unreadable ] && prefix="$(e2e_unprivileged_prefix)"
    rm -rf "$E2E_DIR"/VARKO.* "$E2E_DIR/config"
    printf '%s' "$good_units" >"$E2E_DIR/VARKO.UNT"
    bad="$E2E_DIR/VARKO.$kind"
    if [ "$place" = config ]; then
      printf '*  Good\r\nrow\r\n' >"$E2E_DIR/VARKO.TBL"  # good files beside the program
      mkdir -p "$E2E_DIR/config/varko"
      bad="$E2E_DIR/config/varko/VARKO.$kind"
    fi
    make_bad "$form" "$bad" "$kind"
    E2E_PREFIX="$prefix" e2e_start
    if [ "$kind" = TBL ]; then
      e2e_wait_for "Length"
      e2e_keys Enter  # "View Tables" is highlighted: the viewer opens and reads its file
    fi
    e2e_expect_eq "$(e2e_wait_exit 30)" 1 "exit status, $form VARKO.$kind $place"
    screen="$expected"
    # The viewer writes its loading line once the file is open, so a table file that
    # cannot be opened, or is no file of a sane size, ends the program before that line.
    if [ "$kind" = TBL ] && [[ "$form" =~ ^(unreadable|directory|fifo|tty|dev-zero|too-large)$ ]]; then
      screen="${expected/"$loading_line"/"$(printf '%*s' ${#loading_line} '')"}"
    fi
    [ "$kind" = UNT ] && screen="$(with_place "$screen" "$(unit_file_place "$form" "$bad")")"
    # A line too long is named in the table file too.
    [ "$kind" = TBL ] && [ "$form" = 10mb-line ] &&
      screen="$(under_error "$screen" "            $bad:1: the line is longer than 1048576 bytes")"
    e2e_expect_eq "$(final_screen)" "$screen" "screen after a $form VARKO.$kind $place"
  done
done

# Printing says which file it refused, with status 1.
rm -rf "$E2E_DIR/config" && mkdir -p "$E2E_DIR/config/varko" && mkfifo "$E2E_DIR/config/varko/VARKO.UNT"
status=0
(cd "$E2E_DIR" && XDG_CONFIG_HOME="$E2E_DIR/config" ./varko --list </dev/null >out 2>err) || status=$?
e2e_expect_eq "$status" 1 "printing with a FIFO for the user's unit file: status"
e2e_expect_eq "$(cat "$E2E_DIR/err")" \
  "varko: cannot read the unit file $E2E_DIR/config/varko/VARKO.UNT: it is not a regular file" \
  "printing with a FIFO for the user's unit file: message"
echo "bad files: ok"
