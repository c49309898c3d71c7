// The file text decoder on any bytes. The lines, with their line ends put back, must give
// the file again: byte for byte when it is not UTF-8, one code page 437 character per code
// point when it is (a leading byte order mark dropped). A line end is LF or CR LF; any
// other CR is text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/cp437.h"
#include "console/text_file.h"
#include "fuzz_check.h"

namespace varko {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Strict UTF-8, written out here rather than taken from the module under test: the code
// page 437 text of the whole file, or false when the bytes are not UTF-8.
bool DecodeStrictUtf8(std::string_view bytes, std::string& text) {
  size_t i = 0;
  while (i < bytes.size()) {
    const uint8_t lead = static_cast<uint8_t>(bytes[i]);
    int length = 0;  // a continuation byte or 0xF8..0xFF cannot lead
    if (lead < 0x80) {
      length = 1;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
    }
    if (length == 0 || i + length > bytes.size()) return false;
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const uint8_t next = static_cast<uint8_t>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (next & 0x3F);
    }
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kShortest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    text += static_cast<char>(UnicodeToCp437(cp));
    i += length;
  }
  return true;
}

}  // namespace
}  // namespace varko

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varko;
  const std::string_view bytes = BytesOf(data, size);
  const std::vector<std::string> lines = DecodeTextFile(bytes);

  std::string text;
  const bool marked = bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark;
  if (!DecodeStrictUtf8(marked ? bytes.substr(kByteOrderMark.size()) : bytes, text)) {
    text = std::string(bytes);
  }

  size_t at = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    Require(at < text.size(), "no line is made up past the end of the file");
    Require(text.compare(at, line.size(), line) == 0, "a line is the file's text as it stands");
    Require(line.find('\n') == std::string::npos, "a line holds no line feed");
    at += line.size();
    if (at == text.size()) {
      Require(i + 1 == lines.size(), "the line at the end of the file is the last");
    } else if (text[at] == '\n') {
      Require(line.empty() || line.back() != '\r', "the CR of a CR LF is not text");
      at += 1;
    } else {
      Require(text.compare(at, 2, "\r\n") == 0, "a line ends only at a line end");
      at += 2;
    }
  }
  Require(at == text.size(), "no text is lost at the end of the file");
  return 0;
}
