#include "console/text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <utility>

#include "console/cp437.h"

namespace varko {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Closes the descriptor on every way out of a scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closes now; false when the close reports a failure.
  bool Close() {
    int fd = fd_;
    fd_ = -1;
    return close(fd) == 0;
  }

 private:
  int fd_;
};

// The original platform's file names know no case: when the name part of a path does
// not exist as written, a name in the same directory that differs only in case is used.
std::string MatchFileName(const std::string& path) {
  struct stat info;
  if (lstat(path.c_str(), &info) == 0) return path;
  size_t slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty()) return path;
  DIR* listing = opendir(dir.c_str());
  if (listing == nullptr) return path;
  // The first match in name order, so the choice does not depend on the directory's order.
  std::string best;
  while (dirent* entry = readdir(listing)) {
    if (strcasecmp(entry->d_name, name.c_str()) == 0 && (best.empty() || entry->d_name < best)) {
      best = entry->d_name;
    }
  }
  closedir(listing);
  if (best.empty()) return path;
  return slash == std::string::npos ? best : dir + best;
}

int ReadErrorCode(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return kFileNotFound;
    case EACCES:
    case EPERM:
      return kPermissionDenied;
    case EISDIR:
      return kPathAccessError;
    default:
      return kDeviceIoError;
  }
}

int WriteErrorCode(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return kPermissionDenied;
    case EISDIR:
      return kPathAccessError;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kDiskFull;
    default:
      return kDeviceIoError;
  }
}

// Opens a file without waiting: a FIFO or a device in the place of a file must not hold
// the program up, nor become its controlling terminal. Only a regular file is a file.
FileDescriptor OpenFile(const std::string& name, int flags, int (*error_code)(int)) {
  FileDescriptor file(open(name.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
  if (file.get() < 0) throw RunError(error_code(errno));
  struct stat info;
  if (fstat(file.get(), &info) != 0) throw RunError(kDeviceIoError);
  if (S_ISDIR(info.st_mode)) throw RunError(kPathAccessError);
  if (!S_ISREG(info.st_mode)) throw RunError(kBadFileMode);
  return file;
}

// Every instance appends under this lock, so a report never lands in the middle of
// another's, and one that fails can take back its own bytes and only those. Another
// instance holds it for one write; a lock held far longer is not waited for.
void LockForAppending(int fd) {
  constexpr int kTries = 200;
  constexpr timespec kPause = {0, 10'000'000};
  for (int tries = 0; flock(fd, LOCK_EX | LOCK_NB) != 0;) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK || ++tries == kTries) throw RunError(kPermissionDenied);
    nanosleep(&kPause, nullptr);
  }
}

// Takes back a failed append's bytes. When even that fails there is nothing left to try:
// the append's own error is what the caller hears of.
void TruncateBack(int fd, off_t size) {
  if (ftruncate(fd, size) != 0) return;
}

// The size of an open file.
off_t SizeOf(int fd) {
  struct stat info;
  if (fstat(fd, &info) != 0) throw RunError(kDeviceIoError);
  return info.st_size;
}

}  // namespace

TextReader TextReader::OfFileBytes(std::string bytes) {
  TextReader reader;
  reader.utf8_ = IsValidUtf8(bytes);
  if (reader.utf8_ && std::string_view(bytes).substr(0, kUtf8Bom.size()) == kUtf8Bom) {
    reader.at_ = kUtf8Bom.size();
  }
  reader.bytes_ = std::move(bytes);
  return reader;
}

std::string TextReader::ReadLine() {
  if (next_ < lines_.size()) return std::move(lines_[next_++]);
  if (at_ == bytes_.size()) throw RunError(kInputPastEnd);
  // Only the file's own LF and CR LF end its lines, so each line is cut from the bytes
  // before it is decoded: a character whose code is 10 or 13 (the glyphs of those codes)
  // is text like any other.
  std::string_view bytes = bytes_;
  size_t end = bytes.find('\n', at_);
  if (end == std::string_view::npos) end = bytes.size();
  size_t cut = end;
  if (cut > at_ && bytes[cut - 1] == '\r' && end < bytes.size()) --cut;
  std::string_view line = bytes.substr(at_, cut - at_);
  at_ = std::min(end + 1, bytes.size());
  return utf8_ ? Utf8ToCp437(line) : std::string(line);
}

std::vector<std::string> DecodeTextFile(std::string_view bytes) {
  TextReader reader = TextReader::OfFileBytes(std::string(bytes));
  std::vector<std::string> lines;
  while (!reader.AtEndOfFile()) lines.push_back(reader.ReadLine());
  return lines;
}

TextReader ReadTextFile(const std::string& path) {
  FileDescriptor file = OpenFile(MatchFileName(path), O_RDONLY, ReadErrorCode);
  const off_t size_now = SizeOf(file.get());
  if (size_now > static_cast<off_t>(kMaxTextFileSize)) throw RunError(kOutOfStringSpace);
  // Read straight into a buffer of the file's size; a file that grows meanwhile is read
  // up to the limit and no further.
  std::string bytes(static_cast<size_t>(size_now) + 1, '\0');
  size_t size = 0;
  for (;;) {
    if (size == bytes.size()) {
      if (size > kMaxTextFileSize) throw RunError(kOutOfStringSpace);
      bytes.resize(std::min(bytes.size() * 2, kMaxTextFileSize + 1));
    }
    ssize_t got = read(file.get(), bytes.data() + size, bytes.size() - size);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw RunError(ReadErrorCode(errno));
    if (got == 0) break;
    size += static_cast<size_t>(got);
  }
  bytes.resize(size);
  return TextReader::OfFileBytes(std::move(bytes));
}

std::string TextLinesBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += Cp437ToUtf8(line);
    bytes += "\r\n";
  }
  return bytes;
}

void AppendTextLines(const std::string& path, const std::vector<std::string>& lines) {
  const std::string bytes = TextLinesBytes(lines);
  FileDescriptor file =
      OpenFile(MatchFileName(path), O_WRONLY | O_APPEND | O_CREAT, WriteErrorCode);
  LockForAppending(file.get());
  const off_t old_size = SizeOf(file.get());
  // One write for the whole report; the loop only finishes what the kernel took in part.
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t put = write(file.get(), bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      const int code = WriteErrorCode(put < 0 ? errno : ENOSPC);
      // A report cut short is worse than none; under the lock, all past old_size is ours.
      TruncateBack(file.get(), old_size);
      throw RunError(code);
    }
    done += static_cast<size_t>(put);
  }
  // Closing gives up the lock, so a failure reported here leaves the bytes alone: by
  // then another instance may have appended after them.
  if (!file.Close()) throw RunError(kDeviceIoError);
}

}  // namespace varko
