#!/usr/bin/env bash
# scripts/deps.sh where there is no dpkg: it looks for the commands the packages bring,
# says what it takes as installed, goes on when the commands are there (any C++ compiler
# will do) and names those that are not.
set -euo pipefail
deps="$(cd "$(dirname "$0")/.." && pwd)/scripts/deps.sh"
work="$(mktemp -d "${TMPDIR:-/tmp}/varko-deps.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# A folder of links to every command on PATH but dpkg's: the system without dpkg.
all="$work/all"
mkdir "$all"
IFS=: read -r -a dirs <<<"$PATH"
for dir in "${dirs[@]}"; do
  for file in "$dir"/*; do
    name="${file##*/}"
    [[ "$name" == dpkg* ]] && continue
    [ -x "$file" ] && [ ! -e "$all/$name" ] && ln -s "$file" "$all/$name"
  done
done

failed=0
# check PROFILE HIDDEN STATUS TEXT: deps.sh PROFILE, with the commands HIDDEN gone too,
# ends with STATUS and says TEXT.
check() {
  local bin="$work/bin" out status=0
  rm -rf "$bin"
  cp -a "$all" "$bin"
  for name in $2; do rm -f "$bin/$name"; done
  out="$(PATH="$bin" bash "$deps" "$1" 2>&1)" || status=$?
  if [ "$status" != "$3" ] || [[ "$out" != *"$4"* ]]; then
    echo "FAIL: deps.sh $1 without dpkg${2:+ and $2}: status $status (expected $3), said:" >&2
    echo "$out" >&2
    failed=1
  fi
}

check run "" 0 "the ncurses library and headers"
check run "cmake" 1 "Missing commands: cmake"
check run "g++" 0 "the time zone files"
check run "g++ c++ clang++" 1 "Missing commands: g++"
check test "" 0 "GoogleTest"
check test "tmux xdotool" 1 "Missing commands: tmux xdotool"
check deb "" 1 "Missing commands: dpkg-buildpackage"
check format "clang-format" 1 "Missing commands: clang-format"
[ "$failed" = 0 ] && echo "deps: ok"
exit "$failed"
