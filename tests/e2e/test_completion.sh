#!/usr/bin/env bash
# The bash completion (completions/varko): sourced, it completes the options, the value
# of --format, the categories where a category goes and the units of the category chosen
# where a unit goes, each from what the program itself lists.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
# The shell of a UTF-8 terminal: printf %q there keeps a name's ° as it is (in the C
# locale it would quote its bytes, $'\302\260C').
export LC_ALL=C.UTF-8
cp "$E2E_HERE/../../data/VARKO.UNT" "$E2E_HERE/../../data/VARKO.TBL" "$E2E_DIR/"
export XDG_CONFIG_HOME="$E2E_DIR/config"
source "$E2E_HERE/../../completions/varko"

# completes LINE EXPECTED: the words the completion offers for the last word of LINE
# (empty when LINE ends in a blank), one a line.
completes() {
  local line="$1"
  read -r -a COMP_WORDS <<<"$line"
  COMP_WORDS[0]="$E2E_DIR/varko"
  [[ "$line" == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  _varko
  e2e_expect_eq "$(printf '%s\n' "${COMPREPLY[@]}")" "$2" "completion of [$line]"
}

completes "varko --fo" "--format"
completes "varko --f" "--format
--find"
completes "varko --format s" "short
sci"
completes "varko le" "Length"
completes "varko --list flow" 'Flow\ \(Volume\)
Flow\ \(Mass\)'
completes "varko LEN 12 n" "nm
nmi"
completes "varko --format sci length 12 y" "yd"
completes "varko temp 100 " "K
°C
°R
°F"
completes "varko time 12:00 1" "1
10
11
12
13
14
15
16
17
18
19"
completes "varko LEN 12 ft " ""

# completes_words EXPECTED WORD...: the same for the words as the shell splits them, the
# last one the word completed.
completes_words() {
  local expected="$1"
  shift
  COMP_WORDS=("$E2E_DIR/varko" "$@")
  COMP_CWORD=$#
  _varko
  e2e_expect_eq "$(printf '%s\n' "${COMPREPLY[@]}")" "$expected" "completion of [$*]"
}
completes_words "kg/s
kg/min
kg/h
kg/d" '"flow (mass)"' 1 k
completes_words "kg/s" 'Flow\ \(Mass\)' 1 kg/s
# What is typed is only read, never run.
completes_words "" "\$(touch $E2E_DIR/ran)" 12 ""
[ ! -e "$E2E_DIR/ran" ] || e2e_fail "the completion ran a word of the command line"
completes "varko --find " ""

# The user's own categories after the shipped ones, past the grid's cells, and units past
# a panel's rows.
mkdir -p "$XDG_CONFIG_HOME/varko"
{
  printf '*  Ladder\n'
  for i in $(seq 1 40); do printf '%s rung%s\n' "$i" "$i"; done
  printf '*\n'
} >"$XDG_CONFIG_HOME/varko/VARKO.ADD"
completes "varko lad" "Ladder"
completes "varko ladder 1 rung4" "rung4
rung40"
complete -p varko | grep -q -- "-F _varko varko" || e2e_fail "no completion for varko"
echo "completion: ok"
