// Sequential text files. A file is read whole into lines (ended by CR LF or LF alone);
// a file that is valid UTF-8 is decoded to code page 437, any other is taken byte for
// byte. The report file is written in UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/run_error.h"

namespace varko {

class TextReader {
 public:
  TextReader() = default;
  // Lines already split and decoded.
  explicit TextReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  // A whole file's bytes, split and decoded a line at a time as the lines are read, so a
  // large file is not held a second time as lines.
  static TextReader OfFileBytes(std::string bytes);

  // The next line without its line end; raises 62 (input past end of file) at the end.
  std::string ReadLine();
  // True as soon as the last line has been read.
  bool AtEndOfFile() const { return next_ == lines_.size() && at_ == bytes_.size(); }

 private:
  std::vector<std::string> lines_;
  size_t next_ = 0;
  std::string bytes_;
  size_t at_ = 0;
  bool utf8_ = false;
};

// Splits file bytes into code page 437 lines as described above.
std::vector<std::string> DecodeTextFile(std::string_view bytes);

// No data file is larger: a bigger one is refused before it is read.
constexpr size_t kMaxTextFileSize = size_t{16} << 20;

// Reads a file by path; the file name part matches without regard to case. Raises 53
// when no such file exists, another error when it cannot be read, is not a regular file
// (a FIFO, a device) or is larger than kMaxTextFileSize. Never waits on the file.
TextReader ReadTextFile(const std::string& path);

// The code page 437 lines as a report file holds them: each the UTF-8 of the glyphs the
// screen shows (so no control byte is among them), ended by CR LF.
std::string TextLinesBytes(const std::vector<std::string>& lines);

// Appends the code page 437 lines to a regular file as TextLinesBytes gives them, in one write
// under an advisory lock, so instances appending at once never mix their reports.
// Raises an error, having taken back whatever of the lines it wrote, when the file
// cannot be opened or written or is not a regular file.
void AppendTextLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace varko
