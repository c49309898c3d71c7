#!/usr/bin/env bash
# 10,000 keys that arrive at once are all taken, in order: the grid and the conversion
# screen end where a model of their keys says, and look exactly as when the same keys
# came in batches of 100, each taken before the next was sent. In the grid, letters
# search from the highlight on, so the order of the keys counts; in the conversion
# screen Down, Up and Alt+F each move what is shown (the selection, the format), so every
# key counts.
#
# Each batch ends in a marker whose mark shows only once the whole batch is taken: in the
# grid Alt+F, which steps the display format (shown by a unit worth 12345); in the
# conversion screen Alt+I, whose "<INVERSE>" the batch's first key takes away again.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
kKeys=10000
kBatch=100
kDown=$'\e[B'
kUp=$'\e[A'
kAltF=$'\ef'
kAltI=$'\ei'
kFormatMarks=("12345 " "12,345 " "1.234500E+04 ")

# Categories whose initials and second initials ("/") make the letter search jump about,
# each with a third unit worth 12345 of its first; the last one, the only one under z,
# has 23 units for the conversion screen.
names=("Alpha" "Beta/Gamma" "Gamma" "Alpine" "Delta/Beta" "Beech" "Garnet/Alpha" "Sigma"
  "Basalt/Sigma" "Dune")
{
  for i in "${!names[@]}"; do
    printf '*  %s\r\n1 m\r\n%d u%d\r\n12345 big\r\n' "${names[i]}" $((i + 2)) "$i"
  done
  printf '*  Zeta\r\n'
  for i in $(seq 1 23); do printf '%d z%d (zeta unit)\r\n' "$i" "$i"; done
  printf '*\r\n'
} >"$E2E_DIR/VARKO.UNT"
grid_names=("" "VIEW TABLES" "NUMBER BASE" "TEMPERATURE" "WORLD TIME")
for name in "${names[@]}" Zeta; do grid_names+=("${name^^}"); done
last=$((${#grid_names[@]} - 1))
kFirstFile=5
zeta=$last
units=23

# --- The model: where each key leaves the highlight (in $state). ----------------------
grid_key() {
  case "$1" in
    "$kDown") state=$((state >= last ? 1 : state + 1)) ;;
    "$kUp") state=$((state == 1 ? last : state - 1)) ;;
    "$kAltF") ;;
    *)
      # The next category after the highlighted one, round to the start, whose name
      # begins with the letter or has it after a "/".
      local letter=${1^^} row step name
      for ((step = 1; step < last; step++)); do
        row=$(((state - 1 + step) % last + 1))
        name=${grid_names[row]}
        if [ "${name:0:1}" = "$letter" ] || [[ "$name" == */"$letter"* ]]; then
          state=$row
          return
        fi
      done
      ;;
  esac
}
unit_key() {
  case "$1" in
    "$kDown") state=$((state >= units ? 1 : state + 1)) ;;
    "$kUp") state=$((state <= 1 ? units : state - 1)) ;;
    *) ;;  # Alt+F and Alt+I leave the selection
  esac
}

# marker_hidden: whether a batch ending here could not show its marker: in the grid it
# shows on a file category's preview only, in the conversion screen only on a selection
# other than the one before the batch ($model, $state and $start of make_batches).
marker_hidden() {
  if [ "$model" = grid_key ]; then
    [ "$state" -lt $kFirstFile ] || [ "$state" = $zeta ]
  else
    [ "$state" = "$start" ]
  fi
}

