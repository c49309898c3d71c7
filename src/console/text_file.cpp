#include "console/text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

#include "console/cp437.h"

namespace varko {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// A file is read in pieces of this size: what a loader keeps of a data file is rarely
// more, and what follows that is read at most one piece ahead.
constexpr size_t kPieceSize = size_t{64} << 10;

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
    case ELOOP:  // a link not followed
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

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

bool IsRegularFile(const struct stat& info) { return S_ISREG(info.st_mode); }

FileError NotARegularFile(const struct stat& info) {
  const mode_t mode = info.st_mode;
  const char* kind = S_ISDIR(mode)                    ? "a folder"
                     : S_ISFIFO(mode)                 ? "a FIFO"
                     : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                     : S_ISSOCK(mode)                 ? "a socket"
                                                      : "something else";
  return FileError(S_ISDIR(mode) ? kPathAccessError : kBadFileMode,
                   std::string("it is ") + kind + ", not a regular file");
}

// Raises why a file could not be opened (or looked at) with this errno: a link to nothing
// and a folder that cannot be searched are told apart from the file's own modes.
[[noreturn]] void RaiseOpenFailure(const std::string& name, int error, int (*error_code)(int)) {
  struct stat link;
  const bool listed = lstat(name.c_str(), &link) == 0;
  if (error == ENOENT && listed && S_ISLNK(link.st_mode))
    throw FileError(kPathNotFound, "it is a symbolic link to nothing");
  if (error == ENOENT || error == ENOTDIR) throw RunError(error_code(error));
  if (error == EACCES && !listed && errno == EACCES)
    throw FileError(kPermissionDenied,
                    "its folder " + FolderOf(name) + " cannot be searched (permission denied)");
  if (error == EACCES || error == EPERM) throw FileError(error_code(error), "permission denied");
  throw FileError(error_code(error), std::string("it cannot be opened: ") + std::strerror(error));
}

// A file the program found by itself is read only where no one but the user (or root)
// could have put it or changed it. A sticky folder (/tmp) lets no one replace another's
// file, so there the file's own owner and modes decide.
void CheckTrust(const std::string& name, const struct stat& file) {
  constexpr mode_t kOthersWrite = S_IWGRP | S_IWOTH;
  const std::string folder = FolderOf(name);
  struct stat dir;
  if (stat(folder.c_str(), &dir) == 0 && (dir.st_mode & kOthersWrite) != 0 &&
      (dir.st_mode & S_ISVTX) == 0) {
    throw FileError(kPermissionDenied,
                    "others may write in its folder " + folder + " (chmod go-w " + folder + ")");
  }
  if ((file.st_mode & kOthersWrite) != 0)
    throw FileError(kPermissionDenied, "others may write to it (chmod go-w " + name + ")");
  if (file.st_uid != geteuid() && file.st_uid != 0) {
    throw FileError(kPermissionDenied,
                    "it belongs to another user (uid " + std::to_string(file.st_uid) + ")");
  }
}

// Opens a file for reading without waiting, looked at first: a FIFO or a device in the
// place of a file is never opened, so it can neither hold the program up nor become its
// controlling terminal. Only a regular file is a file.
FileDescriptor OpenForReading(const std::string& name, FileTrust trust) {
  struct stat info;
  if (stat(name.c_str(), &info) != 0) RaiseOpenFailure(name, errno, ReadErrorCode);
  if (!IsRegularFile(info)) throw NotARegularFile(info);
  FileDescriptor file(open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) RaiseOpenFailure(name, errno, ReadErrorCode);
  // What was looked at may have been replaced since: the open file decides.
  if (fstat(file.get(), &info) != 0) throw RunError(kDeviceIoError);
  if (!IsRegularFile(info)) throw NotARegularFile(info);
  if (trust == FileTrust::kFoundFile) CheckTrust(name, info);
  return file;
}

// Opens a file for writing without waiting (a FIFO in its place must not hold the
// program up); only a regular file is written to.
FileDescriptor OpenForWriting(const std::string& name, int flags) {
  FileDescriptor file(open(name.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
  if (file.get() < 0) RaiseOpenFailure(name, errno, WriteErrorCode);
  struct stat info;
  if (fstat(file.get(), &info) != 0) throw RunError(kDeviceIoError);
  if (!IsRegularFile(info)) throw NotARegularFile(info);
  return file;
}

// The report goes to the current folder, which may be shared (/tmp): a link there that
// another user planted must not make the report land in a file of the user's own. Only
// a symbolic link the user owns is followed; any other is refused as the open fails
// (O_NOFOLLOW). In a sticky folder others may write to, a hard link is refused alike: a
// file with a second name, or of another owner, may be another file of the user's under
// the report's name.
FileDescriptor OpenReportFile(const std::string& name) {
  constexpr int kFlags = O_WRONLY | O_APPEND | O_CREAT;
  struct stat link;
  const bool own_link =
      lstat(name.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && link.st_uid == geteuid();
  FileDescriptor file = OpenForWriting(name, own_link ? kFlags : kFlags | O_NOFOLLOW);
  struct stat folder;
  struct stat info;
  if (stat(FolderOf(name).c_str(), &folder) != 0 || fstat(file.get(), &info) != 0)
    throw RunError(kDeviceIoError);
  const bool shared = (folder.st_mode & S_IWOTH) != 0 && (folder.st_mode & S_ISVTX) != 0;
  if (shared && info.st_nlink > 1)
    throw FileError(kPermissionDenied, "in a shared folder, it has another name (a hard link)");
  if (shared && info.st_uid != geteuid())
    throw FileError(kPermissionDenied, "in a shared folder, it belongs to another user");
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
    if (errno != EWOULDBLOCK || ++tries == kTries)
      throw FileError(kPermissionDenied, "another program holds it locked");
    nanosleep(&kPause, nullptr);
  }
}

// Takes back a failed append's bytes. When even that fails there is nothing left to try:
// the append's own error is what the caller hears of.
void TruncateBack(int fd, off_t size) {
  if (ftruncate(fd, size) != 0) return;
}

FileError TooLarge() { return FileError(kOutOfStringSpace, "it is larger than 16 MB"); }

// The size of an open file.
off_t SizeOf(int fd) {
  struct stat info;
  if (fstat(fd, &info) != 0) throw RunError(kDeviceIoError);
  return info.st_size;
}

}  // namespace

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) close(fd_);
}

