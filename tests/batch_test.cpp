#include "app/batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/printing.h"
#include "console/text_file.h"
#include "shipped_data.h"
#include "test_support.h"

namespace varko {
namespace {

using testing::AppFixture;

struct Batch {
  int status;
  std::string out;
  std::string err;
};

// A batch of lines run on the shipped unit file, as main runs it.
Batch RunLines(const std::vector<std::string>& args, const std::string& lines) {
  AppFixture app;
  std::ifstream shipped(ShippedPath("VARKO.UNT"), std::ios::binary);
  app.WriteUnits(std::string(std::istreambuf_iterator<char>(shipped), {}));
  std::istringstream in(lines);
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunBatch(app.console, ParseCommandLine(args), in, out, err);
  return {status, out.str(), err.str()};
}

// One line out for each line in, a failed one empty, so line N answers line N; its message
// goes to the error output with its number.
TEST(BatchTest, OneLineForEachLine) {
  const Batch batch = RunLines({"-"},
                               "12 ft m\n"
                               "LEN 12 ft m\n"
                               "LEN 12 ft\n"  // no unit to convert to: the first unit
                               "12 ft\n"
                               "1 xyz m\n"
                               "\n"              // asks nothing, and fails not
                               "1\tUS gal\tL\n"  // a unit with a blank
                               "LEN 12x\n"
                               "temp -40 F C\r\n"
                               "Mass 1 Mg\n"
                               "12\n"
                               "3 miles km");  // the last line without its end
  EXPECT_EQ(batch.status, 2);
  EXPECT_EQ(batch.out, "3.6576\n3.6576\n3.6576\n3.6576\n\n\n3.785412\n\n-40\n\n\n4.828032\n");
  EXPECT_EQ(batch.err,
            "varko: line 5: no category has a unit 'xyz'\n"
            "varko: line 8: '12x' is not a value\n"
            "varko: line 10: 'Mg' is no unit of Mass/Weight; mg (milligram) differs in case\n"
            "varko: line 11: '12' needs its unit: a conversion is CATEGORY VALUE [UNIT [UNIT]] "
            "or VALUE UNIT [UNIT]\n");
}

// A line is refused in the words the same conversion gets on the command line, whichever
// way the batch finds it out (a word no category has is told without converting).
TEST(BatchTest, RefusesAsTheOneCallDoes) {
  const std::vector<std::vector<std::string>> conversions = {
      {"1", "xyz", "m"},   {"1", "m", "xyz"},     {"1", "xyz", "zqj"}, {"1", "zqj"},
      {"5", "ft", "kg"},   {"1", "ft", "MM"},     {"1", "Mm"},         {"12", "in"},
      {"1", "pint", "L"},  {"1", "gallons", "L"}, {"1", "nautical"},   {"LEN", "1", "xyz"},
      {"Time", "1", "MS"}, {"1", "MM", "xyz"},
  };
  AppFixture app;
  std::ifstream shipped(ShippedPath("VARKO.UNT"), std::ios::binary);
  app.WriteUnits(std::string(std::istreambuf_iterator<char>(shipped), {}));
  std::string lines;
  for (const std::vector<std::string>& words : conversions) {
    for (const std::string& word : words) lines += word + (&word == &words.back() ? "\n" : "\t");
  }
  std::istringstream in(lines);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunBatch(app.console, ParseCommandLine({"-"}), in, out, err), 2);
  EXPECT_EQ(out.str(), std::string(conversions.size(), '\n'));
  std::string expected;
  for (size_t i = 0; i < conversions.size(); ++i) {
    const Printout alone = RunPrinting(app.console, ParseCommandLine(conversions[i]));
    ASSERT_EQ(alone.status, 2) << alone.output;
    expected += "varko: line " + std::to_string(i + 1) + ": " + alone.error + "\n";
  }
  EXPECT_EQ(err.str(), expected);
}

// A line longer than any taken is refused alone, and the lines after it are answered.
TEST(BatchTest, LineTooLongIsRefusedAlone) {
  const std::string longest = "1 ft m" + std::string(kMaxLineLength - 6, ' ');
  const Batch batch =
      RunLines({"-"}, "12 ft m\n" + longest + "\r\n" + longest + " \r\n3 mi km\n" + longest + "x");
  EXPECT_EQ(batch.status, 2);
  EXPECT_EQ(batch.out, "3.6576\n.3048\n\n4.828032\n\n");
  EXPECT_EQ(batch.err,
            "varko: line 3: the line is longer than 1048576 bytes\n"
            "varko: line 5: the line is longer than 1048576 bytes\n");
}

TEST(BatchTest, RawAndFormat) {
  Batch batch = RunLines({"--raw", "--batch"}, "12 ft mi\nbase 255 dec bin\n");
  EXPECT_EQ(batch.status, 0);
  EXPECT_EQ(batch.out, "0.0022727272727272726\n11111111\n");
  EXPECT_EQ(batch.err, "");
  batch = RunLines({"--format=commas", "-"}, "1 km mm\n");
  EXPECT_EQ(batch.out, "1,000,000\n");
}

// A text buffer that counts its flushes.
class CountedFlushes : public std::stringbuf {
 public:
  int flushes = 0;

