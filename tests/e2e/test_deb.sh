# The Debian package: `make deb` packs the release program; the package's name, fields and
# files are checked, lintian finds neither error nor warning in it, and the program
# unpacked from it (dpkg -x) runs from there on the packaged data files: a conversion on
# the command line, then the screen.
# $1, the program under test, gives the version the package must carry.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$1"
source_dir="$(cd "$E2E_HERE/../.." && pwd)"
out="$E2E_DIR/out"
root="$E2E_DIR/root"
mkdir -p "$out"

version="$("$1" --version)"
version="${version#varko }"
arch="$(dpkg --print-architecture)"
deb="$out/varko_${version}_$arch.deb"

make -s -C "$source_dir" --no-print-directory deb DEB_DIR="$out" >"$E2E_DIR/make.log" 2>&1 ||
  { cat "$E2E_DIR/make.log" >&2; e2e_fail "make deb failed (its output is above)"; }
e2e_expect_eq "$(cd "$out" && ls)" "$(basename "$deb")" "the package file"

e2e_expect_eq "$(dpkg-deb -f "$deb" Package Version Architecture)" \
  "$(printf 'Package: varko\nVersion: %s\nArchitecture: %s' "$version" "$arch")" "control fields"

# Every file and link with its mode and owner; sizes and times are not part of it.
listing="$(dpkg-deb -c "$deb" | awk '{ line = $1 " " $2; for (i = 6; i <= NF; i++) line = line " " $i; print line }')"
expected="drwxr-xr-x root/root ./
drwxr-xr-x root/root ./usr/
drwxr-xr-x root/root ./usr/bin/
drwxr-xr-x root/root ./usr/lib/
drwxr-xr-x root/root ./usr/lib/varko/
-rw-r--r-- root/root ./usr/lib/varko/VARKO.TBL
-rw-r--r-- root/root ./usr/lib/varko/VARKO.UNT
-rwxr-xr-x root/root ./usr/lib/varko/varko
drwxr-xr-x root/root ./usr/share/
drwxr-xr-x root/root ./usr/share/bash-completion/
drwxr-xr-x root/root ./usr/share/bash-completion/completions/
-rw-r--r-- root/root ./usr/share/bash-completion/completions/varko
drwxr-xr-x root/root ./usr/share/doc/
drwxr-xr-x root/root ./usr/share/doc/varko/
-rw-r--r-- root/root ./usr/share/doc/varko/README.md.gz
-rw-r--r-- root/root ./usr/share/doc/varko/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/varko/copyright
drwxr-xr-x root/root ./usr/share/man/
drwxr-xr-x root/root ./usr/share/man/man1/
-rw-r--r-- root/root ./usr/share/man/man1/varko.1.gz
lrwxrwxrwx root/root ./usr/bin/varko -> ../lib/varko/varko"
e2e_expect_eq "$listing" "$expected" "package contents"

dpkg -x "$deb" "$root"
dpkg-deb -e "$deb" "$E2E_DIR/control"
(cd "$root" && md5sum --quiet -c "$E2E_DIR/control/md5sums") >&2 ||
  e2e_fail "a file does not match the package's md5sums"
for file in VARKO.UNT VARKO.TBL; do
  cmp -s "$root/usr/lib/varko/$file" "$source_dir/data/$file" ||
    e2e_fail "usr/lib/varko/$file is not data/$file"
done
zcat "$root/usr/share/man/man1/varko.1.gz" | cmp -s - "$source_dir/varko.1" ||
  e2e_fail "the manual page is not varko.1"
zcat "$root/usr/share/doc/varko/README.md.gz" | cmp -s - "$source_dir/README.md" ||
  e2e_fail "the README is not README.md"
[[ "$(zcat "$root/usr/share/man/man1/varko.1.gz" | sed -n 1p)" == *"\"Varkoconverter $version\""* ]] ||
  e2e_fail "the manual page's title line does not name version $version"
zcat "$root/usr/share/doc/varko/changelog.gz" >"$E2E_DIR/changelog"
e2e_expect_eq "$(dpkg-parsechangelog -l "$E2E_DIR/changelog" -S Version)" "$version" \
  "the changelog's latest version"

# Each library the program loads is in a package that Depends names.
program="$root/usr/lib/varko/varko"
depends=", $(dpkg-deb -f "$deb" Depends),"
while read -r path; do
  owner="$(dpkg -S "$path" 2>/dev/null || dpkg -S "$(realpath "$path")" 2>/dev/null)" ||
    e2e_fail "no installed package holds $path, which the program loads"
  owner="${owner%%:*}"
  [[ "$depends" == *", $owner "* || "$depends" == *", $owner,"* ]] ||
    e2e_fail "Depends [${depends:2:-1}] lacks $owner, which holds $path"
done < <(ldd "$program" | awk '$2 == "=>" { print $3 }')
# World time reads the zone files, which no library dependency brings.
[[ "$depends" == *", tzdata,"* || "$depends" == *", tzdata "* ]] ||
  e2e_fail "Depends [${depends:2:-1}] lacks tzdata"

lintian --fail-on error,warning "$deb" >"$E2E_DIR/lintian.log" 2>&1 ||
  { cat "$E2E_DIR/lintian.log" >&2; e2e_fail "lintian found errors or warnings (above)"; }

# From the unpacked tree: the version, then the screen on the packaged data files (started
# through the link, from a folder without data files).
e2e_expect_eq "$("$root/usr/bin/varko" --version)" "varko $version" "--version from the package"
# A conversion on the command line, with no terminal, through the link: the packaged data
# files are found beside the program, and it prints what the program built here prints.
packaged="$(cd "$E2E_DIR" && env -u TERM XDG_CONFIG_HOME="$E2E_DIR/config" \
  "$root/usr/bin/varko" LEN 12 ft </dev/null)" || e2e_fail "varko LEN 12 ft from the package failed"
e2e_expect_eq "$(sed -n 9p <<<"$packaged")" "*  12            ft (foot)" "varko LEN 12 ft from the package"
e2e_expect_eq "$packaged" "$(env -u TERM "$1" LEN 12 ft </dev/null)" \
  "varko LEN 12 ft from the package against the program built"
ln -sfn "$root/usr/bin/varko" "$E2E_DIR/varko"
e2e_start
e2e_wait_for "Heat Flux"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status after Esc"
echo "deb: ok"
