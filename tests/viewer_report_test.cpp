/*
 * Checks the viewer's table report at two levels: the lines built for one entry, then the bytes
 * that Alt-P appends to VARKO.OUT in a scripted viewer run. Each run queues its keys first, since
 * RunViewer consumes them in order until Esc or the end of the script. The fixture's tables start
 * at entry 5, so four Downs come before Alt-P wherever a report is expected.
 */
#include "tables/viewer_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "key_strings.h"
#include "tables/table_viewer.h"
#include "viewer_fixture.h"

namespace varko {
namespace {

using testing::kAltP;
using testing::kDown;

TEST(TableReportLinesTest, HeadingRowsAndBlankLines) {
  const std::string blank_row(kTableRowWidth, ' ');
  const std::string row = "  lead kept" + std::string(kTableRowWidth - 11, ' ');
  struct Case {
    TableEntry entry;
    std::vector<std::string> lines;
  };
  // Trailing blanks go but leading ones stay, so an all-blank row becomes an empty line; one more
  // empty line closes each table.
  const Case cases[] = {
      {{"Empty                  ", "", " 0"}, {"", "<< Empty >>", "", ""}},
      {{"  Two words            ", row + blank_row, " 2"},
       {"", "<< Two words >>", "", "  lead kept", "", ""}},
      // A count beyond the stored rows writes empty lines for the rest.
      {{"X                      ", row, " 2"}, {"", "<< X >>", "", "  lead kept", "", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(TableReportLines(c.entry), c.lines) << c.entry.label;
}

class ViewerReportTest : public ViewerTest {
 protected:
  void SetUp() override {
    // The base makes the temporary folder current; without it the report would land in the
    // directory the tests run from.
    ViewerTest::SetUp();
    WriteFile("VARKO.TBL", FixtureTables());
  }
};

TEST_F(ViewerReportTest, AltPAppendsTheTableByteForByte) {
  WriteFile("VARKO.OUT", "earlier report\r\n");
  for (int i = 0; i < 4; ++i) console_.Key(kDown);
  console_.Key(kAltP);
  console_.Key(kAltP);
  console_.Key("\x1b");
  RunViewer();
  // The table file's byte B3 is written as UTF-8, E2 94 82.
  const std::string table =
      "\r\n<< Length/Distance >>\r\n\r\n1 m = 100 cm\r\n  * indented row\r\n"
      "\xE2\x94\x82 box\r\n\r\n";
  EXPECT_EQ(ReadFile("VARKO.OUT"), "earlier report\r\n" + table + table);
  EXPECT_TRUE(console_.tones().empty());
}

// The title line says the table was written, or that it was not, until the next key.
TEST_F(ViewerReportTest, TheTitleLineSaysWhetherItWrote) {
  for (const bool writable : {true, false}) {
    SCOPED_TRACE(writable ? "written" : "not written");
    ResetViewer();
    std::filesystem::remove_all(dir_ + "/VARKO.OUT");
    // A directory of that name keeps the report from being opened as a file.
    if (!writable) std::filesystem::create_directory(dir_ + "/VARKO.OUT");
    for (int i = 0; i < 4; ++i) console_.Key(kDown);
    console_.Key(kAltP);
    // With no Esc queued, the script runs out and throws, leaving the title line as Alt-P left it.
    EXPECT_THROW(RunViewer(), ScriptEnd);
    EXPECT_EQ(console_.Text(1, 70, 80), writable ? "- <PRINTED>" : "<NOT SAVED>");
  }
}

TEST_F(ViewerReportTest, BuiltInEntriesWriteNothing) {
  for (int i = 0; i < 4; ++i) {
    console_.Key(kAltP);
    console_.Key(kDown);
  }
  console_.Key("\x1b");
  RunViewer();
  // The fourth Down reaches 5 after the last Alt-P, so only entries 1 to 4 were tried.
  EXPECT_EQ(viewer_.selected_entry, 5);
  EXPECT_FALSE(Exists("VARKO.OUT"));
}

TEST_F(ViewerReportTest, UnwritableReportSoundsTheToneAndTheViewerGoesOn) {
  std::filesystem::create_directory(dir_ + "/VARKO.OUT");
  for (int i = 0; i < 4; ++i) console_.Key(kDown);
  console_.Key(kAltP);
  console_.Key(kDown);
  console_.Key("\x1b");
  EXPECT_NO_THROW(RunViewer());
  ASSERT_EQ(console_.tones().size(), 1u);
  EXPECT_EQ(console_.tones()[0].hertz, 200);
  EXPECT_EQ(console_.tones()[0].ticks, 5);
  EXPECT_EQ(viewer_.selected_entry, 6);
  EXPECT_EQ(console_.Text(3, 26, 38), "1 kg = 1000 g");
  EXPECT_TRUE(std::filesystem::is_directory(dir_ + "/VARKO.OUT"));
}

}  // namespace
}  // namespace varko
