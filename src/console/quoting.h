// Text from outside (arguments, paths, environment values) as a message shows it: a
// control code in it must reach the terminal as something the user can read, never as
// the code itself.
#pragma once

#include <string>
#include <string_view>

namespace varko {

// The text as it is, when every character of it is printable UTF-8; else the shell's
// $'...' form, which shows each control code (C0, DEL, C1 as U+0080..U+009F), each format
// character that reorders or hides text (U+202E, U+200B, ...) and each byte that is not
// UTF-8 as an escape ($'\e[2J', $'\233', $'\342\200\256') and reads back to the text.
std::string VisibleText(std::string_view text);

// The same in single quotes: 'text', or the $'...' form.
std::string QuotedText(std::string_view text);

}  // namespace varko
