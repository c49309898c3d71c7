#include "catalog/unit_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/kinds.h"
#include "catalog/unit_loader.h"
#include "console/run_error.h"

namespace varko {
namespace {

using Lines = std::vector<std::string>;

// The catalog as the program starts it, its built-in rows named.
UnitCatalog StartingCatalog() {
  UnitCatalog catalog;
  Kinds().NameRows(catalog);
  return catalog;
}

UnitFileCheck Check(const Lines& lines) {
  TextReader file(lines);
  return CheckUnitFile(file, StartingCatalog().FileCategoryRoom());
}

// A RunError alone counts as a refusal; another exception would escape and fail the test. The
// catalog is built anew for each call because the loader writes into it.
bool LoaderRefuses(const Lines& lines) {
  TextReader file(lines);
  UnitCatalog catalog = StartingCatalog();
  try {
    LoadUnitCatalog(file, catalog, [](int) {});
  } catch (const RunError&) {
    return true;
  }
  return false;
}

// One byte longer than a line may be: the walk names it and reads on.
const std::string kLongLine(kMaxLineLength + 1, ';');

// A category of n units, named C<tag>.
Lines CategoryOf(int n, const std::string& tag) {
  // The result is n + 1 lines without a closing header, so categories can be appended one after
  // another, each header ending the category before it.
  Lines lines = {"*  C" + tag};
  for (int i = 1; i <= n; ++i) lines.push_back(std::to_string(i) + " u" + std::to_string(i));
  return lines;
}

TEST(UnitCheckTest, EachKindOfProblemAtItsLine) {
  struct Case {
    const char* what;
    Lines lines;
    int line;
    std::string message;
    bool refused;
  };
  const Case cases[] = {
      {"empty file", {}, 1, "no category: a header begins with \"*\" in column 1", true},
      {"indented first header",
       {"note", "  *  Length", "1 m"},
       2,
       "the first header must begin in column 1",
       true},
      {"unit without a space",
       {"*  A", "1 a", "2b", "3 c"},
       3,
       "a unit line needs a space before its name",
       true},
      {"factor beyond a double",
       {"*  A", "1D999 huge", ""},
       2,
       "the factor is beyond the range of a number",
       true},
      {"factor read in part",
       {"*  A", "1.5x b"},
       2,
       "the factor \"1.5x\" does not read in full: it reads as 1.5",
       false},
      {"factor running on past the space",
       {"*  A", "1 000 grouped"},
       2,
       "the factor reads as 1000, on past the space after \"1\", where the name begins",
       false},
      {"factor 0",
       {"*  A", "1 a", "0 z"},
       3,
       "the factor is 0: the unit cannot be converted",
       false},
      {"no number",
       {"*  A", "metre 1"},
       2,
       "not a unit: the line does not begin with a number (a comment begins with \";\")",
       false},
      {"named header on the last line",
       {"*  A", "1 a", "*  B"},
       3,
       "a header on the last line starts no category",
       false},
      {"line too long in a category",
       {"*  A", "1 a", kLongLine, "2 b", "*"},
       3,
       "the line is longer than 1048576 bytes",
       true},
      {"line too long before the first header",
       {"notes", kLongLine, "*  A", "1 a", "*"},
       2,
       "the line is longer than 1048576 bytes",
       true},
      {"line too long right after a header",
       {"*  A", kLongLine},
       2,
       "the line is longer than 1048576 bytes",
       true},
      {"one symbol for two units",
       {"*  A", "1 a (one)", "2 b", "3 a (three)", "*"},
       4,
       "the unit symbol \"a\" is also that of line 2: a command line cannot tell them apart",
       false},
      {"a category given twice, case aside",
       {"*  Length", "1 m", "*  Mass", "1 kg", "*  length", "1 ft", "*"},
       5,
       "the category \"length\" is given twice (first at line 1)",
       false},
      {"names alike in the 17 characters the grid shows",
       {"*  Cooking measures US", "1 cup", "*  COOKING MEASURES UK", "1 cup", "*"},
       3,
       "the category \"COOKING MEASURES UK\" is given twice (first at line 1)",
       false},
  };
  for (const Case& test : cases) {
    const UnitFileCheck check = Check(test.lines);
    ASSERT_EQ(check.problems.size(), 1u) << test.what;
    EXPECT_EQ(check.problems[0].line, test.line) << test.what;
    EXPECT_EQ(check.problems[0].message, test.message) << test.what;
    EXPECT_EQ(check.problems[0].refused, test.refused) << test.what;
    // A problem that refuses the file is one the loader refuses it for, and only then.
    EXPECT_EQ(LoaderRefuses(test.lines), test.refused) << test.what;
  }
}

TEST(UnitCheckTest, GoodFormsAreNoProblems) {
  const Lines lines = {"Free text, 1.5x and all", "*  Length", "; note", "", "1 m (metre)",
                       "  3.28 ft (foot)", "1.602176634E-19 eV", "&H10 hex", "-2 minus",
                       "/235.2 mpg (reciprocal)", "*  Mass/Weight", "1 kg", "2.2D0 lb",
                       // Symbols differ only in case, long names shared: each is named.
                       "1000 Mg (megagram)", "0.001 mg (megagram)", "*"};
  const UnitFileCheck check = Check(lines);
  EXPECT_TRUE(check.problems.empty());
  EXPECT_EQ(check.header_lines, (std::vector<int>{2, 11}));
  EXPECT_EQ(check.units, 10);
  EXPECT_FALSE(LoaderRefuses(lines));
}

// A file of its first category's Lines and `more` categories of one unit after it, ended.
Lines WithCategoriesAfter(Lines lines, int more) {
  for (int i = 2; i <= more + 1; ++i) {
    const Lines next = CategoryOf(1, std::to_string(i));
    lines.insert(lines.end(), next.begin(), next.end());
  }
  lines.push_back("*");
  return lines;
}

// Categories past the grid's first page and units past the panel's rows are read like
// any others.
TEST(UnitCheckTest, CategoriesAndUnitsPastAScreenfulAreNoProblem) {
  const Lines lines = WithCategoriesAfter(CategoryOf(40, "1"), 48);
  const UnitFileCheck check = Check(lines);
  EXPECT_TRUE(check.problems.empty());
  EXPECT_EQ(check.header_lines.size(), 49u);
  EXPECT_EQ(check.units, 40 + 48);
  EXPECT_FALSE(LoaderRefuses(lines));
}

TEST(UnitCheckTest, EveryLineBeyondTheLimitsIsNamed) {
  Lines lines = WithCategoriesAfter(CategoryOf(kMaxItems + 2, "1"), kMaxFileCategories);
  // Past the last category read nothing is read, so this refuses nothing.
  lines.insert(lines.end() - 1, "nospace");
  const UnitFileCheck check = Check(lines);
  ASSERT_EQ(check.problems.size(), 3u);
  EXPECT_EQ(check.problems[0].line, kMaxItems + 2);
  EXPECT_EQ(check.problems[0].message,
            "unit 1001 of C1: a category holds at most 1000 units, so it is not read");
  EXPECT_EQ(check.problems[1].line, kMaxItems + 3);
  // Each category after the first takes two lines.
  EXPECT_EQ(check.problems[2].line, kMaxItems + 4 + 2 * (kMaxFileCategories - 1));
  EXPECT_EQ(check.problems[2].message,
            "category 1001: a file holds at most 1000 categories, so it is not read");
  EXPECT_EQ(check.header_lines.size(), static_cast<size_t>(kMaxFileCategories));
  EXPECT_EQ(check.units, kMaxItems + kMaxFileCategories - 1);
  EXPECT_EQ(FirstRefusal(check), nullptr);
  EXPECT_FALSE(LoaderRefuses(lines));
}

// Past what the loader reads (the last category's 23rd unit, the header after the last
// category) a line too long is named but refuses nothing.
TEST(UnitCheckTest, LineTooLongPastWhatIsReadRefusesNothing) {
  const int room = StartingCatalog().FileCategoryRoom();
  struct Case {
    const char* what;
    int units_of_last;  // units of the last category that is read
    bool header_after;  // a further category's header follows it
    bool refused;
  };
  const Case cases[] = {
      {"after the last category's last unit", kMaxItems, false, false},
      {"after the one before", kMaxItems - 1, false, true},
      {"after the header past the last category", 1, true, false},
  };
  for (const Case& c : cases) {
    Lines lines;
    for (int i = 1; i < room; ++i) {
      const Lines more = CategoryOf(1, std::to_string(i));
      lines.insert(lines.end(), more.begin(), more.end());
    }
    const Lines last = CategoryOf(c.units_of_last, "last");
    lines.insert(lines.end(), last.begin(), last.end());
    if (c.header_after) lines.push_back("*  More");
    lines.push_back(kLongLine);
    lines.push_back("*");
    const UnitFileCheck check = Check(lines);
    ASSERT_FALSE(check.problems.empty()) << c.what;
    const UnitProblem& problem = check.problems.back();
    EXPECT_EQ(problem.line, static_cast<int>(lines.size()) - 1) << c.what;
    EXPECT_EQ(problem.message, "the line is longer than 1048576 bytes") << c.what;
    EXPECT_EQ(problem.refused, c.refused) << c.what;
    EXPECT_EQ(LoaderRefuses(lines), c.refused) << c.what;
  }
}

TEST(UnitCheckTest, ListsEveryProblemPastTheFirstRefusal) {
  const UnitFileCheck check = Check({"*  A", "1a", "2.5q b", "3c", "*"});
  ASSERT_EQ(check.problems.size(), 3u);
  EXPECT_EQ(check.problems[1].line, 3);
  ASSERT_NE(FirstRefusal(check), nullptr);
  EXPECT_EQ(FirstRefusal(check)->line, 2);
}

}  // namespace
}  // namespace varko
