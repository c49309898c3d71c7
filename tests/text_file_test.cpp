#include "console/text_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "temp_dir.h"

namespace varko {
namespace {

using Lines = std::vector<std::string>;

TEST(TextFileTest, DecodesLinesAndCharacters) {
  struct Case {
    std::string bytes;
    Lines lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"\n", {""}},
      {"\r\n\r\n", {"", ""}},
      {"a\rb\n", {"a\rb"}},  // a lone CR ends no line
      {"x\r", {"x\r"}},
      {"\xEF\xBB\xBFLength\r\n", {"Length"}},  // byte order mark skipped
      {"\xC2\xB5m\n\xC2\xB0"
       "C\n",
       {"\xE6m",
        "\xF8"
        "C"}},                        // UTF-8 to code page 437
      {"5 \xE2\x82\xAC\n", {"5 ?"}},  // no code for the euro sign
      // The glyphs of codes 10 and 13 are text, not line ends.
      {"a \xE2\x97\x99 b\n", {"a \x0A b"}},
      {"note \xE2\x99\xAA\nnext", {"note \x0D", "next"}},
      {"\xE6m\r\n\xF8"
       "C",
       {"\xE6m",
        "\xF8"
        "C"}},                                     // not UTF-8: byte for byte
      {"\xEF\xBB\xBF\xE6", {"\xEF\xBB\xBF\xE6"}},  // a BOM on a non-UTF-8 file stays
      {"A\x1B[2J\x07", {"A\x1B[2J\x07"}},          // control bytes are kept as text
      {"\xEF\xBB\xBF", {}},                        // a byte order mark alone: no line
      // A line that is not UTF-8 makes the lines before it bytes too.
      {"\xC2\xB5m\n\xE6m\n", {"\xC2\xB5m", "\xE6m"}},
      {"\xEF\xBB\xBF"
       "a\n\xE6",
       {"\xEF\xBB\xBF"
        "a",
        "\xE6"}},
      {"a\n\xE6\n\xC2\xB5", {"a", "\xE6", "\xC2\xB5"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeTextFile(c.bytes), c.lines) << ::testing::PrintToString(c.bytes);
  }
}

class TextFileDirTest : public ::testing::Test {
 protected:
  void TearDown() override { ASSERT_TRUE(temp_.Remove()); }
  void Write(const std::string& name, const std::string& bytes) { temp_.Write(name, bytes); }
  std::string Contents(const std::string& name) { return temp_.Read(name); }
  static Lines ReadAll(TextReader reader) {
    Lines lines;
    while (!reader.AtEndOfFile()) lines.push_back(reader.ReadLine());
    return lines;
  }
  static int ReadError(const std::string& path) {
    try {
      ReadTextFile(path);
    } catch (const RunError& e) {
      return e.code;
    }
    return 0;
  }
  // The refusal of reading the file, in words; empty when it reads.
  static std::string ReadRefusal(const std::string& path, FileTrust trust) {
    try {
      ReadTextFile(path, trust);
    } catch (const RunError& e) {
      const std::string reason = FileErrorReason(e);
      return reason.empty() ? "code " + std::to_string(e.code) : reason;
    }
    return {};
  }
  static int AppendError(const std::string& path) {
    try {
      AppendTextLines(path, {"x"});
    } catch (const RunError& e) {
      return e.code;
    }
    return 0;
  }
  // Runs the call in a child process: its result, or kBlocked when it has not ended
  // within a few seconds (it waits on the file), so a test that would hang fails.
  static constexpr int kBlocked = -1;
  static int InChild(const std::function<int()>& call) {
    pid_t pid = fork();
    if (pid == 0) _exit(call());
    int status = 0;
    for (int waited = 0; waitpid(pid, &status, WNOHANG) == 0; ++waited) {
      if (waited == 500) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return kBlocked;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  testing::TempDir temp_;
  const std::string dir_ = temp_.path();
};

TEST_F(TextFileDirTest, ReadsByNameWithoutRegardToCase) {
  Write("varko.unt", "*** Length\r\nm 1\r\n");
  EXPECT_EQ(ReadAll(ReadTextFile(dir_ + "/VARKO.UNT")), (Lines{"*** Length", "m 1"}));
  EXPECT_EQ(ReadAll(ReadTextFile(dir_ + "/varko.unt")), (Lines{"*** Length", "m 1"}));
  // A file named exactly as asked wins over one that differs in case.
  Write("VARKO.UNT", "exact\n");
  EXPECT_EQ(ReadAll(ReadTextFile(dir_ + "/VARKO.UNT")), Lines{"exact"});
  // Only the file name part ignores case.
  EXPECT_EQ(ReadError(dir_ + "/../" + "VARKO_TEXT_NONE/varko.unt"), kFileNotFound);
}

// A file is read in pieces: lines longer than a piece, and CR LF cut between two, are
// read as from the whole file.
TEST_F(TextFileDirTest, ReadsLinesAcrossPieces) {
  std::string bytes;
  for (int i = 0; i < 40; ++i) {
    bytes += std::string(static_cast<size_t>(i) * 9973 % 150000, 'a') + "\xC2\xB5" +
             (i % 3 == 0 ? "\n" : "\r\n");
  }
  Write("VARKO.UNT", bytes);
  EXPECT_EQ(ReadAll(ReadTextFile(dir_ + "/VARKO.UNT")), DecodeTextFile(bytes));
}

// A line longer than kMaxLineLength is refused at its number, read to its end without
// being held, and the reader goes on after it; the longest line is taken, with its CR LF.
TEST_F(TextFileDirTest, LineTooLongIsRefusedAndPassed) {
  const std::string longest(kMaxLineLength, 'a');
  Write("VARKO.TBL", "first\r\n" + longest + "\r\n" + longest + "b\r\nafter\n" +
                         std::string(3 * kMaxLineLength, 'c'));
  TextReader reader = ReadTextFile(dir_ + "/VARKO.TBL");
  EXPECT_EQ(reader.ReadLine(), "first");
  EXPECT_EQ(reader.ReadLine(), longest);
  // The number of the line refused, 0 when the next line was read.
  const auto refused_at = [&reader] {
    try {
      reader.ReadLine();
    } catch (const LineTooLong& error) {
      return error.line;
    }
    return 0;
  };
  EXPECT_EQ(refused_at(), 3);
  EXPECT_EQ(reader.ReadLine(), "after");
  EXPECT_EQ(refused_at(), 5);  // the last, without a line end
  EXPECT_TRUE(reader.AtEndOfFile());
}

// Only what is read decides whether the file is UTF-8: a reader that stops early decodes
// what it read as the file cut there, and one that reads on gets the rest.
TEST_F(TextFileDirTest, ReadsNoFurtherThanAsked) {
  Write("VARKO.UNT", "*  Length\n1 \xC2\xB5m\n" + std::string(1 << 20, '\xE6') + "\nlast");
  TextReader reader = ReadTextFile(dir_ + "/VARKO.UNT");
  EXPECT_EQ(reader.ReadLine(), "*  Length");
  EXPECT_EQ(reader.ReadLine(), "1 \xE6m");
  EXPECT_FALSE(reader.StartOverIfMisread());
  EXPECT_EQ(reader.ReadLine(), std::string(1 << 20, '\xE6'));
  EXPECT_EQ(reader.ReadLine(), "last");
  EXPECT_TRUE(reader.AtEndOfFile());
  // Read on past a line that is not UTF-8, the reader can start over with every line
  // taken byte for byte.
  ASSERT_TRUE(reader.StartOverIfMisread());
  EXPECT_EQ(reader.ReadLine(), "*  Length");
  EXPECT_EQ(reader.ReadLine(), "1 \xC2\xB5m");
}

// A data file is a regular file of a sane size; anything else is refused at once.
TEST_F(TextFileDirTest, ReadsOnlyRegularFilesOfASaneSize) {
  ASSERT_EQ(mkfifo((dir_ + "/fifo").c_str(), 0644), 0);
  ASSERT_EQ(mkfifo((dir_ + "/written_fifo").c_str(), 0644), 0);
  // Something holds the second FIFO open for writing but writes nothing.
  const int writer = open((dir_ + "/written_fifo").c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(symlink("/dev/zero", (dir_ + "/zero").c_str()), 0);
  for (const char* name : {"largest", "too_large"}) {
    Write(name, "*  A\n");
    ASSERT_EQ(truncate((dir_ + "/" + name).c_str(), kMaxTextFileSize), 0);
  }
  ASSERT_EQ(truncate((dir_ + "/too_large").c_str(), kMaxTextFileSize + 1), 0);
  struct Case {
    std::string path;
    int code;
  };
  const Case cases[] = {
      {dir_ + "/fifo", kBadFileMode},          // opening it waited for a writer
      {dir_ + "/written_fifo", kBadFileMode},  // reading it waited for bytes
      {dir_ + "/zero", kBadFileMode},          // reading it never ended
      {"/dev/null", kBadFileMode},
      {dir_ + "/largest", 0},
      {dir_ + "/too_large", kOutOfStringSpace},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InChild([&] { return ReadError(c.path); }), c.code) << c.path;
  }
  close(writer);
}

TEST_F(TextFileDirTest, ReadFailures) {
  ASSERT_EQ(mkdir((dir_ + "/sub").c_str(), 0755), 0);
  Write("plain", "x");
  struct Case {
    std::string path;
    int code;
  };
  const Case cases[] = {
      {dir_ + "/missing.unt", kFileNotFound},
      {dir_ + "/nodir/varko.unt", kFileNotFound},
      {dir_ + "/plain/varko.unt", kFileNotFound},
      {dir_ + "/sub", kPathAccessError},
      {dir_ + "/SUB", kPathAccessError},
      {"/proc/sys/vm/drop_caches", kPermissionDenied},  // write-only, even for root
      {"/proc/self/mem", kDeviceIoError},               // opens, but reading fails
  };
  for (const Case& c : cases) EXPECT_EQ(ReadError(c.path), c.code) << c.path;
}

// A file refused as a whole says why in words: what stands under its name, or what keeps
// it from being read.
TEST_F(TextFileDirTest, RefusalsSayWhy) {
  ASSERT_EQ(mkdir((dir_ + "/sub").c_str(), 0755), 0);
  ASSERT_EQ(mkfifo((dir_ + "/fifo").c_str(), 0644), 0);
  ASSERT_EQ(symlink((dir_ + "/none").c_str(), (dir_ + "/dangling").c_str()), 0);
  ASSERT_EQ(symlink("/dev/zero", (dir_ + "/zero").c_str()), 0);
  Write("too_large", "*  A\n");
  ASSERT_EQ(truncate((dir_ + "/too_large").c_str(), kMaxTextFileSize + 1), 0);
  const std::pair<std::string, std::string> cases[] = {
      {dir_ + "/dangling", "it is a symbolic link to nothing"},
      {dir_ + "/DANGLING", "it is a symbolic link to nothing"},
      {dir_ + "/sub", "it is a folder, not a regular file"},
      {dir_ + "/fifo", "it is a FIFO, not a regular file"},
      {dir_ + "/zero", "it is a device, not a regular file"},
      {"/dev/tty", "it is a device, not a regular file"},
      {dir_ + "/too_large", "it is larger than 16 MB"},
      {dir_ + "/missing", "code 53"},
  };
  for (const auto& [path, reason] : cases) {
    EXPECT_EQ(InChild([&] { return ReadRefusal(path, FileTrust::kAnyFile) == reason ? 0 : 1; }), 0)
        << path << ": " << ReadRefusal(path, FileTrust::kAnyFile);
  }
}

// What stands under a data file's name is looked at before it is opened: a FIFO is never
// opened, so no one waiting on it is woken or held up (nor a device).
TEST_F(TextFileDirTest, NoFifoIsOpened) {
  ASSERT_EQ(mkfifo((dir_ + "/VARKO.UNT").c_str(), 0644), 0);
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, (dir_ + "/VARKO.UNT").c_str(), IN_OPEN), 0);
  EXPECT_EQ(ReadError(dir_ + "/VARKO.UNT"), kBadFileMode);
  EXPECT_EQ(ReadError(dir_ + "/varko.unt"), kBadFileMode);
  char events[4096];
  EXPECT_LT(read(watch, events, sizeof events), 0) << "the FIFO was opened";
  close(watch);
}

// A file the program finds by itself is read only where no other user could have put it
// or changed it; a file the user names is read wherever it is.
TEST_F(TextFileDirTest, FoundFilesOnlyWhereOthersCannotWrite) {
  struct Case {
    const char* folder;
    mode_t folder_mode;
    mode_t file_mode;
    uid_t owner;  // 0: the user's own
    std::string refusal;
  };
  const std::string open_dir = dir_ + "/open/";
  const std::string group_dir = dir_ + "/group/";
  const Case cases[] = {
      {"private", 0755, 0644, 0, ""},
      {"sticky", 01777, 0644, 0, ""},  // others cannot replace the user's file there
      {"open", 0777, 0644, 0,
       "others may write in its folder " + open_dir + " (chmod go-w " + open_dir + ")"},
      {"group", 0775, 0644, 0,
       "others may write in its folder " + group_dir + " (chmod go-w " + group_dir + ")"},
      {"writable", 0755, 0666, 0,
       "others may write to it (chmod go-w " + dir_ + "/writable/VARKO.UNT)"},
      {"theirs", 0755, 0644, 65534, "it belongs to another user (uid 65534)"},
      {"theirs_sticky", 01777, 0644, 65534, "it belongs to another user (uid 65534)"},
  };
  std::string not_run;
  for (const Case& c : cases) {
    const std::string folder = dir_ + "/" + c.folder;
    const std::string path = folder + "/VARKO.UNT";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    Write(std::string(c.folder) + "/VARKO.UNT", "*  A\n");
    ASSERT_EQ(chmod(path.c_str(), c.file_mode), 0);
    ASSERT_EQ(chmod(folder.c_str(), c.folder_mode), 0);
    if (c.owner != 0 && chown(path.c_str(), c.owner, c.owner) != 0) {
      not_run += std::string(" ") + c.folder;
      continue;
    }
    EXPECT_EQ(ReadRefusal(path, FileTrust::kFoundFile), c.refusal) << c.folder;
    EXPECT_EQ(ReadRefusal(path, FileTrust::kAnyFile), "") << c.folder;
  }
  if (!not_run.empty()) GTEST_SKIP() << "only root can give a file to another user:" << not_run;
}

TEST_F(TextFileDirTest, AppendsUtf8LinesWithCrLf) {
  AppendTextLines(dir_ + "/VARKO.OUT", {"Length", "1 \xE6m = 1E-06 m", ""});
  EXPECT_EQ(Contents("VARKO.OUT"), "Length\r\n1 µm = 1E-06 m\r\n\r\n");
  AppendTextLines(dir_ + "/varko.out", {"\xF8"
                                        "C"});
  EXPECT_EQ(Contents("VARKO.OUT"), "Length\r\n1 µm = 1E-06 m\r\n\r\n°C\r\n");
}

// Codes 1..31 and 127 are written as the glyphs the screen shows, 0 as its blank: an
// arrow stays an arrow, a line-feed glyph does not split its row, and an escape in a
// name cannot retitle or recolour the terminal that shows the file.
TEST_F(TextFileDirTest, AppendsControlCodesAsTheirGlyphs) {
  AppendTextLines(
      dir_ + "/VARKO.OUT",
      {std::string("m\x1As \x0A|\x0D|\t|\x1B]0;title\x07|\x1B[31m|\x7F|") + '\0' + "|"});
  EXPECT_EQ(Contents("VARKO.OUT"), "m→s ◙|♪|○|←]0;title•|←[31m|⌂| |\r\n");
}

TEST_F(TextFileDirTest, AppendFailures) {
  ASSERT_EQ(mkdir((dir_ + "/sub").c_str(), 0755), 0);
  ASSERT_EQ(mkfifo((dir_ + "/fifo").c_str(), 0644), 0);
  ASSERT_EQ(mkfifo((dir_ + "/read_fifo").c_str(), 0644), 0);
  // Something reads the second FIFO, so it can be opened for writing.
  const int reader = open((dir_ + "/read_fifo").c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  // Something holds the report file's lock far longer than one report takes.
  Write("locked", "kept\r\n");
  const int holder = open((dir_ + "/locked").c_str(), O_RDONLY);
  ASSERT_EQ(flock(holder, LOCK_EX), 0);
  struct Case {
    std::string path;
    int code;
  };
  const Case cases[] = {
      {dir_ + "/nodir/VARKO.OUT", kPathNotFound},
      {dir_ + "/sub", kPathAccessError},
      // A report goes to a regular file or nowhere: never waits on a FIFO or a device.
      {dir_ + "/fifo", kDeviceIoError},
      {dir_ + "/read_fifo", kBadFileMode},
      {"/dev/full", kBadFileMode},
      {"/dev/null", kBadFileMode},
      {dir_ + "/locked", kPermissionDenied},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InChild([&] { return AppendError(c.path); }), c.code) << c.path;
  }
  EXPECT_EQ(Contents("locked"), "kept\r\n");
  close(reader);
  close(holder);
}

// In a shared folder another user may plant VARKO.OUT as a link to a file of the user's
// own: only a link the user owns is followed.
TEST_F(TextFileDirTest, FollowsOnlyTheUsersOwnLinks) {
  Write("victim", "kept\r\n");
  Write("mine", "");
  const std::pair<const char*, const char*> planted[] = {{"planted", "victim"},
                                                         {"planted_dangling", "new"}};
  for (const auto& [name, target] : planted) {
    const std::string link = dir_ + "/" + name;
    ASSERT_EQ(symlink((dir_ + "/" + target).c_str(), link.c_str()), 0);
    if (lchown(link.c_str(), 65534, 65534) != 0) {
      GTEST_SKIP() << "only root can give a link to another user";
    }
  }
  ASSERT_EQ(symlink((dir_ + "/mine").c_str(), (dir_ + "/own").c_str()), 0);
  EXPECT_EQ(AppendError(dir_ + "/planted"), kPermissionDenied);
  EXPECT_EQ(AppendError(dir_ + "/planted_dangling"), kPermissionDenied);
  EXPECT_EQ(Contents("victim"), "kept\r\n");
  EXPECT_FALSE(std::ifstream(dir_ + "/new").good());
  EXPECT_EQ(AppendError(dir_ + "/own"), 0);
  EXPECT_EQ(Contents("mine"), "x\r\n");
}

// In a sticky folder others may write to (/tmp), VARKO.OUT may be a hard link another
// user planted to a file of the user's own, or a file of theirs: each is refused, and the
// linked file keeps what it had. In a folder of the user's own a hard link is the user's.
TEST_F(TextFileDirTest, RefusesPlantedHardLinksInSharedFolders) {
  struct Case {
    const char* folder;
    mode_t mode;
    bool linked;
    uid_t owner;  // 0: the user's own
    int code;
  };
  const Case cases[] = {
      {"shared", 01777, false, 0, 0},
      {"shared_linked", 01777, true, 0, kPermissionDenied},
      {"shared_theirs", 01777, false, 65534, kPermissionDenied},
      {"private_linked", 0755, true, 0, 0},
  };
  std::string not_run;
  for (const Case& c : cases) {
    const std::string folder = dir_ + "/" + c.folder;
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    Write(std::string(c.folder) + "/VARKO.OUT", "kept\r\n");
    if (c.linked) {
      ASSERT_EQ(link((folder + "/VARKO.OUT").c_str(), (folder + "/victim").c_str()), 0);
    }
    if (c.owner != 0 && chown((folder + "/VARKO.OUT").c_str(), c.owner, c.owner) != 0) {
      not_run += std::string(" ") + c.folder;
      continue;
    }
    ASSERT_EQ(chmod(folder.c_str(), c.mode), 0);
    EXPECT_EQ(AppendError(folder + "/VARKO.OUT"), c.code) << c.folder;
    EXPECT_EQ(Contents(std::string(c.folder) + "/VARKO.OUT"),
              c.code == 0 ? "kept\r\nx\r\n" : "kept\r\n")
        << c.folder;
  }
  if (!not_run.empty()) GTEST_SKIP() << "only root can give a file to another user:" << not_run;
}

// A file-size limit makes the kernel take only part of the report: the file must go
// back to its old contents, not keep half a report.
TEST_F(TextFileDirTest, FailedAppendLeavesTheFileAsItWas) {
  Write("VARKO.OUT", "old report\r\n");
  rlimit old_limit;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  sighandler_t old_handler = signal(SIGXFSZ, SIG_IGN);
  rlimit limit = old_limit;
  limit.rlim_cur = 40;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  int code = 0;
  try {
    AppendTextLines(dir_ + "/VARKO.OUT", {std::string(100, 'x')});
  } catch (const RunError& e) {
    code = e.code;
  }
  setrlimit(RLIMIT_FSIZE, &old_limit);
  signal(SIGXFSZ, old_handler);
  EXPECT_EQ(code, kDiskFull);
  EXPECT_EQ(Contents("VARKO.OUT"), "old report\r\n");
}

// Two instances append at once, one of them with a file-size limit of its own, so its
// writes fail part-way and then at once. Each report lands whole or not at all, and a
// failed one never takes away a report of the other.
TEST_F(TextFileDirTest, InstancesAppendingAtOnceKeepEachOthersReports) {
  const std::string path = dir_ + "/VARKO.OUT";
  constexpr int kLinesPerReport = 8;
  constexpr int kKeptReports = 300;
  constexpr int kFailingReports = 2000;
  auto report = [](char writer, int number) {
    std::vector<std::string> lines;
    for (int line = 0; line < kLinesPerReport; ++line) {
      lines.push_back(std::string(1, writer) + " " + std::to_string(number) + " " +
                      std::to_string(line) + std::string(40, '.'));
    }
    return lines;
  };
  auto start = [&](char writer, int reports, rlim_t size_limit) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit = {size_limit, size_limit};
    if (size_limit != RLIM_INFINITY && setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
    int failed = 0;
    for (int number = 0; number < reports; ++number) {
      try {
        AppendTextLines(path, report(writer, number));
      } catch (const RunError&) {
        ++failed;
      }
      // A user's reports come a key press apart: a writer that took the lock back at once
      // after every report would leave the other one no moment to take it, and that one
      // gives up after two seconds (the tone), which is not what is tested here.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    _exit(writer == 'K' && failed > 0 ? 1 : 0);
  };
  const pid_t failing = start('F', kFailingReports, 20000);
  const pid_t kept = start('K', kKeptReports, RLIM_INFINITY);
  for (pid_t pid : {failing, kept}) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer " << pid;
  }

  // The file, report by report: each whole, each writer's in order, every kept one there.
  std::istringstream file(Contents("VARKO.OUT"));
  std::map<char, int> count = {{'F', 0}, {'K', 0}};
  std::map<char, int> last = {{'F', -1}, {'K', -1}};
  for (std::string line; std::getline(file, line);) {
    char writer = '?';
    int number = -1;
    std::istringstream(line) >> writer >> number;
    const std::vector<std::string> expected = report(writer, number);
    bool whole = line == expected[0] + "\r";
    for (int i = 1; whole && i < kLinesPerReport; ++i) {
      whole = std::getline(file, line) && line == expected[i] + "\r";
    }
    ASSERT_TRUE(whole && count.count(writer)) << "a report cut or mixed at: " << line;
    EXPECT_GT(number, last[writer]) << "a report twice or out of order";
    last[writer] = number;
    ++count[writer];
  }
  EXPECT_EQ(count['K'], kKeptReports) << "reports of the instance that never failed were lost";
  EXPECT_GT(count['F'], 0);
  EXPECT_LT(count['F'], kFailingReports);
}

}  // namespace
}  // namespace varko
