# The Debian package: `make deb` builds it from the source package of this tree (debian/)
# with a packager named in DEBEMAIL; the package's name, fields and files are checked (the
# files are those make install stages, with the documents), lintian finds no error or
# warning in the package or in the source package, and nothing about hardening or the
# layout even among its pedantic notes. The files unpacked (dpkg -x) match the tree, and
# the package installed (dpkg --root) into a root of the test's own runs as /usr/bin/varko
# from another folder on /usr/share/varko's data files: a conversion, then the screen.
# Purged, it leaves nothing behind.
# $1, the program under test, gives the version the package must carry.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# The package is made and checked with Debian's own tools; a system without them makes none.
if ! command -v dpkg-buildpackage >/dev/null; then
  echo "deb: skipped, no dpkg-buildpackage here (not a Debian system)" >&2
  exit 77
fi
e2e_setup "$1"
# dpkg -i looks for ldconfig and start-stop-daemon on PATH, which for an ordinary user
# has no sbin folders.
export PATH="$PATH:/usr/local/sbin:/usr/sbin:/sbin"
source_dir="$(cd "$E2E_HERE/../.." && pwd)"
out="$E2E_DIR/out"
mkdir -p "$out"

version="$("$1" --version | head -n 1)"
version="${version#varko }"
arch="$(dpkg --print-architecture)"
deb="$out/varko_${version}_$arch.deb"
dsc="$out/varko_$version.dsc"
packager="Test Packager & Co/Lab <packager@example.net>"

# The packager as dch takes it: DEBEMAIL "Name <address>" names both.
env -u DEBFULLNAME DEBEMAIL="$packager" \
  make -s -C "$source_dir" --no-print-directory deb DEB_DIR="$out" JOBS=4 >"$E2E_DIR/make.log" 2>&1 ||
  { cat "$E2E_DIR/make.log" >&2; e2e_fail "make deb failed (its output is above)"; }
e2e_expect_eq "$(cd "$out" && ls | sort)" "$(printf '%s\n' "$(basename "$deb")" "$(basename "$dsc")" \
  "varko_$version.tar.xz" | sort)" "the files make deb made"

e2e_expect_eq "$(dpkg-deb -f "$deb" Package Version Architecture Maintainer)" \
  "$(printf 'Package: varko\nVersion: %s\nArchitecture: %s\nMaintainer: %s' "$version" "$arch" \
    "$packager")" "control fields"
e2e_expect_eq "$(grep '^Maintainer:' "$dsc")" "Maintainer: $packager" "the source package's maintainer"

# Every file and folder with its mode and owner: what make install stages under /usr (the
# program itself in /usr/bin, the data files in /usr/share/varko), the manual page
# compressed, and the documents. Sizes and times are not part of it.
listing="$(dpkg-deb -c "$deb" | awk '{ line = $1 " " $2; for (i = 6; i <= NF; i++) line = line " " $i; print line }')"
stage="$E2E_DIR/stage"
make -s -C "$source_dir" --no-print-directory install-files BUILT="$1" DESTDIR="$stage" \
  PREFIX=/usr >/dev/null
install -d -m 755 "$stage/usr/share/doc/varko"
touch "$stage/usr/share/doc/varko/"{README.md.gz,changelog.gz,copyright}
chmod 644 "$stage/usr/share/doc/varko/"*
gzip -n "$stage/usr/share/man/man1/varko.1"
expected="$(cd "$stage" && find . -printf '%M root/root %p\n' | sed 's|^\(d.*\)$|\1/|' | sort -k 3)"
e2e_expect_eq "$(sort -k 3 <<<"$listing")" "$expected" "package contents"
for line in "-rwxr-xr-x root/root ./usr/bin/varko" "-rw-r--r-- root/root ./usr/share/varko/VARKO.UNT" \
  "-rw-r--r-- root/root ./usr/share/varko/VARKO.TBL"; do
  grep -qxF -- "$line" <<<"$listing" || e2e_fail "the package lacks [$line]"
done

unpacked="$E2E_DIR/unpacked"
dpkg -x "$deb" "$unpacked"
dpkg-deb -e "$deb" "$E2E_DIR/control"
(cd "$unpacked" && md5sum --quiet -c "$E2E_DIR/control/md5sums") >&2 ||
  e2e_fail "a file does not match the package's md5sums"
for file in VARKO.UNT VARKO.TBL; do
  cmp -s "$unpacked/usr/share/varko/$file" "$source_dir/data/$file" ||
    e2e_fail "usr/share/varko/$file is not data/$file"
done
zcat "$unpacked/usr/share/man/man1/varko.1.gz" | cmp -s - "$source_dir/varko.1" ||
  e2e_fail "the manual page is not varko.1"
zcat "$unpacked/usr/share/doc/varko/README.md.gz" | cmp -s - "$source_dir/README.md" ||
  e2e_fail "the README is not README.md"
cmp -s "$unpacked/usr/share/doc/varko/copyright" "$source_dir/debian/copyright" ||
  e2e_fail "the copyright is not debian/copyright"
[[ "$(zcat "$unpacked/usr/share/man/man1/varko.1.gz" | sed -n 1p)" == *"\"Varkoconverter $version\""* ]] ||
  e2e_fail "the manual page's title line does not name version $version"
mandoc -Tlint -Wwarning "$source_dir/varko.1" >&2 || e2e_fail "mandoc warns about varko.1 (above)"
zcat "$unpacked/usr/share/doc/varko/changelog.gz" >"$E2E_DIR/changelog"
e2e_expect_eq "$(dpkg-parsechangelog -l "$E2E_DIR/changelog" -S Version)" "$version" \
  "the changelog's latest version"
