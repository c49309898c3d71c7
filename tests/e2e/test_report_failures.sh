#!/usr/bin/env bash
# A report that cannot be written to VARKO.OUT (a read-only file, a directory, a full file
# system, a FIFO or a terminal in its place, a link another user planted, a hard link in a
# sticky folder anyone may write to) sounds the error tone at once and the program goes
# on; the file keeps what it held. Both reports: the unit table (Alt+P in the grid)
# and the viewer's table (Alt+P in its menu).
# A writable file, and a link of the user's own to one, are the control: no tone, the
# report appended after the earlier content.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/unprivileged.sh"
e2e_setup "$1"
printf '*  Length\r\n1 m (metre)\r\n1000 mm (millimetre)\r\n*  Mass\r\n1 kg (kilogram)\r\n*\r\n' \
  >"$E2E_DIR/VARKO.UNT"
printf '*  Numbers\r\nrow 1\r\nrow 2\r\n*  Other\r\nother row\r\n' >"$E2E_DIR/VARKO.TBL"
out="$E2E_DIR/VARKO.OUT"
small="$E2E_DIR/small"
earlier=$'earlier report\r\n'

# A full file system: a small tmpfs of our own where mounting is allowed, else a
# VARKO.OUT that is a link to /dev/full.
mkdir "$small"
if mount -t tmpfs -o size=32k tmpfs "$small" 2>/dev/null; then
  full_form=tmpfs
  trap 'e2e_tmux kill-server >/dev/null 2>&1 || true; umount -l "$small"; e2e_cleanup' EXIT
  echo "full file system: a 32 KiB tmpfs"
else
  full_form=dev-full
  echo "full file system: VARKO.OUT links to /dev/full (mounting is not permitted here)"
fi

# make_out FORM: the report file in the form FORM, holding earlier content where it can.
make_out() {
  rm -rf "$out"
  case "$1" in
    writable) printf '%s' "$earlier" >"$out" ;;
    read-only) printf '%s' "$earlier" >"$out" && chmod 0444 "$out" ;;
    directory) mkdir "$out" && printf '%s' "$earlier" >"$out/kept" ;;
    fifo) mkfifo "$out" ;;
    tty) ln -s /dev/tty "$out" ;;
    own-link) printf '%s' "$earlier" >"$E2E_DIR/target" && ln -s target "$out" ;;
    # In a shared folder another user's link to a file of the user's own.
    planted-link)
      printf '%s' "$earlier" >"$E2E_DIR/target" && ln -s target "$out"
      chown -h 65534:65534 "$out" || e2e_fail "cannot give the link to another user"
      ;;
    # In a sticky folder anyone may write to (as /tmp), a second name of a file of the
    # user's own: planted there, it would get the report.
    hard-link)
      chmod 1777 "$E2E_DIR"
      printf '%s' "$earlier" >"$E2E_DIR/target" && ln "$E2E_DIR/target" "$out"
      ;;
    full)
      if [ "$full_form" = tmpfs ]; then
        rm -f "$small"/*
        # A few bytes short of a whole page: the report fits in part, and what was written
        # of it must be taken back.
        { yes 'earlier report' || true; } | head -c $(($(getconf PAGESIZE) - 8)) >"$small/VARKO.OUT"
        cat /dev/zero >"$small/filler" 2>/dev/null || true
        if printf 'x' >"$small/probe" 2>/dev/null; then e2e_fail "the tmpfs did not fill up"; fi
        ln -s "$small/VARKO.OUT" "$out"
      else
        ln -s /dev/full "$out"
      fi
      ;;
  esac
}

# out_state: what the report file holds (a link's target, a directory's files).
out_state() {
  if [ -L "$out" ]; then readlink "$out"; fi
  if [ -d "$out" ]; then
    (cd "$out" && ls -A && cat -- *)
  elif [ -f "$out" ]; then
    cat "$out"
  fi | cksum
}

bell() { e2e_pane '#{window_bell_flag}'; }
writes() { [[ "$1" =~ ^(writable|own-link)$ ]]; }
rang() { [ "$(bell)" = 1 ]; }
changed() { [ "$(out_state)" != "$1" ]; }

# report_in WHERE: starts the program, opens WHERE (grid or viewer) and presses Alt+P on a
# file category or table there.
report_in() {
  case "$1" in
    grid)
      e2e_start LEN
      e2e_wait_for "mm (millimetre)"
      e2e_keys M-p
      ;;
    viewer)
      e2e_start
      e2e_wait_for "Length"
      e2e_keys Enter
      e2e_wait_for "<< USAGE >>"
      e2e_type n
      e2e_wait_for "row 2"
      e2e_keys M-p
      ;;
  esac
}
# go_on_from WHERE: once the report is done, a key the program must still answer in
# WHERE, then the way out with its exit status 0 and closing line.
go_on_from() {
  e2e_keys Down
  case "$1" in
    grid) e2e_wait_for "kg (kilogram)" ;;
    viewer)
      e2e_wait_for "other row"
      e2e_keys Escape
      e2e_wait_for "Varkoconverter v2.4a"
      ;;
  esac
  e2e_keys Escape
  e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status after a report from the $1"
  e2e_wait_for "Terminate !! **"
}

for where in grid viewer; do
  heading="<< Length >>"
  [ "$where" = viewer ] && heading="<< Numbers >>"
  forms=(writable own-link read-only directory full fifo tty hard-link)
  [ "$(id -u)" = 0 ] && forms+=(planted-link)  # only root can give a link to another user
  for form in "${forms[@]}"; do
    what="$form VARKO.OUT, report from the $where"
    make_out "$form"
    before="$(out_state)"
    prefix=""
    [ "$form" = read-only ] && prefix="$(e2e_unprivileged_prefix)"
    E2E_PREFIX="$prefix" report_in "$where"
    if writes "$form"; then
      e2e_wait_until "$what: the report is appended" changed "$before"
    else
      e2e_wait_until "$what: the error tone" rang
    fi
    go_on_from "$where"
    if writes "$form"; then
      e2e_expect_eq "$(bell)" 0 "$what: no tone"
      e2e_expect_eq "$(head -c ${#earlier} "$out" | cksum)" "$(printf '%s' "$earlier" | cksum)" \
        "$what: earlier content first"
      e2e_expect_eq "$(sed -n 3p "$out" | cut -c 1-${#heading})" "$heading" \
        "$what: the report's heading"
    else
      e2e_expect_eq "$(out_state)" "$before" "$what: the file as it was"
    fi
  done
done
echo "report failures: ok"
