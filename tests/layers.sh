#!/usr/bin/env bash
# layers.sh BUILD_DIR SRC_DIR PROBE...: builds the layer probes of BUILD_DIR, each given as
# target:builds|fails:header. A probe that fails must fail on its header, not found; one
# that builds must build. Then: no source outside the console includes the curses headers,
# which the console alone uses.
set -uo pipefail
build_dir=$1
src_dir=$2
shift 2
# Built afresh, all at once (the target layer_probes), going on past the failures.
find "$build_dir/CMakeFiles" -path '*/layer_probe_*.dir/*' -name '*.o' -delete
output=$(cmake --build "$build_dir" -j 4 --target layer_probes -- -k 2>&1)
status=0
for probe in "$@"; do
  IFS=: read -r target expect header <<<"$probe"
  if [ -n "$(find "$build_dir/CMakeFiles/$target.dir" -name '*.o' 2>/dev/null)" ]; then
    built=builds
  else
    built=fails
  fi
  if [ "$built" != "$expect" ]; then
    echo "FAIL: $target $built, expected it $expect"
    grep -F "$target" <<<"$output" | head -n 5
    status=1
  elif [ "$expect" = fails ] && ! grep -qE "$target\.cpp.*$header.*(No such file|not found)" <<<"$output"; then
    echo "FAIL: $target fails, but not for its header $header:"
    grep -F "$target" <<<"$output" | head -n 5
    status=1
  else
    echo "ok: $target $built"
  fi
done
curses=$(grep -rlE '#include <(n?curses|term)\.h>' "$src_dir" | grep -v '/console/' || true)
if [ -n "$curses" ]; then
  echo "FAIL: curses headers outside the console: $curses"
  status=1
fi
exit $status
