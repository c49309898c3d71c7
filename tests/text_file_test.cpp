#include "console/text_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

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
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeTextFile(c.bytes), c.lines) << testing::PrintToString(c.bytes);
  }
}

class TextFileDirTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/varko_text_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { ASSERT_EQ(system(("rm -rf " + dir_).c_str()), 0); }

  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ + "/" + name, std::ios::binary) << bytes;
  }
  std::string Contents(const std::string& name) {
    std::ifstream in(dir_ + "/" + name, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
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
  static int AppendError(const std::string& path) {
    try {
      AppendTextLines(path, {"x"});
    } catch (const RunError& e) {
      return e.code;
    }
    return 0;
  }

  std::string dir_;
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

TEST_F(TextFileDirTest, AppendsUtf8LinesWithCrLf) {
  AppendTextLines(dir_ + "/VARKO.OUT", {"Length", "1 \xE6m = 1E-06 m", ""});
  EXPECT_EQ(Contents("VARKO.OUT"), "Length\r\n1 µm = 1E-06 m\r\n\r\n");
  AppendTextLines(dir_ + "/varko.out", {"\xF8"
                                        "C"});
  EXPECT_EQ(Contents("VARKO.OUT"), "Length\r\n1 µm = 1E-06 m\r\n\r\n°C\r\n");
}

TEST_F(TextFileDirTest, AppendFailures) {
  ASSERT_EQ(mkdir((dir_ + "/sub").c_str(), 0755), 0);
  EXPECT_EQ(AppendError(dir_ + "/nodir/VARKO.OUT"), kPathNotFound);
  EXPECT_EQ(AppendError(dir_ + "/sub"), kPathAccessError);
  EXPECT_EQ(AppendError("/dev/full"), kDiskFull);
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

}  // namespace
}  // namespace varko