e2e_expect_eq "$("$unpacked/usr/bin/varko" --version | head -n 1)" "varko $version" \
  "--version from the package"

# Each library the program loads is in a package that Depends names.
program="$unpacked/usr/bin/varko"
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

# The program is built with dpkg-buildflags' hardening: bind now and read-only relocations,
# a position-independent executable.
elf="$(readelf -d -l "$program")"
[[ "$elf" == *"BIND_NOW"* && "$elf" == *"GNU_RELRO"* && "$elf" == *"PIE"* ]] ||
  e2e_fail "the program is not linked with bind now, relro and PIE"

# lintian on the package, and on the source package as dpkg-source -b makes it from the
# tree (with the placeholder maintainer): no error or warning, and nothing at all, not
# even a pedantic note, about hardening or where the files are.
(cd "$E2E_DIR" && mkdir source && cd source && dpkg-source -b "$source_dir" >/dev/null 2>&1) ||
  e2e_fail "dpkg-source -b failed on the tree"
e2e_expect_eq "$(grep '^Maintainer:' "$E2E_DIR/source/varko_$version.dsc")" \
  "Maintainer: $(sed -n 's/^Maintainer: //p' "$source_dir/debian/control")" \
  "the tree's source package's maintainer"
lintian --pedantic --info --fail-on error,warning "$deb" "$E2E_DIR/source/varko_$version.dsc" \
  >"$E2E_DIR/lintian.log" 2>&1 ||
  { cat "$E2E_DIR/lintian.log" >&2; e2e_fail "lintian found errors or warnings (above)"; }
if grep -E '^[A-Z]: .*(hardening|fhs|usr-lib|non-standard|unusual|dir-or-file|manpage|link)' \
  "$E2E_DIR/lintian.log" >&2; then
  e2e_fail "lintian notes the hardening or the layout (above)"
fi

# Installed into a root of the test's own, with a dpkg database of its own.
root="$E2E_DIR/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status"
as_root=()
[ "$(id -u)" = 0 ] || as_root=(--force-not-root)
# Every path of the root but the dpkg database's own files.
tree_of_root() { (cd "$root" && find . -path ./var/lib/dpkg -prune -o -print | sort); }
before="$(tree_of_root)"
dpkg --root="$root" "${as_root[@]}" --force-depends --log=/dev/null -i "$deb" \
  >"$E2E_DIR/dpkg.log" 2>&1 || { cat "$E2E_DIR/dpkg.log" >&2; e2e_fail "dpkg -i failed"; }
e2e_expect_eq "$(dpkg-query --admindir="$root/var/lib/dpkg" -W -f '${Status} ${Version}' varko)" \
  "install ok installed $version" "the installed package"

# The installed /usr is laid over the system's in a mount namespace of the program's own,
# so /usr/bin/varko is the package's and finds /usr/share/varko there, the system's
# libraries and terminal types beside it.
cat >"$E2E_DIR/in_root.sh" <<EOF
mount -t overlay overlay -o lowerdir=$(printf %q "$root/usr"):/usr /usr || exit 1
exec "\$@"
EOF
if unshare -m true 2>/dev/null; then
  in_root=(unshare -m sh "$E2E_DIR/in_root.sh")
elif unshare -rm true 2>/dev/null; then
  in_root=(unshare -rm sh "$E2E_DIR/in_root.sh")
else
  in_root=()
fi
if [ ${#in_root[@]} -gt 0 ] && "${in_root[@]}" test -f /usr/share/varko/VARKO.UNT 2>/dev/null; then
  # A conversion on the command line, with no terminal, from a folder without data files.
  mkdir -p "$E2E_DIR/elsewhere"
  packaged="$(cd "$E2E_DIR/elsewhere" && env -u TERM XDG_CONFIG_HOME="$E2E_DIR/config" \
    "${in_root[@]}" /usr/bin/varko LEN 12 ft </dev/null)" ||
    e2e_fail "varko LEN 12 ft from the installed package failed"
  e2e_expect_eq "$(sed -n 9p <<<"$packaged")" "*  12            ft (foot)" \
    "varko LEN 12 ft from the installed package"
  e2e_expect_eq "$packaged" "$(env -u TERM "$1" LEN 12 ft </dev/null)" \
    "varko LEN 12 ft from the installed package against the program built"
  # The screen, started as /usr/bin/varko from the test's folder.
  ln -sfn /usr/bin/varko "$E2E_DIR/varko"
  E2E_PREFIX="${in_root[*]}" e2e_start
  e2e_wait_for "Mass/Weight"
  e2e_keys Escape
  e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status after Esc"
else
  echo "deb: no mount namespace with an overlay here (unshare), the installed program's run is skipped" >&2
fi

# Purged, it leaves nothing: the root holds what it held before the install, and the
# database knows the package no more.
dpkg --root="$root" "${as_root[@]}" --log=/dev/null --purge varko >"$E2E_DIR/dpkg.log" 2>&1 ||
  { cat "$E2E_DIR/dpkg.log" >&2; e2e_fail "dpkg --purge failed"; }
e2e_expect_eq "$(tree_of_root)" "$before" "the root after the purge"
e2e_expect_eq "$(ls "$root/var/lib/dpkg/info" | grep '^varko\.' || true)" "" \
  "the package's files in the dpkg database after the purge"
status="$(dpkg-query --admindir="$root/var/lib/dpkg" -W -f '${Status}' varko 2>/dev/null || true)"
[ -z "$status" ] || [ "$status" = "unknown ok not-installed" ] ||
  e2e_fail "after the purge the database says [$status]"
echo "deb: ok"
