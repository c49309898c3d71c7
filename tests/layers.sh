#!/usr/bin/env bash
# layers.sh BUILD_DIR SRC_DIR RULES PROBE...: builds the layer probes of BUILD_DIR, each
# given as target:builds|fails:header. A probe that fails must fail on its header, not
# found; one that builds must build. Then every #include of SRC_DIR keeps the layers of
# RULES (include_rules.sh), and that check refuses each way round them planted in a copy.
set -uo pipefail
build_dir=$1
src_dir=$2
rules=$3
shift 3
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
check="$(dirname "$0")/include_rules.sh"
if ! bash "$check" "$rules" "$src_dir"; then
  echo "FAIL: includes that leave their layers (above)"
  status=1
else
  echo "ok: every include of $src_dir keeps its layer"
fi

# Each planted include (file, line) must be refused, and for that line.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
planted=(
  'tables/table_page.cpp|#include "../catalog/unit_catalog.h"'
  'tables/table_page.cpp|#include "input/../convert/show_value.h"'
  'tables/table_page.cpp|#include <convert/show_value.h>'
  'tables/table_page.cpp|#include "catalog/unit_catalog.h"'
  'tables/table_page.cpp|#include "./table_page.h"'
  'tables/table_page.cpp|#include "table_page.h"'
  'grid/category_grid.cpp|#include <ncursesw/curses.h>'
  'grid/category_grid.cpp|#  include <curses.h>'
  'console/screen.cpp|#include <term.h>'
  'convert/show_value.cpp|#include "builtin/number_base.h"'
  'main.cpp|#include "tests/temp_dir.h"'
)
for plant in "${planted[@]}"; do
  file=${plant%%|*}
  line=${plant#*|}
  rm -rf "$scratch/src" && cp -r "$src_dir" "$scratch/src"
  printf '%s\n' "$line" >>"$scratch/src/$file"
  header=$(sed -E 's/^[^<"]*//' <<<"$line")
  refused=$(bash "$check" "$rules" "$scratch/src")
  if grep -qF "$file:$(wc -l <"$scratch/src/$file"): #include $header" <<<"$refused"; then
    echo "ok: refused $line in $file"
  else
    echo "FAIL: not refused: $line in $file"
    status=1
  fi
done
exit $status
