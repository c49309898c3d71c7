#include "console/text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "console/cp437.h"

namespace varko {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Closes the descriptor on every way out of a scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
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

// Puts a file back to its size before a failed append. When even that fails there is
// nothing left to try: the append's own error is what the caller hears of.
void TruncateBack(int fd, off_t size) {
  if (ftruncate(fd, size) != 0) return;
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
  std::string name = MatchFileName(path);
  FileDescriptor file(open(name.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) throw RunError(ReadErrorCode(errno));
  struct stat info;
  if (fstat(file.get(), &info) != 0) throw RunError(kDeviceIoError);
  if (S_ISDIR(info.st_mode)) throw RunError(kPathAccessError);
  // Read straight into a buffer of the file's size (grown only if the file grows).
  std::string bytes(static_cast<size_t>(info.st_size) + 1, '\0');
  size_t size = 0;
  for (;;) {
    if (size == bytes.size()) bytes.resize(bytes.size() * 2);
    ssize_t got = read(file.get(), bytes.data() + size, bytes.size() - size);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw RunError(ReadErrorCode(errno));
    if (got == 0) break;
    size += static_cast<size_t>(got);
  }
  bytes.resize(size);
  return TextReader::OfFileBytes(std::move(bytes));
}

void AppendTextLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += Cp437ToUtf8File(line);
    bytes += "\r\n";
  }
  std::string name = MatchFileName(path);
  FileDescriptor file(open(name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
  if (file.get() < 0) throw RunError(WriteErrorCode(errno));
  struct stat info;
  if (fstat(file.get(), &info) != 0) throw RunError(kDeviceIoError);
  off_t old_size = info.st_size;
  // One write for the whole report, so a reader never sees half of it; the loop only
  // finishes what the kernel took in part.
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t put = write(file.get(), bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      int code = WriteErrorCode(put < 0 ? errno : ENOSPC);
      // A report cut short is worse than none: the file goes back to what it was.
      TruncateBack(file.get(), old_size);
      throw RunError(code);
    }
    done += static_cast<size_t>(put);
  }
  if (!file.Close()) {
    // The data may not have reached the disk; take back what was added.
    FileDescriptor again(open(name.c_str(), O_WRONLY | O_CLOEXEC));
    if (again.get() >= 0) TruncateBack(again.get(), old_size);
    throw RunError(kDeviceIoError);
  }
}

}  // namespace varko
