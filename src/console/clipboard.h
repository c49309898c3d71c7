// Text for the terminal's clipboard: the xterm sequence that sets it (OSC 52), which
// most terminals honour and the others drop whole.
#pragma once

#include <string>
#include <string_view>

namespace varko {

// The bytes in standard base64 (RFC 4648, with "=" padding, no line breaks).
std::string Base64(std::string_view bytes);

// The sequence that puts a code page 437 text, as the UTF-8 of the glyphs the screen
// shows, into the clipboard: ESC ] 52 ; c ; base64 ESC \ .
std::string ClipboardSequence(std::string_view text);

}  // namespace varko
