#!/usr/bin/env bash
# Definition files that cannot be used end the program through the file-error trap: its
# two lines on the screen the program was drawing and a third one, where it went wrong and
# why, exit status 1, and nothing else (no trace, no half-read category). The unit file is
# read at start, the table file when the viewer opens; each bad form is tried for both,
# FIFOs and devices among them, which end it at once as well. The user's own file in the
# config folder is refused alike when it is no file (a folder, a FIFO, a device, a link to
# nothing) or its folder cannot be searched, not passed over for the one beside the
# program; so is one that others could have changed.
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
    # A good file behind a folder its user cannot search.
    unsearchable) printf '*  Length\r\n1 m (metre)\r\n*\r\n' >"$path" && chmod 000 "${path%/*}" ;;
    dangling) ln -s "$path.gone" "$path" ;;
    utf16) printf '\xff\xfe' >"$path" && printf '*  Length\r\n1 m (metre)\r\n*\r\n' |
      iconv -f UTF-8 -t UTF-16LE >>"$path" ;;
    # A good file of another user's (only root can make one).
    theirs) printf '*  Length\r\n1 m (metre)\r\n*\r\n' >"$path" && chown 65534:65534 "$path" ;;
    # A good file in a folder any user may write to.
    open-folder) printf '*  Length\r\n1 m (metre)\r\n*\r\n' >"$path" && chmod 0777 "${path%/*}" ;;
    directory) mkdir "$path" ;;
    # Not files at all: reading them waits for a writer or for keys, or never ends.
    fifo) mkfifo "$path" ;;
    tty) ln -s /dev/tty "$path" ;;
    dev-zero) ln -s /dev/zero "$path" ;;
    # A good start, but past the size any data file may have (16 MiB).
    too-large) printf '*  Length\r\n1 m (metre)\r\n*\r\n' >"$path" && truncate -s 16777217 "$path" ;;
  esac
}

# file_place FORM PATH KIND: the third line of the error for a bad file at PATH: where it
# went wrong, the file and its line, or the file and what is wrong with it as a whole.
file_place() {
  local where
  case "$1" in
    10mb-line) where=':1: the line is longer than 1048576 bytes' ;;
    empty | noise | nul-bytes | 100000-lines | utf16)
      where=':1: no category: a header begins with "*" in column 1'
      if [ "$3" = TBL ]; then
        case "$1" in
          empty) where=': it is empty' ;;
          utf16) where=': it is UTF-16 text; a table file is UTF-8 or code page 437' ;;
          100000-lines) where=':597: a table holds 595 rows, and this is one more' ;;
          *) where=': no table: a header begins with "*"' ;;
        esac
      fi
      ;;
    unreadable) where=': permission denied' ;;
    unsearchable) where=": its folder ${2%/*}/ cannot be searched (permission denied)" ;;
    open-folder) where=": others may write in its folder ${2%/*}/ (chmod go-w ${2%/*}/)" ;;
    theirs) where=': it belongs to another user (uid 65534)' ;;
    too-large) where=': it is larger than 16 MB' ;;
    dangling) where=': it is a symbolic link to nothing' ;;
    directory) where=': it is a folder, not a regular file' ;;
    fifo) where=': it is a FIFO, not a regular file' ;;
    *) where=': it is a device, not a regular file' ;;
  esac
  printf '            %s%s' "$2" "$where"
}

# with_place SCREEN PLACE: the screen as it ends when PLACE follows the two error lines:
# the rows it takes at the bottom, the rows above moved up by as many.
with_place() {
  local folded lines
  folded="$(printf '%s' "$2" | fold -w 80 | sed 's/ *$//')"
  lines="$(printf '%s\n' "$folded" | wc -l)"
  printf '%s\n%s' "$(printf '%s\n' "$1" | tail -n +$((lines + 1)))" "$folded"
}

# over_place SCREEN PLACE: the screen as it ends when PLACE is written over the rows that
# follow the two error lines, where the viewer's screen has them; the rest of each row
# stays.
over_place() {
  printf '%s\n' "$1" | awk -v place="$2" '
    BEGIN { n = 0; while (length(place) > 0) { part[++n] = substr(place, 1, 80); place = substr(place, 81) } }
    done < n && after { line = part[++done]; rest = substr($0, length(line) + 1); sub(/ *$/, "", line); print line rest; next }
    { print } /Invalid definition file format/ { after = 1 }'
}

# final_screen: everything the pane holds after the program ended, its history too.
final_screen() { e2e_tmux capture-pane -p -S -; }

loading_line=" * Load data file ..."
forms=(empty noise nul-bytes 10mb-line 100000-lines utf16 unreadable directory fifo tty dev-zero
  too-large dangling)
cases=()
for form in "${forms[@]}"; do cases+=("beside $form"); done
for form in directory fifo tty dev-zero dangling unsearchable open-folder; do
  cases+=("config $form")
