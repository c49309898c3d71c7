# make install into a temporary prefix builds the release program for it, then the
# installed program, started from a folder without data files, reads the data files of
# PREFIX/share/varko, prefers the user's own unit file, the bash completion is in
# PREFIX/share/bash-completion, and make uninstall takes every
# file and every folder it made away again. DESTDIR stages the same tree elsewhere.
# $1, the program under test, only sets up the test's folder; make install builds its own.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$1"
source_dir="$(cd "$E2E_HERE/../.." && pwd)"
prefix="$E2E_DIR/prefix"
umask 022  # the modes below are those of the folders the test makes itself, too

make_in_source() {
  make -s -C "$source_dir" --no-print-directory BUILD_DIR="$E2E_DIR/build" JOBS=4 "$@" \
    >"$E2E_DIR/make.log" 2>&1 || { cat "$E2E_DIR/make.log" >&2; e2e_fail "make $* failed"; }
}

# A folder of the prefix that was there before stays, empty or not.
mkdir -p "$prefix/share/man"
make_in_source install PREFIX="$prefix"
installed="$(cd "$prefix" && find . -print0 | sort -z | xargs -0 stat -c '%A %n')"
e2e_expect_eq "$installed" "drwxr-xr-x .
drwxr-xr-x ./bin
-rwxr-xr-x ./bin/varko
drwxr-xr-x ./share
drwxr-xr-x ./share/bash-completion
drwxr-xr-x ./share/bash-completion/completions
-rw-r--r-- ./share/bash-completion/completions/varko
drwxr-xr-x ./share/man
drwxr-xr-x ./share/man/man1
-rw-r--r-- ./share/man/man1/varko.1
drwxr-xr-x ./share/varko
-rw-r--r-- ./share/varko/VARKO.TBL
-rw-r--r-- ./share/varko/VARKO.UNT
-rw-r--r-- ./share/varko/installed-folders" "the installed tree"
for file in VARKO.UNT VARKO.TBL; do
  cmp -s "$prefix/share/varko/$file" "$source_dir/data/$file" || e2e_fail "share/varko/$file is not data/$file"
done
version="$("$prefix/bin/varko" --version | head -n 1)"
[[ "$version" =~ ^varko\ [0-9] ]] || e2e_fail "--version of the installed program printed [$version]"

# Started from a folder without data files, through a link there: the installed files are
# read, on the screen and on the command line.
ln -sfn "$prefix/bin/varko" "$E2E_DIR/varko"
e2e_start
e2e_wait_for "Mass/Weight"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status after Esc"
converted="$(cd "$E2E_DIR" && env -u TERM XDG_CONFIG_HOME="$E2E_DIR/config" \
  "$prefix/bin/varko" LEN 12 ft </dev/null)" || e2e_fail "varko LEN 12 ft from the prefix failed"
e2e_expect_eq "$(sed -n 9p <<<"$converted")" "*  12            ft (foot)" "varko LEN 12 ft from the prefix"

# The user's own unit file comes first.
mkdir -p "$E2E_DIR/config/varko"
printf 'Own file\n*  Own Units\n1 m (metre)\n; end\n' >"$E2E_DIR/config/varko/VARKO.UNT"
e2e_start
e2e_wait_for "Own Units"
screen="$(e2e_capture)"
[[ "$screen" == *"Mass/Weight"* ]] && e2e_fail "the installed unit file was read"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status after Esc"

# Installed again over itself, then uninstalled: nothing of it is left, and of the folders
# only the prefix's share/man, which was there before the first install.
make_in_source install-files BUILT="$E2E_DIR/build/varko" PREFIX="$prefix"
make_in_source uninstall PREFIX="$prefix"
left="$(cd "$E2E_DIR" && find prefix -print | sort)"
e2e_expect_eq "$left" "prefix
prefix/share
prefix/share/man" "left after uninstall"

# DESTDIR stages the same tree under another root, without the note of folders made (the
# staged tree is a package's), and uninstall takes it away again.
make_in_source install-files BUILT="$E2E_DIR/build/varko" DESTDIR="$E2E_DIR/stage" PREFIX=/usr
staged="$(cd "$E2E_DIR/stage" && find . -type f | sort)"
e2e_expect_eq "$staged" "./usr/bin/varko
./usr/share/bash-completion/completions/varko
./usr/share/man/man1/varko.1
./usr/share/varko/VARKO.TBL
./usr/share/varko/VARKO.UNT" "the staged files"
make_in_source uninstall DESTDIR="$E2E_DIR/stage" PREFIX=/usr
e2e_expect_eq "$(cd "$E2E_DIR/stage" && find . \( -type f -o -name varko \) -print)" "" \
  "left after uninstalling the staged tree"
echo "install: ok"
