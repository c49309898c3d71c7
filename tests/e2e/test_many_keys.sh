#!/usr/bin/env bash
# 10,000 keys that arrive at once are all taken, in order: the grid and the conversion
# screen end exactly as when the same keys came in batches, each taken before the next was
# sent. The keys' order counts: in the grid a letter searches from the highlight on, in the
# conversion screen a letter selects a unit and Down and Up move on from it.
#
# A batch ends in keys whose mark shows that it was taken, whatever the keys before did:
# in the grid "a" (a category of the letter is always found) and Alt+P, which appends that
# category's table to VARKO.OUT, so the file holds one table a batch; in the conversion
# screen a value of its own typed into the selected unit, which that unit then shows.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
kKeys=10000
kBatches=20
kDown=$'\e[B'
kUp=$'\e[A'
kAltF=$'\ef'
kAltP=$'\ep'

# Categories whose initials and second initials ("/") make the letter search jump about;
# Zeta, the only one under z, has 23 units for the conversion screen.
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

# make_batches END ALPHABET...: kBatches batches of kKeys keys in all, drawn from ALPHABET
# by a fixed seed, each followed by its END, where "%d" stands for 100000 and the batch's
# number from 1.
make_batches() {
  local end=$1 seed=7 batch i keys
  shift
  local alphabet=("$@")
  batches=()
  for ((batch = 1; batch <= kBatches; batch++)); do
    keys=""
    for ((i = 0; i < kKeys / kBatches; i++)); do
      seed=$(((seed * 1103515245 + 12345) % 2147483648))
      keys+=${alphabet[(seed >> 8) % ${#alphabet[@]}]}
    done
    batches+=("$keys${end//%d/$((100000 + batch))}")
  done
}

paste_keys() {
  printf '%s' "$1" | e2e_tmux load-buffer -b keys -
  e2e_tmux paste-buffer -d -b keys
}
# grid_done N: the grid has taken N batches: VARKO.OUT holds N tables.
grid_done() { [ "$(grep -c '^<< ' "$E2E_DIR/VARKO.OUT" 2>/dev/null)" = "$1" ]; }
# unit_done N: the conversion screen has taken N batches: a unit shows batch N's value in
# one of the three display formats.
unit_done() {
  local value=$((100000 + $1)) panel
  panel=$(e2e_capture | awk -F '║' '{ print $2 }')
  [[ "$panel" == *" $value "* ]] || [[ "$panel" == *" ${value:0:3},${value:3} "* ]] ||
    [[ "$panel" == *" $(printf '%.6E' "$value") "* ]]
}
# Zeta, highlighted wherever the rows before it put it.
zeta_highlighted() { e2e_highlighted Zeta; }
look() {
  e2e_visible_cells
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
      e2e_wait_until "$mode: batch $((i + 1)) taken" $check $((i + 1))
    fi
  done
  [ "$mode" = burst ] && paste_keys "$all"
  e2e_wait_until "$mode: all keys taken" $check ${#batches[@]}
}

make_batches "a$kAltP" "$kDown" "$kDown" "$kDown" "$kUp" "$kUp" "$kAltF" a b g s d x t w n v
grid_batches=("${batches[@]}")
make_batches "%d"$'\r' "$kDown" "$kDown" "$kUp" "$kAltF" a m w x
unit_batches=("${batches[@]}")

declare -A grid_look grid_report unit_look
for mode in batches burst; do
  rm -f "$E2E_DIR/VARKO.OUT"
  e2e_start
  e2e_wait_for "Dune"
  batches=("${grid_batches[@]}")
  run_keys "$mode" grid_done
  grid_look[$mode]="$(look)"
  grid_report[$mode]="$(cat "$E2E_DIR/VARKO.OUT")"

  # Open Zeta, the only category under z.
  paste_keys z
  e2e_wait_until "$mode: Zeta highlighted" zeta_highlighted
  e2e_keys Enter
  e2e_wait_for "z23 (zeta unit)"
  batches=("${unit_batches[@]}")
  run_keys "$mode" unit_done
  unit_look[$mode]="$(look)"
done

e2e_expect_eq "${grid_report[burst]}" "${grid_report[batches]}" "the tables the grid appended"
e2e_expect_eq "${grid_look[burst]}" "${grid_look[batches]}" "the grid after the keys"
e2e_expect_eq "${unit_look[burst]}" "${unit_look[batches]}" "the conversion screen after the keys"
echo "many keys: ok"