 protected:
  int sync() override {
    ++flushes;
    return std::stringbuf::sync();
  }
};

// Messages go out with the answers, when no more input waits, even where the message
// stream is tied to the answers (as the standard error is to the standard output): not a
// flush of the answers at every message. Where both go to one file, each message is whole
// and comes after the answers of the lines before it, past the messages' buffer too.
TEST(BatchTest, MessagesGoOutWithTheAnswers) {
  std::string lines;
  for (int i = 0; i < 400; ++i)
    lines += i % 2 == 0 ? "1 zqxjzqxjzqxj" + std::to_string(i) + " m\n" : "12 ft m\n";
  AppFixture app;
  std::ifstream shipped(ShippedPath("VARKO.UNT"), std::ios::binary);
  app.WriteUnits(std::string(std::istreambuf_iterator<char>(shipped), {}));
  {
    std::istringstream in(lines);
    CountedFlushes answers;
    std::ostream out(&answers);
    std::ostringstream err;
    err.tie(&out);
    EXPECT_EQ(RunBatch(app.console, ParseCommandLine({"-"}), in, out, err), 2);
    EXPECT_LT(answers.flushes, 10);
    const std::string said = err.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 200);
  }
  std::istringstream in(lines);
  std::stringbuf both;
  std::ostream out(&both);
  std::ostream err(&both);
  EXPECT_EQ(RunBatch(app.console, ParseCommandLine({"-"}), in, out, err), 2);
  std::istringstream merged(both.str());
  int answers = 0;
  int messages = 0;
  for (std::string line; std::getline(merged, line);) {
    if (line.rfind("varko: ", 0) != 0) {
      EXPECT_TRUE(line.empty() || line == "3.6576") << line;
      ++answers;
      continue;
    }
    const int number = 2 * messages + 1;
    EXPECT_EQ(line, "varko: line " + std::to_string(number) +
                        ": no category has a unit 'zqxjzqxjzqxj" + std::to_string(number - 1) +
                        "'");
    EXPECT_GE(answers, number - 1) << line;
    ++messages;
  }
  EXPECT_EQ(answers, 400);
  EXPECT_EQ(messages, 200);
}

// A unit file that cannot be read: status 1 and nothing read.
TEST(BatchTest, NoUnitFile) {
  AppFixture app;
  std::istringstream in("12 ft m\n");
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunBatch(app.console, ParseCommandLine({"-"}), in, out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "varko: cannot find the unit file " + app.dir.File("VARKO.UNT") + "\n");
  EXPECT_EQ(in.tellg(), 0);
}

}  // namespace
}  // namespace varko
