// Sequential text files. A file is read as lines (ended by CR LF or LF alone), as far as
// its reader asks; one that is valid UTF-8 is decoded to code page 437, any other is
// taken byte for byte. The report file is written in UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/run_error.h"

namespace varko {

// Whom a data file is read for: anyone's file (a path the user named), or a file the
// program finds by itself, which then changes every result it gives. That one is refused
// (70) when others could have put it there or changed it: its folder is writable by
// others and not sticky, it is writable by others, or it belongs to another user than
// the user or root.
enum class FileTrust { kAnyFile, kFoundFile };

// Closes the descriptor on every way out of a scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  ~FileDescriptor();
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closes now; false when the close reports a failure.
  bool Close();

 private:
  int fd_;
};

// Lines read as a loader asks for them: a file is read a piece at a time, and what
// follows the last line asked for is never decoded or checked (a caller may read on).
//
// Whether the file is UTF-8 is decided over the lines read, as if the file ended after
// the last of them: a line that is not valid UTF-8 makes every line code page 437 bytes.
// Until one comes, lines are decoded as UTF-8; when one comes after a line that decoded
// differently, the lines so far were misread, and the reader can start over with every
// line taken byte for byte (StartOverIfMisread).
class TextReader {
 public:
  TextReader() = default;
  // Lines already split and decoded.
  explicit TextReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  // A whole file's bytes, split and decoded a line at a time as the lines are read.
  static TextReader OfFileBytes(std::string bytes);

  // The next line without its line end; raises 62 (input past end of file) at the end.
  // A line longer than kMaxLineLength raises LineTooLong, having been read to its end in
  // the memory of a piece and dropped, so a caller may read on after it.
  std::string ReadLine();
  // True as soon as the last line has been read.
  bool AtEndOfFile();
  // How many lines have been read (since the reader started over): the number of the
  // last one.
  int LinesRead() const { return lines_read_; }
  // When the lines read so far were decoded as UTF-8 and a later one is not UTF-8, goes
  // back to the first line, every line now taken byte for byte, and returns true: the
  // caller reads its lines again. A loader calls it when it has read what it keeps.
  bool StartOverIfMisread();

 private:
  friend TextReader ReadTextFile(const std::string& path, FileTrust trust);

  // Reads the next piece of the open file behind what is left of the last; false at the
  // file's end (or without a file).
  bool Fill();
  std::string Decoded(std::string_view line);

  std::vector<std::string> lines_;
  size_t next_ = 0;
  int lines_read_ = 0;
  FileDescriptor file_;
  bool file_ended_ = false;
  size_t file_read_ = 0;  // bytes read from the file, up to the size limit
  std::string bytes_;     // the bytes read and not yet taken as lines, from at_ on
  size_t at_ = 0;
  bool first_line_ = true;
  bool cp437_ = false;    // a line was not UTF-8: each is taken byte for byte
  bool decoded_ = false;  // a line read was UTF-8 that is not ASCII
  bool misread_ = false;  // ... and a later one was not UTF-8
};

// Splits file bytes into code page 437 lines as described above.
std::vector<std::string> DecodeTextFile(std::string_view bytes);

// No data file is larger: a bigger one is refused before it is read.
constexpr size_t kMaxTextFileSize = size_t{16} << 20;

// No line the program reads is longer, in bytes without its line end: a data file with a
// longer one in the part read is refused, a batch's longer line is refused alone. Each is
// far more than any line that means something to the program (a table row shows 55
// columns, a unit's name 27).
constexpr size_t kMaxLineLength = size_t{1} << 20;

// What a message says of such a line: "the line is longer than 1048576 bytes".
std::string LineTooLongText();

// A file refused as a whole, with why in words: "it is a FIFO, not a regular file".
struct FileError : RunError {
  FileError(int error_code, std::string why) : RunError(error_code), reason(std::move(why)) {}
  std::string reason;
};

// What is wrong with a file whose reading or writing raised the error, in words: a
// FileError's reason; empty for any other error.
std::string FileErrorReason(const RunError& error);

// Opens a file by path for reading and reads its first piece; the file name part matches
// without regard to case. Raises 53 when no such file exists, a FileError when it is a
// symbolic link to nothing, its folder cannot be searched, it cannot be read, is not a
// regular file (a FIFO, a device) or is larger than kMaxTextFileSize (also when it grows
// past that while it is read), or it fails the trust asked for. Never waits on the file:
// it is looked at before it is opened, and no device is ever opened.
TextReader ReadTextFile(const std::string& path, FileTrust trust = FileTrust::kAnyFile);

// The code page 437 lines as a report file holds them: each the UTF-8 of the glyphs the
// screen shows (so no control byte is among them), ended by CR LF.
std::string TextLinesBytes(const std::vector<std::string>& lines);

// Appends the code page 437 lines to a regular file as TextLinesBytes gives them, in one write
// under an advisory lock, so instances appending at once never mix their reports.
// Raises an error, having taken back whatever of the lines it wrote, when the file
// cannot be opened or written or is not a regular file. Follows a symbolic link only
// when the user owns it. In a sticky folder that others may write to (/tmp), a file with
// more than one link or of another owner is refused as a planted link would be.
void AppendTextLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace varko
