# Reads a pane captured with its colours (tmux capture-pane -e) and prints what the eye
# sees: each character with its colours, a blank with its background alone (its
# foreground does not show), blanks on black at the end of a row dropped. Two screens
# that look the same print the same, however the terminal was brought to show them.
# A colour is written {foreground/background/attributes} where it changes.
function sgr(list,    n, p, i) {
  n = split(list, p, ";")
  if (n == 0) { fg = ""; bg = ""; flags = ""; return }
  for (i = 1; i <= n; i++) {
    v = p[i] + 0
    if (p[i] == "" || v == 0) { fg = ""; bg = ""; flags = "" }
    else if (v == 38 || v == 48) {
      c = (p[i + 1] == 5) ? p[i + 1] ":" p[i + 2] : p[i + 1] ":" p[i + 2] ":" p[i + 3] ":" p[i + 4]
      i += (p[i + 1] == 5) ? 2 : 4
      if (v == 38) fg = c; else bg = c
    }
    else if ((v >= 30 && v <= 37) || (v >= 90 && v <= 97)) fg = v
    else if (v == 39) fg = ""
    else if ((v >= 40 && v <= 47) || (v >= 100 && v <= 107)) bg = v
    else if (v == 49) bg = ""
    else if (v >= 1 && v <= 9) { if (index(flags, v) == 0) flags = flags v }
    else if (v >= 21 && v <= 29) { gsub(v - 20, "", flags); if (v == 22) gsub("1", "", flags) }
  }
}
{
  line = $0; out = ""; kept = ""; last = "-"
  while (length(line) > 0) {
    if (substr(line, 1, 2) == "\033[") {
      end = index(line, "m")
      sgr(substr(line, 3, end - 3))
      line = substr(line, end + 1)
      continue
    }
    ch = substr(line, 1, 1); line = substr(line, 2)
    reverse = index(flags, "7") > 0
    # In reverse video a blank shows its foreground colour.
    if (ch == " ") look = "bg" (reverse ? fg : bg)
    else look = fg "/" bg "/" flags
    token = (look == last ? "" : "{" look "}") ch
    last = look
    if (ch == " " && (look == "bg" || look == "bg40")) { kept = kept token; continue }
    out = out kept token; kept = ""
  }
  print out
}
