#!/usr/bin/env bash
# Builds the Debian package as a distribution would: the source package of this tree
# (dpkg-source -b, debian/source/options leaving out what builds leave), unpacked in a
# temporary folder and built there (dpkg-buildpackage), so the tree gets no build files.
# The maintainer is "DEBFULLNAME <DEBEMAIL>" when they are set, taken as dch takes them
# (DEBEMAIL may be "Name <address>"), else debian/control's placeholder.
# Writes varko_<version>_<arch>.deb and the source package (.dsc, .tar.xz) into OUT_DIR.
# JOBS sets how many jobs build at once (by default one a processor).
# Usage: scripts/deb.sh OUT_DIR
set -euo pipefail
umask 022
[ $# -eq 1 ] || { echo "usage: $0 OUT_DIR" >&2; exit 2; }
mkdir -p "$1"
out_dir="$(realpath "$1")"
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
version="$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)"

maintainer=""
name="${DEBFULLNAME:-}"
email="${DEBEMAIL:-}"
if [[ "$email" =~ ^(.*[^ ])\ *\<(.*)\>$ ]]; then
  name="${name:-${BASH_REMATCH[1]}}"
  email="${BASH_REMATCH[2]}"
fi
[ -n "$name" ] && [ -n "$email" ] && maintainer="$name <$email>"

work="$(mktemp -d "${TMPDIR:-/tmp}/varko-deb.XXXXXX")"
trap 'rm -rf "$work"' EXIT
tree="$work/varko-$version"
(cd "$work" && dpkg-source -b "$source_dir" >/dev/null 2>"$work/source.log") ||
  { cat "$work/source.log" >&2; exit 1; }
(cd "$work" && dpkg-source -x "varko_$version.dsc" "$tree" >/dev/null && rm "varko_$version."*)
if [ -n "$maintainer" ]; then
  control="$tree/debian/control"
  MAINTAINER="$maintainer" awk '/^Maintainer:/ { print "Maintainer: " ENVIRON["MAINTAINER"]; next }
    { print }' "$control" >"$control.new"
  mv "$control.new" "$control"
fi

(cd "$tree" && DEB_BUILD_OPTIONS="parallel=${JOBS:-$(nproc)} ${DEB_BUILD_OPTIONS:-}" \
  dpkg-buildpackage -us -uc >"$work/build.log" 2>&1) ||
  { tail -n 40 "$work/build.log" >&2; echo "deb: dpkg-buildpackage failed" >&2; exit 1; }

deb="varko_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb"
cp "$work/$deb" "$work/varko_$version.dsc" "$work/varko_$version.tar.xz" "$out_dir/"
echo "$out_dir/$deb"