# make_batches MODEL START ALPHABET...: fills batches (the keys) and ends (the highlight
# after each batch) with kKeys keys drawn from ALPHABET by a fixed seed, then the markers.
make_batches() {
  local model=$1 seed=7 count=0 keys key start i
  state=$2
  shift 2
  local alphabet=("$@")
  batches=()
  ends=()
  while [ $count -lt $kKeys ]; do
    start=$state
    keys=""
    for ((i = 1; i < kBatch; i++)); do
      seed=$(((seed * 1103515245 + 12345) % 2147483648))
      key=${alphabet[(seed >> 8) % ${#alphabet[@]}]}
      keys+=$key
      $model "$key"
    done
    count=$((count + kBatch - 1))
    while marker_hidden; do
      keys+=$kDown
      $model "$kDown"
      count=$((count + 1))
    done
    [ "$model" = grid_key ] && keys+=$kAltF || keys+=$kAltI
    batches+=("$keys")
    ends+=("$state")
  done
}

# --- The pane. --------------------------------------------------------------------
paste_keys() {
  printf '%s' "$1" | e2e_tmux load-buffer -b keys -
  e2e_tmux paste-buffer -d -b keys
}
colour_row() { e2e_capture_colors | sed -n "$(($1 + 2))p"; }
# grid_done BATCH: the grid shows the end of batch BATCH (0-based): its category
# highlighted (red left of the divider), the preview in the format it steps to.
grid_done() {
  local category=${ends[$1]} row
  row=$(colour_row "$category")
  [[ "${row%%║*}" == *41m* ]] || return 1
  [[ "$(e2e_row 5)" == *"║C  ${kFormatMarks[($1 + 1) % 3]}"* ]]
}
# unit_done BATCH: the conversion screen shows the end of batch BATCH: its unit selected
# (the only yellow right of the divider) and "<INVERSE>" in the title.
unit_done() {
  local row
  row=$(colour_row "${ends[$1]}")
  [[ "${row#*║}" == *93m* ]] && [[ "$(e2e_row 1)" == *"<INVERSE>" ]]
}
zeta_highlighted() { [[ "$(colour_row $zeta)" == *41mZeta* ]]; }
look() {
  e2e_capture_colors | awk -f "$E2E_HERE/visible_cells.awk"
  e2e_pane '#{?cursor_flag,cursor at #{cursor_x}#,#{cursor_y},no cursor}'
}

# run_keys MODE CHECK: sends all batches at once (burst) or one by one, each awaited
# (batches), and waits until the last is taken.
run_keys() {
  local mode=$1 check=$2 i all=""
  for i in "${!batches[@]}"; do
    if [ "$mode" = burst ]; then
      all+=${batches[i]}
    else
      paste_keys "${batches[i]}"
      e2e_wait_until "$mode: batch $((i + 1)) taken" $check "$i"
    fi
  done
  [ "$mode" = burst ] && paste_keys "$all"
  e2e_wait_until "$mode: all keys taken" $check $((${#batches[@]} - 1))
}

make_batches grid_key 1 "$kDown" "$kDown" "$kDown" "$kUp" "$kUp" a b g s d x t w n v
grid_batches=("${batches[@]}")
grid_ends=("${ends[@]}")
make_batches unit_key 1 "$kDown" "$kDown" "$kUp" "$kAltF"
unit_batches=("${batches[@]}")
unit_ends=("${ends[@]}")

declare -A grid_look unit_look
for mode in batches burst; do
  e2e_start
  e2e_wait_for "Dune"
  batches=("${grid_batches[@]}")
  ends=("${grid_ends[@]}")
  run_keys "$mode" grid_done
  grid_look[$mode]="$(look)"

  # Open Zeta, the only category under z.
  paste_keys z
  e2e_wait_until "$mode: Zeta highlighted" zeta_highlighted
  e2e_keys Enter
  e2e_wait_for "z23 (zeta unit)"
  batches=("${unit_batches[@]}")
  ends=("${unit_ends[@]}")
  run_keys "$mode" unit_done
  unit_look[$mode]="$(look)"
done

e2e_expect_eq "${grid_look[burst]}" "${grid_look[batches]}" "the grid after the keys"
e2e_expect_eq "${unit_look[burst]}" "${unit_look[batches]}" "the conversion screen after the keys"
echo "many keys: ok (grid on category ${grid_ends[-1]}, Zeta on unit ${unit_ends[-1]})"
