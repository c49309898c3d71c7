// The unit file loader on any file: it either fills rows 5..46 of the catalog within their
// limits, one category per header and one item per unit line as the file's lines say, or
// raises a load error. A load error is never "file not found" (53): that message belongs
// to a missing file, not to a bad one.
#include "catalog/unit_loader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/run_error.h"
#include "console/text_file.h"
#include "fuzz_check.h"

namespace varko {
namespace {

constexpr size_t kMaxFileCategories = kLastCategoryRow - kFirstFileCategory + 1;
constexpr int kBuiltInFactor = 4;
const char kBuiltInName[] = "built in";
// Marks the item slots the loader must leave alone; no unit line gives either.
const char kUntouchedName[] = "untouched";
constexpr double kUntouchedFactor = std::numeric_limits<double>::quiet_NaN();

// The catalog as start-up leaves it, with every slot the loader may not write marked.
std::unique_ptr<UnitCatalog> StartingCatalog() {
  auto catalog = std::make_unique<UnitCatalog>();
  for (int row = 1; row < kCategoryRows; ++row) {
    const bool built_in = row < kFirstFileCategory;
    catalog->names[row][0] = built_in ? kBuiltInName : std::string(kCategoryNameWidth, ' ');
    catalog->factors[row][0] = built_in ? kBuiltInFactor : 0;
    for (int column = 1; column < kItemColumns; ++column) {
      catalog->names[row][column] = kUntouchedName;
      catalog->factors[row][column] = kUntouchedFactor;
    }
  }
  return catalog;
}

std::string_view Trimmed(std::string_view line) {
  const size_t first = line.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : line.substr(first);
}

// What the lines call for by the file's format: the item count of each category read, or
// no header in the first column at all.
struct Expected {
  bool has_header = false;
  std::vector<int> counts;
};

Expected ExpectedCatalog(const std::vector<std::string>& lines) {
  Expected expected;
  size_t at = 0;
  while (at < lines.size() && (lines[at].empty() || lines[at][0] != '*')) ++at;
  if (at == lines.size()) return expected;
  expected.has_header = true;
  // A header starts a category only when a line follows it.
  for (++at; at < lines.size() && expected.counts.size() < kMaxFileCategories;) {
    int units = 0;
    while (at < lines.size()) {
      const std::string_view trimmed = Trimmed(lines[at++]);
      if (!trimmed.empty() && trimmed[0] == '*') break;
      if (!trimmed.empty() && trimmed[0] != ';') ++units;
    }
    expected.counts.push_back(std::min(units, kMaxItems));
  }
  return expected;
}

bool Untouched(const UnitCatalog& catalog, int row, int column) {
  return catalog.names[row][column] == kUntouchedName && std::isnan(catalog.factors[row][column]);
}

void CheckCatalog(const UnitCatalog& catalog, int last, const Expected& expected,
                  const std::vector<int>& progress) {
  Require(expected.has_header, "a file without a header in column 1 does not load");
  Require(last >= kFirstFileCategory - 1 && last <= kLastCategoryRow, "LastCategory is 4..46");
  Require(last == kFirstFileCategory - 1 + static_cast<int>(expected.counts.size()),
          "one category per header that a line follows");
  Require(static_cast<int>(progress.size()) == last - kFirstFileCategory + 1,
          "progress once per category");
  for (size_t i = 0; i < progress.size(); ++i) {
    Require(progress[i] == kFirstFileCategory + static_cast<int>(i), "progress in row order");
  }
  for (int row = 1; row < kCategoryRows; ++row) {
    const std::string& name = catalog.CategoryName(row);
    const double count = catalog.factors[row][0];
    if (row < kFirstFileCategory) {
      Require(name == kBuiltInName && count == kBuiltInFactor, "built-in rows stay as they are");
    } else if (row > last) {
      Require(name == std::string(kCategoryNameWidth, ' ') && count == 0,
              "rows after LastCategory stay empty");
    } else {
      Require(name.size() == kCategoryNameWidth || name == std::string(kCategoryNameWidth - 1, ' '),
              "a category name has 17 characters, 16 blanks when the header names none");
      Require(count == expected.counts[row - kFirstFileCategory], "one item per unit line");
    }
    const int items = row >= kFirstFileCategory && row <= last ? static_cast<int>(count) : 0;
    for (int column = 1; column < kItemColumns; ++column) {
      if (column > items) {
        Require(Untouched(catalog, row, column), "no slot past the item count is written");
        continue;
      }
      const std::string& item = catalog.names[row][column];
      Require(!item.empty() && item[0] == ' ', "an item name starts at its line's first space");
      Require(std::isfinite(catalog.factors[row][column]), "a factor is finite");
    }
  }
}

}  // namespace
}  // namespace varko

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varko;
  const std::vector<std::string> lines = DecodeTextFile(BytesOf(data, size));
  const Expected expected = ExpectedCatalog(lines);
  std::unique_ptr<UnitCatalog> catalog = StartingCatalog();
  std::vector<int> progress;
  TextReader file(lines);
  int last = 0;
  try {
    last = LoadUnitCatalog(file, *catalog, [&](int row) { progress.push_back(row); });
  } catch (const RunError& error) {
    Require(error.code != kFileNotFound, "a bad file is never reported as missing");
    Require(expected.has_header || error.code == kInputPastEnd,
            "a file without a header reads past its end");
    return 0;
  }
  CheckCatalog(*catalog, last, expected, progress);
  return 0;
}