bool FileDescriptor::Close() {
  int fd = std::exchange(fd_, -1);
  return close(fd) == 0;
}

TextReader TextReader::OfFileBytes(std::string bytes) {
  TextReader reader;
  reader.bytes_ = std::move(bytes);
  return reader;
}

bool TextReader::Fill() {
  if (file_.get() < 0 || file_ended_) return false;
  // Only the line being cut is kept of the bytes already read.
  bytes_.erase(0, at_);
  at_ = 0;
  const size_t kept = bytes_.size();
  bytes_.resize(kept + kPieceSize);
  ssize_t got;
  do {
    got = read(file_.get(), bytes_.data() + kept, kPieceSize);
  } while (got < 0 && errno == EINTR);
  bytes_.resize(kept + static_cast<size_t>(std::max<ssize_t>(got, 0)));
  if (got < 0) {
    const int error = errno;
    throw FileError(ReadErrorCode(error),
                    std::string("it cannot be read: ") + std::strerror(error));
  }
  file_read_ += static_cast<size_t>(got);
  // A file that grew past the limit since it was opened is refused as a larger one is.
  if (file_read_ > kMaxTextFileSize) throw TooLarge();
  file_ended_ = got == 0;
  return !file_ended_;
}

bool TextReader::AtEndOfFile() {
  if (next_ < lines_.size()) return false;
  for (;;) {
    const size_t left = bytes_.size() - at_;
    // A byte order mark alone is a UTF-8 file of no lines.
    const bool mark_alone_so_far = first_line_ && !cp437_ && left == kUtf8Bom.size() &&
                                   bytes_.compare(at_, left, kUtf8Bom) == 0;
    if (left > 0 && !mark_alone_so_far) return false;
    if (!Fill()) return true;
  }
}

