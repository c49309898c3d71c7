# World time's rows for the end-to-end scripts that check them: each row's place, row 1
# first, and the day marker the screen puts before a time.

PLACES=(Asia/Seoul Asia/Shanghai Asia/Bangkok Asia/Yangon Asia/Colombo Asia/Kabul
  Asia/Baghdad Europe/Helsinki Europe/Paris Europe/Zurich UTC America/Argentina/Buenos_Aires
  America/Puerto_Rico America/New_York America/Chicago America/Denver America/Los_Angeles
  Pacific/Honolulu Pacific/Auckland Australia/Sydney)

# marked DAY REFERENCE TIME: the day marker of DAY against REFERENCE, then TIME.
marked() {
  if [[ "$1" > "$2" ]]; then
    printf '+%s' "$3"
  elif [[ "$1" < "$2" ]]; then
    printf -- '-%s' "$3"
  else
    printf ' %s' "$3"
  fi
}
