#!/usr/bin/env bash
# Builds the Debian package of a built program: varko_<version>_<arch>.deb in OUT_DIR.
# The tree is staged by `make install-files` under /usr, then given what Debian wants of
# every package (a stripped program, the manual page and changelog compressed, README and
# copyright in /usr/share/doc/varko). The version is the program's own (--version) and the
# dependencies are read off the binary by dpkg-shlibdeps; packaging/control adds any other.
# Usage: scripts/deb.sh PROGRAM OUT_DIR
set -euo pipefail
umask 022
[ $# -eq 2 ] || { echo "usage: $0 PROGRAM OUT_DIR" >&2; exit 2; }
program="$(realpath "$1")"
mkdir -p "$2"
out_dir="$(realpath "$2")"
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
packaging="$source_dir/packaging"

version="$("$program" --version)"
[[ "$version" =~ ^varko\ ([0-9][A-Za-z0-9.+~]*)$ ]] ||
  { echo "deb: $program --version printed [$version], not 'varko <version>'" >&2; exit 1; }
version="${BASH_REMATCH[1]}"
logged="$(dpkg-parsechangelog -l "$packaging/changelog" -S Version)"
if [ "$logged" != "$version" ]; then
  echo "deb: the program is version $version but packaging/changelog's latest entry is" \
    "$logged: add an entry for $version" >&2
  exit 1
fi

# Every file and the package itself carry the time of the latest entry, so the same
# sources give the same package.
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l "$packaging/changelog" -S Timestamp)}"

# dpkg-shlibdeps and dpkg-gencontrol work in a folder laid out as a source package.
work="$(mktemp -d "${TMPDIR:-/tmp}/varko-deb.XXXXXX")"
trap 'rm -rf "$work"' EXIT
root="$work/debian/varko"
mkdir -p "$work/debian"
cp "$packaging/control" "$packaging/changelog" "$work/debian/"

make -s -C "$source_dir" --no-print-directory install-files BUILT="$program" \
  DESTDIR="$root" PREFIX=/usr >/dev/null
strip --remove-section=.comment --remove-section=.note --strip-unneeded \
  "$root/usr/lib/varko/varko"
gzip -9n "$root/usr/share/man/man1/varko.1"
doc="$root/usr/share/doc/varko"
install -d "$doc"
install -m 644 "$packaging/copyright" "$doc/copyright"
gzip -9nc "$source_dir/README.md" >"$doc/README.md.gz"
gzip -9nc "$packaging/changelog" >"$doc/changelog.gz"

(
  cd "$work"
  install -d debian/varko/DEBIAN
  dpkg-shlibdeps -Tdebian/substvars debian/varko/usr/lib/varko/varko
  dpkg-gencontrol -pvarko -Pdebian/varko -Tdebian/substvars -fdebian/files
  cd debian/varko
  find usr -type f -print0 | sort -z | xargs -0 md5sum >DEBIAN/md5sums
)
deb="$out_dir/varko_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb"
dpkg-deb --root-owner-group --build "$root" "$deb" >/dev/null
echo "$deb"
