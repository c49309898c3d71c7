# Running the program as a user without privileges, for files that its own modes must
# keep it from reading or writing. Root reads and writes every file whatever its modes,
# so as root the program runs as "nobody"; any other user is stopped by the modes already.
# Sourced after lib.sh, once e2e_setup has made the temporary folder.

# e2e_unprivileged_prefix: prints the E2E_PREFIX that runs the program as such a user
# (empty when the tests do not run as root) and lets that user work in the temporary
# folder. Says on stderr which form is used; fails when root has no way to drop its rights.
e2e_unprivileged_prefix() {
  if [ "$(id -u)" != 0 ]; then
    echo "the program runs as $(id -un), stopped by the file modes" >&2
    return
  fi
  # Sticky, as /tmp is: the program trusts its data files beside it there, since no other
  # user can replace them, where a folder anyone may write to is refused.
  chmod 1777 "$E2E_DIR"
  # What earlier runs left there is root's, and that user could not write over it.
  rm -f "$E2E_DIR/stty.before" "$E2E_DIR/stty.after"
  if command -v setpriv >/dev/null; then
    echo "the program runs as uid 65534 through setpriv" >&2
    echo "setpriv --reuid=65534 --regid=65534 --clear-groups"
  elif command -v runuser >/dev/null; then
    echo "the program runs as nobody through runuser" >&2
    echo "runuser -u nobody --"
  else
    e2e_fail "running as root with neither setpriv nor runuser: cannot drop privileges"
  fi
}
