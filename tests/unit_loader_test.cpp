#include "catalog/unit_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/kinds.h"
#include "console/run_error.h"
#include "error_code.h"

namespace varko {
namespace {

using Lines = std::vector<std::string>;

// The name must not be longer than kCategoryNameWidth: the subtraction is unsigned and would wrap
// to a huge length. The width counts bytes, so a two-byte UTF-8 character takes two places.
std::string Padded(const std::string& name) {
  return name + std::string(kCategoryNameWidth - name.size(), ' ');
}

struct Loaded {
  UnitCatalog catalog;
  int last = 0;
  std::vector<int> progress_rows;
};

Loaded Load(const Lines& lines) {
  Loaded loaded;
  // Must come before the load, because the file's categories go into the rows after the built-in
  // ones.
  Kinds().NameRows(loaded.catalog);
  TextReader file(lines);
  LoadUnitCatalog(file, loaded.catalog, [&](int row) { loaded.progress_rows.push_back(row); });
  loaded.last = loaded.catalog.last_category;
  return loaded;
}

std::vector<int> Counts(const Loaded& loaded) {
  std::vector<int> counts;
  // When the file yields no category, last stays one below the first file row, so the loop does
  // not run and the list is empty.
  for (int row = loaded.catalog.first_file_category; row <= loaded.last; ++row) {
    counts.push_back(loaded.catalog.UnitCount(row));
  }
  return counts;
}

int LoadErrorOf(const Lines& lines) {
  return ErrorCodeOf([&] { Load(lines); });
}

TEST(UnitLoaderTest, ReadsTheTenLineExample) {
  Loaded loaded = Load({"Varko units, my own", "*  Length", "; lengths in metres", "1 m (metre)",
                        "100 cm (centimetre)", "  3.28 ft (foot)", "*  Mass/Weight",
                        "1 kg (kilogram)", "2.2 lb (pound)", "*"});
  const UnitCatalog& c = loaded.catalog;
  const int first = c.first_file_category;
  EXPECT_EQ(loaded.last, first + 1);
  EXPECT_EQ(loaded.progress_rows, (std::vector<int>{first, first + 1}));
  EXPECT_EQ(c.CategoryName(first), Padded("Length"));
  EXPECT_EQ(c.CategoryName(first + 1), Padded("Mass/Weight"));
  EXPECT_EQ(Counts(loaded), (std::vector<int>{3, 2}));
  EXPECT_EQ(c.UnitOf(first, 1).name, " m (metre)");
  EXPECT_EQ(c.UnitOf(first, 2).name, " cm (centimetre)");
  EXPECT_EQ(c.UnitOf(first, 3).name, " ft (foot)");
  EXPECT_DOUBLE_EQ(c.UnitOf(first, 2).factor, 100.0);
  EXPECT_DOUBLE_EQ(c.UnitOf(first, 3).factor, 3.28);
  EXPECT_EQ(c.UnitOf(first + 1, 2).name, " lb (pound)");
  EXPECT_DOUBLE_EQ(c.UnitOf(first + 1, 2).factor, 2.2);
  // The closing header is not stored as a unit after the last one.
  EXPECT_EQ(c.UnitCount(first + 1), 2);
}

TEST(UnitLoaderTest, CountsAndCategoriesOfSmallFiles) {
  struct Case {
    const char* what;
    Lines lines;
    std::vector<int> counts;
  };
  const Case cases[] = {
      {"last line is a unit", {"*  A", "1 a", "2 b"}, {2}},
      {"blank and comment at the end", {"*  A", "1 a", "", "; end"}, {1}},
      {"header on the last line starts nothing", {"*  A", "1 a", "*  B"}, {1}},
      {"header without a space ends a category", {"*  A", "1 a", "***B", "1 b", "2 c"}, {1, 2}},
      {"header without a space starts the file", {"***B", "1 b"}, {1}},
      {"later header indented", {"*  A", "1 a", "   *  B", "  2 b"}, {1, 1}},
      {"header after header", {"*  A", "*  B", "1 b"}, {0, 1}},
      {"free text before the first header", {"1 x", "  *  no", "; c", "*  A", "1 a"}, {1}},
      {"only header is the last line", {"title", "*  A"}, {}},
  };
  for (const Case& test : cases) {
    Loaded loaded = Load(test.lines);
    EXPECT_EQ(Counts(loaded), test.counts) << test.what;
    EXPECT_EQ(loaded.last,
              loaded.catalog.first_file_category - 1 + static_cast<int>(test.counts.size()))
        << test.what;
  }
}

TEST(UnitLoaderTest, NamesAndFactors) {
  Loaded loaded = Load({"***B", "  12 b  x ", "*  ", "&H10 hex", "   *     A very long category",
                        "1 000 grouped", "*\tTab", "5 e"});
  const UnitCatalog& c = loaded.catalog;
  const int first = c.first_file_category;
  ASSERT_EQ(loaded.last, first + 3);
  EXPECT_EQ(c.CategoryName(first), Padded("B"));
  EXPECT_EQ(c.UnitOf(first, 1).name, " b  x ");
  EXPECT_DOUBLE_EQ(c.UnitOf(first, 1).factor, 12.0);
  EXPECT_EQ(c.CategoryName(first + 1), std::string(16, ' '));  // a header without a name
  EXPECT_DOUBLE_EQ(c.UnitOf(first + 1, 1).factor, 16.0);
  EXPECT_EQ(c.CategoryName(first + 2), "A very long categ");
  EXPECT_DOUBLE_EQ(c.UnitOf(first + 2, 1).factor, 1000.0);
  EXPECT_EQ(c.UnitOf(first + 2, 1).name, " 000 grouped");
  // Characters 2 and 3 are skipped whatever they are.
  EXPECT_EQ(c.CategoryName(first + 3), Padded("ab"));
  EXPECT_EQ(c.UnitOf(first + 3, 1).name, " e");  // the file's last line
}

// A "/" before the factor makes a reciprocal unit; every other line reads as before.
TEST(UnitLoaderTest, ReciprocalUnits) {
  struct Case {
    const char* line;
    double factor;
    bool reciprocal;
    const char* name;
  };
  const Case cases[] = {
      {"/235.2 mpg (US)", 235.2, true, " mpg (US)"},
      {"  /100 km/L (km per L)", 100, true, " km/L (km per L)"},
      {"/2.5E2 x", 250, true, " x"},
      {"/ 7 spaced", 7, true, " 7 spaced"},
      {"/x y", 0, true, " y"},
      {"0.01 L/km (per km)", 0.01, false, " L/km (per km)"},
      {"1/100 one", 1, false, " one"},
      {"-/5 no", 0, false, " no"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Loaded loaded = Load({"*  Fuel", c.line, "*"});
    const int first = loaded.catalog.first_file_category;
    ASSERT_EQ(loaded.catalog.UnitCount(first), 1);
    const Unit& unit = loaded.catalog.UnitOf(first, 1);
    EXPECT_EQ(unit.factor, c.factor);
    EXPECT_EQ(unit.reciprocal, c.reciprocal);
    EXPECT_EQ(unit.name, c.name);
  }
}

// A category keeps every unit up to the most it holds, the panel's 23 rows no limit;
// the units past the most are read and dropped.
TEST(UnitLoaderTest, UnitsPastTheMostACategoryHoldsAreDropped) {
  for (const int count : {24, 40, kMaxItems, kMaxItems + 1}) {
    Lines lines = {"*  Many"};
    for (int i = 1; i <= count; ++i) lines.push_back(std::to_string(i) + " u" + std::to_string(i));
    lines.push_back("*  Next");
    lines.push_back("7 n");
    Loaded loaded = Load(lines);
    const int first = loaded.catalog.first_file_category;
    const int kept = std::min(count, kMaxItems);
    EXPECT_EQ(Counts(loaded), (std::vector<int>{kept, 1})) << count;
    EXPECT_EQ(loaded.catalog.UnitOf(first, kept).name, " u" + std::to_string(kept)) << count;
    EXPECT_DOUBLE_EQ(loaded.catalog.UnitOf(first, kept).factor, kept) << count;
    EXPECT_EQ(loaded.catalog.UnitOf(first + 1, 1).name, " n") << count;
  }
}

// Every category is read, past the grid's first page too, up to the most a file gives;
// the rest of the file is not read.
TEST(UnitLoaderTest, CategoriesPastTheMostAFileGivesAreNotRead) {
  for (const int count : {42, 43, 49, kMaxFileCategories, kMaxFileCategories + 1}) {
    Lines lines;
    for (int i = 1; i <= count; ++i) {
      lines.push_back("*  C" + std::to_string(i));
      // Invalid if a category past the most were read.
      lines.push_back(i <= kMaxFileCategories ? "1 u" : "nospace");
    }
    lines.push_back("*");
    Loaded loaded = Load(lines);
    const int kept = std::min(count, kMaxFileCategories);
    const int last = loaded.catalog.first_file_category + kept - 1;
    EXPECT_EQ(loaded.last, last) << count;
    ASSERT_EQ(loaded.progress_rows.size(), static_cast<size_t>(kept)) << count;
    EXPECT_EQ(loaded.progress_rows.front(), loaded.catalog.first_file_category) << count;
    EXPECT_EQ(loaded.progress_rows.back(), last) << count;
    EXPECT_EQ(loaded.catalog.CategoryName(last), Padded("C" + std::to_string(kept))) << count;
    EXPECT_EQ(loaded.catalog.UnitCount(last), 1) << count;
  }
}

// The file is read as far as the loader keeps anything: what follows the header that ends
// the last category it takes, or that category's last unit, is left unread for a caller to
// read on, and its bytes do not decide whether the file is UTF-8.
TEST(UnitLoaderTest, ReadsNoFurtherThanWhatItKeeps) {
  const std::string micro = "1 \xC2\xB5m (micrometre)\n";  // UTF-8
  const std::string tail = "\xE6 1 \xF8 nospace\n";        // code page 437 bytes
  std::string categories;
  for (int i = 1; i <= kMaxFileCategories; ++i)
    categories += "*  C" + std::to_string(i) + "\n" + micro;
  std::string full_last = categories;
  for (int i = 2; i <= kMaxItems; ++i) full_last += std::to_string(i) + " u\n";
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"the header after the last category", categories + "*  C1001\n" + tail},
      {"the last unit of the last category", full_last + tail + "*  C1001\n"},
  };
  for (const Case& c : cases) {
    UnitCatalog catalog;
    Kinds().NameRows(catalog);
    TextReader file = TextReader::OfFileBytes(c.bytes);
    LoadUnitCatalog(file, catalog, [](int) {});
    const int last = catalog.first_file_category + kMaxFileCategories - 1;
    EXPECT_EQ(catalog.last_category, last) << c.what;
    EXPECT_EQ(catalog.UnitOf(catalog.first_file_category, 1).name, " \xE6m (micrometre)") << c.what;
    EXPECT_EQ(catalog.UnitOf(last, 1).name, " \xE6m (micrometre)") << c.what;
    EXPECT_EQ(file.ReadLine(), "\xE6 1 \xF8 nospace") << c.what;
  }
}

// A line that is not UTF-8 among those read makes every line code page 437 bytes, the
// lines before it too, as when the file is no more than that.
TEST(UnitLoaderTest, ALineNotUtf8MakesTheWholeFileBytes) {
  UnitCatalog catalog;
  // E6 opens a three-byte sequence in UTF-8 and "m" cannot continue it, so the third line decides
  // for the whole file. The µ in the first two lines then stays as its two bytes.
  TextReader file = TextReader::OfFileBytes("*  \xC2\xB5 units\n1 \xC2\xB5m\n2 \xE6m\n*\n");
  LoadUnitCatalog(file, catalog, [](int) {});
  const int row = catalog.first_file_category;
  EXPECT_EQ(catalog.last_category, row);
  EXPECT_EQ(catalog.CategoryName(row), Padded("\xC2\xB5 units"));
  EXPECT_EQ(catalog.UnitOf(row, 1).name, " \xC2\xB5m");
  EXPECT_EQ(catalog.UnitOf(row, 2).name, " \xE6m");
}

// The file's categories start where the catalog's built-in rows end, whatever their
// number, and the rows before are left as they are.
TEST(UnitLoaderTest, StartsAfterTheBuiltInRows) {
  for (const int first : {2, 5, 9}) {
    UnitCatalog catalog;
    // Sets up by hand what the loader builds on: the last built-in row, the first row for the file
    // and a last category just before it, meaning that no file category is loaded yet.
    catalog.categories[first - 1].name = Padded("Built in");
    catalog.first_file_category = first;
    catalog.last_category = first - 1;
    std::vector<int> rows;
    TextReader file(Lines{"*  Length", "1 m", "*  Mass", "1 kg", "*"});
    LoadUnitCatalog(file, catalog, [&](int row) { rows.push_back(row); });
    EXPECT_EQ(rows, (std::vector<int>{first, first + 1})) << first;
    EXPECT_EQ(catalog.last_category, first + 1) << first;
    EXPECT_EQ(catalog.CategoryName(first - 1), Padded("Built in")) << first;
    EXPECT_EQ(catalog.CategoryName(first), Padded("Length")) << first;
    EXPECT_EQ(catalog.UnitOf(first + 1, 1).name, " kg") << first;
  }
}

TEST(UnitLoaderTest, MalformedFilesRaiseTheirError) {
  struct Case {
    const char* what;
    Lines lines;
    int code;
  };
  // An indented first header is not taken as one, so the search for a header runs off the end of
  // the file and gives the same error as an empty file. A unit line without a space raises its
  // error on the last line too.
  const Case cases[] = {
      {"empty file", {}, kInputPastEnd},
      {"no header", {"Units", "1 m", "; *  comment"}, kInputPastEnd},
      {"indented first header", {" *  Length", "1 m", "2 cm"}, kInputPastEnd},
      {"unit line without a space", {"*  A", "1m", "2 b"}, kIllegalFunctionCall},
      {"last line a unit without a space", {"*  A", "1 a", "2b"}, kIllegalFunctionCall},
      {"factor beyond the double range", {"*  A", "1D999 huge", ""}, kOverflow},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(LoadErrorOf(test.lines), test.code) << test.what;
  }
}

}  // namespace
}  // namespace varko