std::string TextReader::ReadLine() {
  if (next_ < lines_.size()) {
    ++lines_read_;
    if (lines_[next_].size() > kMaxLineLength) {
      ++next_;
      throw LineTooLong(lines_read_);
    }
    return std::move(lines_[next_++]);
  }
  if (AtEndOfFile()) throw RunError(kInputPastEnd);
  ++lines_read_;
  // Only the file's own LF and CR LF end its lines, so each line is cut from the bytes
  // before it is decoded: a character whose code is 10 or 13 (the glyphs of those codes)
  // is text like any other.
  size_t end = bytes_.find('\n', at_);
  bool too_long = false;
  while (end == std::string::npos) {
    // A line longer than any taken is not held while its end is looked for: what came of
    // it goes as the next piece comes (the one byte more is a CR LF's CR).
    if (bytes_.size() - at_ > kMaxLineLength + 1) {
      too_long = true;
      at_ = bytes_.size();
    }
    const size_t searched = bytes_.size() - at_;
    if (!Fill()) break;
    end = bytes_.find('\n', at_ + searched);
  }
  if (end == std::string::npos) end = bytes_.size();
  size_t cut = end;
  if (cut > at_ && bytes_[cut - 1] == '\r' && end < bytes_.size()) --cut;
  if (too_long || cut - at_ > kMaxLineLength) {
    at_ = std::min(end + 1, bytes_.size());
    first_line_ = false;
    throw LineTooLong(lines_read_);
  }
  std::string line = Decoded(std::string_view(bytes_).substr(at_, cut - at_));
  at_ = std::min(end + 1, bytes_.size());
  return line;
}

std::string TextReader::Decoded(std::string_view line) {
  const bool first = std::exchange(first_line_, false);
  // ASCII reads the same either way, so it decides nothing.
  if (cp437_ || AsciiPrefixLength(line) == line.size()) return std::string(line);
  if (!IsValidUtf8(line)) {
    cp437_ = true;
    misread_ = decoded_;
    return std::string(line);
  }
  decoded_ = true;
  if (first && line.substr(0, kUtf8Bom.size()) == kUtf8Bom) line.remove_prefix(kUtf8Bom.size());
  return Utf8ToCp437(line);
}

bool TextReader::StartOverIfMisread() {
  if (!misread_) return false;
  misread_ = decoded_ = false;
  first_line_ = true;
  at_ = 0;
  lines_read_ = 0;
  if (file_.get() >= 0) {
    if (lseek(file_.get(), 0, SEEK_SET) != 0) throw RunError(kDeviceIoError);
    bytes_.clear();
    file_read_ = 0;
    file_ended_ = false;
  }
  return true;
}

std::vector<std::string> DecodeTextFile(std::string_view bytes) {
  TextReader reader = TextReader::OfFileBytes(std::string(bytes));
  std::vector<std::string> lines;
  do {
    lines.clear();
    while (!reader.AtEndOfFile()) lines.push_back(reader.ReadLine());
  } while (reader.StartOverIfMisread());
  return lines;
}

std::string FileErrorReason(const RunError& error) {
  const auto* file = dynamic_cast<const FileError*>(&error);
  return file == nullptr ? std::string() : file->reason;
}

TextReader ReadTextFile(const std::string& path, FileTrust trust) {
  TextReader reader;
  reader.file_ = OpenForReading(MatchFileName(path), trust);
  if (SizeOf(reader.file_.get()) > static_cast<off_t>(kMaxTextFileSize)) throw TooLarge();
  // The first piece now, so a file that cannot be read fails as it is opened.
  reader.Fill();
  return reader;
}

std::string LineTooLongText() {
  return "the line is longer than " + std::to_string(kMaxLineLength) + " bytes";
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
  FileDescriptor file = OpenReportFile(MatchFileName(path));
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
