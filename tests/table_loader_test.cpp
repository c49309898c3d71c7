/*
 * Checks how LoadTableFile turns the lines of a table file into catalog entries: labels, row
 * bodies joined into one string, and row counts as text. Most tests pass literal lines through
 * Load, which gathers the catalog, its last entry and the progress calls, and compare these with
 * padded text from Label and Row. The rest pin the limits on tables, rows and line length, the
 * choice between UTF-8 and code page 437, and the errors that refuse a file.
 */
#include "tables/table_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/run_error.h"
#include "error_code.h"

namespace varko {
namespace {

using Lines = std::vector<std::string>;

// The name must fit the label width: a longer one would wrap the unsigned subtraction to a huge
// count and make the string constructor throw.
std::string Label(const std::string& name) {
  return name + std::string(kEntryLabelWidth - name.size(), ' ');
}

// Has the same limit as Label, which is why longer rows are cut with substr instead of being
// passed here whole.
std::string Row(const std::string& text) {
  return text + std::string(kTableRowWidth - text.size(), ' ');
}

struct Loaded {
  TableCatalog catalog;
  int last = 0;
  std::vector<int> progress_entries;
};

// The catalog passed in stands for what was loaded before, so a test can see which old entries
// survive. An error from the loader passes straight through, and no Loaded comes back.
Loaded Load(const Lines& lines, TableCatalog catalog = {}) {
  Loaded loaded;
  loaded.catalog = std::move(catalog);
  TextReader file(lines);
  LoadTableFile(file, loaded.catalog, [&](int entry) { loaded.progress_entries.push_back(entry); });
  loaded.last = loaded.catalog.last_entry;
  return loaded;
}

// When no table was loaded, last is 4, below the first file entry 5, and the list is empty.
std::vector<std::string> RowCounts(const Loaded& loaded) {
  std::vector<std::string> counts;
  for (int entry = kFirstFileEntry; entry <= loaded.last; ++entry) {
    counts.push_back(loaded.catalog.entries[entry].row_count);
  }
  return counts;
}

int LoadErrorOf(const Lines& lines) {
  return ErrorCodeOf([&] { Load(lines); });
}

TEST(TableLoaderTest, ReadsTablesWithLabelsBodiesAndCounts) {
  const std::string long_row(60, 'x');
  // The lines before the first header are notes and make no entry. In the first table the ";" line
  // and both blank lines are skipped, which leaves two rows, the second cut to the row width.
  Loaded loaded =
      Load({"My tables", "  row-like notes", "*  Length", "; a note", "1 m = 100 cm", "", "   ",
            long_row, "***Mass", "\tkg", "  * inside", " ; kept", "\xB3 g \xC4"});
  const auto& e = loaded.catalog.entries;
  ASSERT_EQ(loaded.last, 6);
  EXPECT_EQ(loaded.progress_entries, (std::vector<int>{5, 6}));
  EXPECT_EQ(e[5].label, Label("Length"));
  EXPECT_EQ(e[5].body, Row("1 m = 100 cm") + long_row.substr(0, kTableRowWidth));
  EXPECT_EQ(e[5].row_count, " 2");
  // Tabs, indented "*" and ";" lines and code page 437 bytes are plain row text.
  EXPECT_EQ(e[6].label, Label("Mass"));
  EXPECT_EQ(e[6].body, Row("\tkg") + Row("  * inside") + Row(" ; kept") + Row("\xB3 g \xC4"));
  EXPECT_EQ(e[6].row_count, " 4");
}

TEST(TableLoaderTest, BlanksOldLabelsAndKeepsBuiltInEntries) {
  TableCatalog before;
  before.entries[2].label = Label("Color Code Table");
  // Entry 9 lies beyond the single table loaded below, so its label must become blanks and its
  // body and count empty, while entry 2, before the file's entries, is kept.
  before.entries[9] = {Label("Stale"), Row("old"), " 1"};
  Loaded loaded = Load({"*  One", "row"}, before);
  EXPECT_EQ(loaded.last, 5);
  EXPECT_EQ(loaded.catalog.entries[2].label, Label("Color Code Table"));
  EXPECT_EQ(loaded.catalog.entries[9].label, std::string(kEntryLabelWidth, ' '));
  EXPECT_EQ(loaded.catalog.entries[9].body, "");
  EXPECT_EQ(loaded.catalog.entries[9].row_count, "");
}

TEST(TableLoaderTest, HeaderNames) {
  struct Case {
    const char* header;
    std::string label;
  };
  // The name is taken from the 4th character on, whatever the first three are. A header too short
  // to have one gives a label one blank narrower than the full width.
  const Case cases[] = {
      {"*  Length", Label("Length")},
      {"***Length", Label("Length")},
      {"*", std::string(kEntryLabelWidth - 1, ' ')},
      {"*ab", std::string(kEntryLabelWidth - 1, ' ')},
      {"   *  A", Label("*  A")},  // indented first header: the name starts at the 4th character
      {"*  A name longer than the menu column", "A name longer than the "},
  };
  for (const Case& test : cases) {
    Loaded loaded = Load({test.header, "row"});
    ASSERT_EQ(loaded.last, 5) << test.header;
    EXPECT_EQ(loaded.catalog.entries[5].label, test.label) << test.header;
  }
}

TEST(TableLoaderTest, EndOfFileCases) {
  struct Case {
    const char* what;
    Lines lines;
    std::vector<std::string> counts;
    std::string first_body;
  };
  // A header on the last line opens no entry, so "*  B" leaves only A, and a lone header leaves
  // last at 4. A header followed by another one does make an entry, with a count of " 0" and an
  // empty body.
  const Case cases[] = {
      {"ends with a data row", {"*  A", "r1", "r2"}, {" 2"}, Row("r1") + Row("r2")},
      {"ends with a blank line", {"*  A", "r1", ""}, {" 1"}, Row("r1")},
      {"ends with a comment", {"*  A", "r1", "; last"}, {" 1"}, Row("r1")},
      {"ends with a header", {"*  A", "r1", "*  B"}, {" 1"}, Row("r1")},
      {"header after header", {"*  A", "*  B", "r1"}, {" 0", " 1"}, ""},
      {"only header is the last line", {"notes", "*  A"}, {}, ""},
  };
  for (const Case& test : cases) {
    Loaded loaded = Load(test.lines);
    EXPECT_EQ(RowCounts(loaded), test.counts) << test.what;
    EXPECT_EQ(loaded.last, 4 + static_cast<int>(test.counts.size())) << test.what;
    EXPECT_EQ(loaded.catalog.entries[5].body, test.first_body) << test.what;
  }
}

// Numbered rows let a test tell by its text which row ended up last.
Lines TableOfRows(int rows) {
  Lines lines = {"*  Big"};
  for (int i = 1; i <= rows; ++i) lines.push_back("row " + std::to_string(i));
  return lines;
}

TEST(TableLoaderTest, TwentiethTableAndAllAfterItAreIgnored) {
  Lines lines;
  for (int i = 1; i <= 20; ++i) {
    lines.push_back("*  T" + std::to_string(i));
    lines.push_back("r");
  }
  // Were the file read on, this oversized table would fail the load.
  for (const std::string& line : TableOfRows(596)) lines.push_back(line);
  Loaded loaded = Load(lines);
  // File entries start at 5, so 19 tables fill entries 5 to 23 and the 20th header ends the
  // reading.
  EXPECT_EQ(loaded.last, kLastEntryRow);
  EXPECT_EQ(loaded.progress_entries.size(), 19u);
  EXPECT_EQ(loaded.catalog.entries[23].label, Label("T19"));
  EXPECT_EQ(loaded.catalog.entries[23].row_count, " 1");
}

// What follows the header after the 19th table is left unread: its bytes do not decide
// whether the file is UTF-8. A line that is not UTF-8 among those read makes every line
// code page 437 bytes.
TEST(TableLoaderTest, DecidesUtf8OverTheLinesItReads) {
  // Each table gets one row, a UTF-8 degree sign and a C. The literals are split because a C right
  // after the hex escape would be read as one more hex digit.
  std::string tables;
  for (int i = 1; i <= 19; ++i)
    tables += "*  T" + std::to_string(i) +
              "\n\xC2\xB0"
              "C\n";
  struct Case {
    std::string bytes;
    std::string first_row;
  };
  // In the first case the stray byte follows the 20th header and is not read, so the degree sign
  // is decoded to its code page 437 byte F8. In the second it is a row of the 19th table, so even
  // the first table keeps its raw bytes C2 B0.
  const Case cases[] = {
      {tables + "*  T20\n\xF8"
                "F\n",
       Row("\xF8"
           "C")},
      {tables + "\xF8"
                "F\n*  T20\n",
       Row("\xC2\xB0"
           "C")},
  };
  for (const Case& c : cases) {
    TableCatalog catalog;
    TextReader file = TextReader::OfFileBytes(c.bytes);
    LoadTableFile(file, catalog, [](int) {});
    EXPECT_EQ(catalog.last_entry, kLastEntryRow);
    EXPECT_EQ(catalog.entries[5].body.substr(0, kTableRowWidth), c.first_row);
  }
}

TEST(TableLoaderTest, BodyHoldsAtMost595Rows) {
  Loaded loaded = Load(TableOfRows(595));
  EXPECT_EQ(loaded.catalog.entries[5].row_count, " 595");
  EXPECT_EQ(loaded.catalog.entries[5].body.size(), 595u * kTableRowWidth);
  // Row 595 starts after 594 full rows; taking the rest of the body also shows that nothing
  // follows it.
  EXPECT_EQ(loaded.catalog.entries[5].body.substr(594 * kTableRowWidth), Row("row 595"));
  EXPECT_EQ(LoadErrorOf(TableOfRows(596)), kOutOfStringSpace);
}

// A row is cut to the page's width, but a line longer than any the reader takes refuses
// the file, at its number.
TEST(TableLoaderTest, LineTooLongRefusesTheFile) {
  const std::string longest(kMaxLineLength, 'x');
  Loaded loaded = Load({"*  A", longest, "*"});
  EXPECT_EQ(loaded.catalog.entries[5].body, Row(longest.substr(0, kTableRowWidth)));
  try {
    Load({"*  A", "row", longest + "x", "*"});
    ADD_FAILURE() << "a line too long was taken";
  } catch (const LineTooLong& error) {
    // Lines are counted from 1 with the header included, so the long one is the third.
    EXPECT_EQ(error.line, 3);
    EXPECT_EQ(error.code, kStringTooLong);
  }
}

TEST(TableLoaderTest, FileWithoutHeaderReadsPastItsEnd) {
  // A ";" line is a comment even with a "*" in it, so neither file has a header and the search
  // runs off the end. A header on the last line, by contrast, loads without an error.
  const Lines cases[] = {{}, {"notes", "; *  A", "data"}};
  for (const Lines& lines : cases) EXPECT_EQ(LoadErrorOf(lines), kInputPastEnd);
}

}  // namespace
}  // namespace varko
