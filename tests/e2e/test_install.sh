# make install-files into a temporary prefix, then the installed program started through
# its link: it reports its version, draws the grid from the installed data, prefers the
# user's own unit file, and make uninstall takes everything away again.
# $1 is the built program; it is installed as it is (no rebuild).
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$1"
source_dir="$(cd "$E2E_HERE/../.." && pwd)"
built="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
prefix="$E2E_DIR/prefix"

make_in_source() { make -s -C "$source_dir" --no-print-directory BUILT="$built" "$@"; }

make_in_source install-files PREFIX="$prefix" >/dev/null
for file in lib/varko/varko lib/varko/VARKO.UNT lib/varko/VARKO.TBL share/man/man1/varko.1; do
  [ -f "$prefix/$file" ] || e2e_fail "not installed: $file"
done
e2e_expect_eq "$(readlink "$prefix/bin/varko")" "../lib/varko/varko" "the link"
version="$("$prefix/bin/varko" --version)"
[[ "$version" =~ ^varko\ [0-9] ]] || e2e_fail "--version through the link printed [$version]"

# Started through the link from a folder without data files: the installed files are read.
ln -sfn "$prefix/bin/varko" "$E2E_DIR/varko"
e2e_start
e2e_wait_for "Heat Flux"
e2e_wait_for "Mass/Weight"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status after Esc"

# The user's own unit file comes first.
mkdir -p "$E2E_DIR/config/varko"
printf 'Own file\n*  Own Units\n1 m (metre)\n; end\n' >"$E2E_DIR/config/varko/VARKO.UNT"
e2e_start
e2e_wait_for "Own Units"
screen="$(e2e_capture)"
[[ "$screen" == *"Heat Flux"* ]] && e2e_fail "the installed unit file was read"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status after Esc"

make_in_source uninstall PREFIX="$prefix" >/dev/null
left="$(find "$prefix" \( -type f -o -type l \) -print)"
e2e_expect_eq "$left" "" "files left after uninstall"
[ -d "$prefix/lib/varko" ] && e2e_fail "lib/varko left after uninstall"

# DESTDIR stages the same tree under another root.
make_in_source install-files DESTDIR="$E2E_DIR/stage" PREFIX=/usr >/dev/null
[ -f "$E2E_DIR/stage/usr/lib/varko/VARKO.UNT" ] || e2e_fail "DESTDIR not honoured"
[ -L "$E2E_DIR/stage/usr/bin/varko" ] || e2e_fail "no link under DESTDIR"
make_in_source uninstall DESTDIR="$E2E_DIR/stage" PREFIX=/usr >/dev/null
[ -e "$E2E_DIR/stage/usr/bin/varko" ] && e2e_fail "DESTDIR uninstall left the link"
echo "install: ok"
