#!/usr/bin/env bash
# include_rules.sh RULES SRC_DIR: reads every #include of the sources under SRC_DIR and
# prints each one its layer may not use; exits 1 when there is any. RULES is the file the
# build writes (layers.txt): a line a layer, its name and then the layers it may see,
# main for src/main.cpp. Project headers are named "layer/file.h": a path with "." or ".."
# in it, a folder the layer may not see, or a file of the layer's own folder named without
# its folder is refused, quoted or angled. The terminal database's headers, by any of
# their paths, belong to console/terminfo.cpp alone.
set -uo pipefail
rules=$1
src_dir=$2

declare -A sees
while read -r layer below; do
  [ -n "$layer" ] && sees[$layer]=" $layer $below "
done <"$rules"

include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^">]*)[">]'
curses_re='^(n?cursesw?/.*|n?cursesw?\.h|term\.h|termcap\.h|term_entry\.h|tic\.h|unctrl\.h|panel\.h|menu\.h|form\.h|eti\.h|ncurses_dll\.h|nc_tparm\.h|curses\.h)$'

status=0
refuse() {
  echo "$1:$2: #include $3: $4"
  status=1
}

while IFS= read -r -d '' file; do
  rel=${file#"$src_dir"/}
  case "$rel" in
    */*) layer=${rel%%/*} ;;
    *) layer=main ;;
  esac
  allowed=${sees[$layer]:-}
  if [ -z "$allowed" ]; then
    echo "$rel: no layer rule for $layer"
    status=1
    continue
  fi
  line_no=0
  while IFS= read -r line; do
    line_no=$((line_no + 1))
    [[ $line =~ $include_re ]] || continue
    kind=${BASH_REMATCH[1]}
    header=${BASH_REMATCH[2]}
    shown="$kind$header$([ "$kind" = '"' ] && echo '"' || echo '>')"
    if [[ $header =~ $curses_re ]]; then
      [ "$rel" = console/terminfo.cpp ] ||
        refuse "$rel" "$line_no" "$shown" "the terminal database is console/terminfo.cpp's alone"
      continue
    fi
    first=${header%%/*}
    if [ "$kind" = '<' ] && [ -z "${sees[$first]:-}" ]; then
      continue # a header of the system or the C++ library
    fi
    if [[ /$header/ == */../* || /$header/ == */./* ]]; then
      refuse "$rel" "$line_no" "$shown" "a project header is named by its layer's folder, without . or .."
    elif [ "$first" = "$header" ]; then
      refuse "$rel" "$line_no" "$shown" "a project header is named with its folder"
    elif [[ $allowed != *" $first "* ]]; then
      refuse "$rel" "$line_no" "$shown" "$layer may not see $first"
    fi
  done <"$file"
done < <(find "$src_dir" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
exit $status
