// The file text decoder on any bytes. The file's own LF and CR LF end its lines (any other
// CR is text), and the lines, with their line ends put back, must give the file again:
// byte for byte when it is not UTF-8, one code page 437 character per code point when it
// is (a leading byte order mark dropped). No character of a line can end it, whatever its
// code page 437 code. Read in part, the lines decode as the file cut after them would.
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

// Strict UTF-8, written out here rather than taken from the module under test: appends the
// code page 437 text of the bytes, or gives false when they are not UTF-8.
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

// The lines of a file, by the rules above, worked out here: as the file's bytes, or the
// code points of a UTF-8 file.
std::vector<std::string> ExpectedLines(std::string_view bytes) {
  std::string whole;
  const bool utf8 = DecodeStrictUtf8(bytes, whole);
  size_t at =
      utf8 && bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
  std::vector<std::string> lines;
  while (at < bytes.size()) {
    size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view raw = bytes.substr(at, end - at);
    if (end < bytes.size() && !raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    std::string line;
    if (utf8) {
      Require(DecodeStrictUtf8(raw, line), "a line of a UTF-8 file is UTF-8");
    } else {
      line = std::string(raw);
    }
    lines.push_back(line);
    at = end + 1;
  }
  return lines;
}

}  // namespace
}  // namespace varko

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varko;
  const std::string_view bytes = BytesOf(data, size);
  const std::vector<std::string> lines = DecodeTextFile(bytes);
  Require(lines == ExpectedLines(bytes), "the lines are the file's lines, decoded");

  // Read in part, as a loader reads it, a file decodes as the file cut after the last
  // line read would: what follows decides nothing.
  const size_t part = lines.size() / 2;
  TextReader reader = TextReader::OfFileBytes(std::string(bytes));
  std::vector<std::string> read;
  do {
    read.clear();
    while (read.size() < part) read.push_back(reader.ReadLine());
  } while (reader.StartOverIfMisread());
  size_t cut = 0;
  for (size_t i = 0; i < part && cut < bytes.size(); ++i) {
    const size_t end = bytes.find('\n', cut);
    cut = end == std::string_view::npos ? bytes.size() : end + 1;
  }
  Require(read == ExpectedLines(bytes.substr(0, cut)),
          "the lines read decode as the file cut after them");
  return 0;
}