done
# Whether FORM is a file only an ordinary user is kept from reading (root reads any).
needs_a_user() { [[ "$1" =~ ^(unreadable|unsearchable)$ ]]; }
for kind in UNT TBL; do
  expected="$(cat "$E2E_HERE/fixtures/bad_${kind,,}_screen.txt")"
  for case in "${cases[@]}"; do
    read -r place form <<<"$case"
    # A folder that cannot be searched hides the unit file too, which is read first.
    [ "$kind/$place/$form" = TBL/config/unsearchable ] && continue
    prefix=""
    needs_a_user "$form" && prefix="$(e2e_unprivileged_prefix)"
    chmod -R u+rwx "$E2E_DIR/config" 2>/dev/null || true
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
    if [ "$kind" = TBL ] &&
      [[ "$form" =~ ^(unreadable|unsearchable|open-folder|directory|fifo|tty|dev-zero|too-large|dangling)$ ]]; then
      screen="${expected/"$loading_line"/"$(printf '%*s' ${#loading_line} '')"}"
    fi
    if [ "$kind" = UNT ]; then
      screen="$(with_place "$screen" "$(file_place "$form" "$bad" "$kind")")"
    else
      screen="$(over_place "$screen" "$(file_place "$form" "$bad" "$kind")")"
    fi
    e2e_expect_eq "$(final_screen)" "$screen" "screen after a $form VARKO.$kind $place"
  done
done

# The modes that print refuse the same files with status 1 and a message that names the
# file and why; --check says it as well, where it used to find "no problems" in the next
# place's file.
cli_forms=(fifo dangling unsearchable open-folder)
[ "$(id -u)" = 0 ] && cli_forms+=(theirs)  # only root can give a file to another user
for form in "${cli_forms[@]}"; do
  prefix=""
  needs_a_user "$form" && prefix="$(e2e_unprivileged_prefix)"
  chmod -R u+rwx "$E2E_DIR/config" 2>/dev/null || true
  rm -rf "$E2E_DIR"/VARKO.* "$E2E_DIR/config"
  printf '%s' "$good_units" >"$E2E_DIR/VARKO.UNT"
  mkdir -p "$E2E_DIR/config/varko"
  bad="$E2E_DIR/config/varko/VARKO.UNT"
  make_bad "$form" "$bad" UNT
  expected="varko: cannot read the unit file $bad$(file_place "$form" "$bad" UNT | sed 's/^ *//; s/^[^:]*//')"
  for words in "LEN 1 m mm" "--check"; do
    status=0
    # shellcheck disable=SC2086 # the words are the command line
    (cd "$E2E_DIR" && XDG_CONFIG_HOME="$E2E_DIR/config" $prefix ./varko $words </dev/null \
      >out 2>err) || status=$?
    e2e_expect_eq "$status" 1 "varko $words with a $form user's unit file: status"
    e2e_expect_eq "$(cat "$E2E_DIR/err")" "$expected" "varko $words with a $form user's unit file"
    e2e_expect_eq "$(cat "$E2E_DIR/out")" "" "varko $words with a $form user's unit file: output"
  done
done
# VARKO.ADD a link to nothing: refused alike, not taken for no added units.
chmod -R u+rwx "$E2E_DIR/config" && rm -rf "$E2E_DIR/config" "$E2E_DIR"/VARKO.*
printf '%s' "$good_units" >"$E2E_DIR/VARKO.UNT"
mkdir -p "$E2E_DIR/config/varko" && ln -s gone "$E2E_DIR/config/varko/VARKO.ADD"
status=0
(cd "$E2E_DIR" && XDG_CONFIG_HOME="$E2E_DIR/config" ./varko LEN 1 m mm </dev/null >out 2>err) ||
  status=$?
e2e_expect_eq "$status" 1 "VARKO.ADD a link to nothing: status"
e2e_expect_eq "$(cat "$E2E_DIR/err")" "varko: cannot read the unit file \
$E2E_DIR/config/varko/VARKO.ADD: it is a symbolic link to nothing" "VARKO.ADD a link to nothing"

# The program's own folder, others may write to (not sticky): its unit file is refused.
chmod -R u+rwx "$E2E_DIR/config" && rm -rf "$E2E_DIR/config" "$E2E_DIR"/VARKO.*
printf '%s' "$good_units" >"$E2E_DIR/VARKO.UNT"
mode="$(stat -c %a "$E2E_DIR")"
chmod 0777 "$E2E_DIR"
status=0
(cd "$E2E_DIR" && XDG_CONFIG_HOME="$E2E_DIR/config" ./varko LEN 1 m mm </dev/null >out 2>err) ||
  status=$?
chmod "$mode" "$E2E_DIR"
e2e_expect_eq "$status" 1 "a program folder others may write to: status"
e2e_expect_eq "$(cat "$E2E_DIR/err")" "varko: cannot read the unit file $E2E_DIR/VARKO.UNT: \
others may write in its folder $E2E_DIR/ (chmod go-w $E2E_DIR/)" "a program folder others may write to"
echo "bad files: ok"
