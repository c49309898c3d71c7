// The unit file loader, two ways on each input.
// - On the bytes as a file: it either fills rows 5..46 of the catalog within their
//   limits, one category per header and one item per unit line, each item the name and
//   factor its line gives, or raises a load error. A load error is never "file not found"
//   (53): that message belongs to a missing file, not to a bad one.
// - The check of the same lines refuses the file exactly when the loader does.
// - On a catalog made from the bytes: written out as a unit file (UTF-8, CR LF, with
//   comments, blank lines and indents between its lines, as a user edits one), it reads
//   back to the same names, factors and reciprocal units, nothing dropped, nothing changed.
#include "catalog/unit_loader.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/unit_check.h"
#include "console/cp437.h"
#include "console/run_error.h"
#include "console/text_file.h"
#include "fuzz_check.h"
#include "input/number_text.h"

namespace varko {
namespace {

// The loader starts the file's categories wherever the catalog says: here where three
// built-in rows leave them.
constexpr int kFirstFileCategory = 5;
const char kBuiltInName[] = "built in";
// Marks the rows the loader must leave alone and the units it must not keep; no unit line
// gives it.
const char kUntouchedName[] = "untouched";
constexpr double kUntouchedFactor = std::numeric_limits<double>::quiet_NaN();

// The catalog as start-up leaves it, every row holding a unit the loader may not keep.
std::unique_ptr<UnitCatalog> StartingCatalog() {
  auto catalog = std::make_unique<UnitCatalog>();
  catalog->first_file_category = kFirstFileCategory;
  catalog->last_category = kFirstFileCategory - 1;
  for (int row = 1; row < static_cast<int>(catalog->categories.size()); ++row) {
    Category& category = catalog->categories[row];
    if (row < kFirstFileCategory) category.name = kBuiltInName;
    category.units = {Unit{kUntouchedName, kUntouchedFactor}};
  }
  return catalog;
}

std::string_view Trimmed(std::string_view line) {
  const size_t first = line.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : line.substr(first);
}

// What the lines call for by the file's format: the unit lines (trimmed) of each category
// read, or no header in the first column at all.
struct Expected {
  bool has_header = false;
  std::vector<int> counts;
  std::vector<std::vector<std::string>> units;
};

Expected ExpectedCatalog(const std::vector<std::string>& lines) {
  Expected expected;
  size_t at = 0;
  while (at < lines.size() && (lines[at].empty() || lines[at][0] != '*')) ++at;
  if (at == lines.size()) return expected;
  expected.has_header = true;
  // A header starts a category only when a line follows it.
  for (++at; at < lines.size() && expected.counts.size() < size_t{kMaxFileCategories};) {
    int units = 0;
    std::vector<std::string> kept;
    while (at < lines.size()) {
      const std::string_view trimmed = Trimmed(lines[at++]);
      if (!trimmed.empty() && trimmed[0] == '*') break;
      if (trimmed.empty() || trimmed[0] == ';') continue;
      if (++units <= kMaxItems) kept.emplace_back(trimmed);
    }
    expected.counts.push_back(std::min(units, kMaxItems));
    expected.units.push_back(std::move(kept));
  }
  return expected;
}

bool Untouched(const Category& category) {
  return category.units.size() == 1 && category.units[0].name == kUntouchedName &&
         std::isnan(category.units[0].factor);
}

void CheckCatalog(const UnitCatalog& catalog, int last, const Expected& expected,
                  const std::vector<int>& progress) {
  Require(expected.has_header, "a file without a header in column 1 does not load");
  Require(last >= kFirstFileCategory - 1 && last < kFirstFileCategory + kMaxFileCategories,
          "LastCategory is 4..1004");
  Require(last == kFirstFileCategory - 1 + static_cast<int>(expected.counts.size()),
          "one category per header that a line follows");
  Require(static_cast<int>(progress.size()) == last - kFirstFileCategory + 1,
          "progress once per category");
  for (size_t i = 0; i < progress.size(); ++i) {
    Require(progress[i] == kFirstFileCategory + static_cast<int>(i), "progress in row order");
  }
  Require(catalog.last_category == last, "the catalog holds its last row in use");
  Require(catalog.categories.size() == std::max<size_t>(kGridCells + 1, last + 1),
          "the catalog holds the grid's first page and its rows in use");
  for (int row = 1; row < static_cast<int>(catalog.categories.size()); ++row) {
    const Category& category = catalog.categories[row];
    const std::string& name = category.name;
    if (row < kFirstFileCategory) {
      Require(name == kBuiltInName && Untouched(category), "built-in rows stay as they are");
      continue;
    }
    if (row > last) {
      Require(name == std::string(kCategoryNameWidth, ' ') && category.units.empty(),
              "rows after LastCategory are blank");
      continue;
    }
    Require(name.size() == kCategoryNameWidth || name == std::string(kCategoryNameWidth - 1, ' '),
            "a category name has 17 characters, 16 blanks when the header names none");
    const int count = expected.counts[row - kFirstFileCategory];
    Require(catalog.UnitCount(row) == count, "one item per unit line, and no other");
    for (int item = 1; item <= count; ++item) {
      const Unit& unit = catalog.UnitOf(row, item);
      const std::string& line = expected.units[row - kFirstFileCategory][item - 1];
      Require(unit.name == line.substr(line.find(' ')),
              "an item's name is its line from the space");
      Require(std::isfinite(unit.factor), "a factor is finite");
      const bool reciprocal = line[0] == '/';
      Require(unit.reciprocal == reciprocal, "a unit is reciprocal when its line starts with /");
      Require(unit.factor == ReadNumber(line.substr(reciprocal)),
              "an item's factor is the number its line starts with, after a /");
    }
  }
}

// A text of code page 437 codes 1..255 (0 is written as a blank, so it would not read back).
std::string Codes(FuzzedDataProvider& in, size_t max_length) {
  std::string text = in.ConsumeRandomLengthString(max_length);
  for (char& ch : text) {
    if (ch == '\0') ch = '?';
  }
  return text;
}

// A catalog as the loader stores it, and the lines of a unit file that holds it.
struct WrittenCatalog {
  std::unique_ptr<UnitCatalog> catalog = StartingCatalog();
  int last = kFirstFileCategory - 1;
  std::vector<std::string> lines;
};

// Lines a user puts between others: comments, blank lines, lines of spaces.
void Filler(FuzzedDataProvider& in, std::vector<std::string>& lines) {
  for (int n = in.ConsumeIntegralInRange(0, 2); n > 0; --n) {
    switch (in.ConsumeIntegralInRange(0, 2)) {
      case 0:
        lines.push_back(std::string(in.ConsumeIntegralInRange(0, 3), ' ') + ";" + Codes(in, 20));
        break;
      case 1:
        lines.push_back("");
        break;
      default:
        lines.push_back(std::string(in.ConsumeIntegralInRange(1, 5), ' '));
    }
  }
}

// A factor in one of the forms a user writes: shortest digits, exponent letter E, e, D
// or d. Any finite double but a subnormal one (which reads as 0).
std::pair<double, std::string> Factor(FuzzedDataProvider& in) {
  double factor = in.ConsumeBool() ? in.ConsumeIntegralInRange(-100000, 100000)
                                   : in.ConsumeFloatingPoint<double>();
  if (!std::isnormal(factor)) factor = 0;
  char digits[64];
  std::string text(digits, std::to_chars(digits, digits + sizeof digits, factor).ptr);
  const size_t e = text.find('e');
  if (e != std::string::npos) text[e] = "EeDd"[in.ConsumeIntegralInRange(0, 3)];
  return {factor, text};
}

// A unit's name as stored: from its line's first space on. Its first character after that
// space must not go on with the number (a digit, a point, an exponent letter, or a blank
// of the number reader's, which it skips).
std::string UnitName(FuzzedDataProvider& in) {
  std::string rest = Codes(in, 30);
  if (!rest.empty() &&
      std::string_view(" \t\n\r0123456789.EeDd").find(rest[0]) != std::string::npos) {
    rest[0] = 'u';
  }
  return " " + rest;
}

// A category's name as stored: 17 characters from the header's fourth on, or 16 blanks
// when the header names none.
std::string CategoryNameOf(FuzzedDataProvider& in) {
  std::string name = Codes(in, kCategoryNameWidth);
  if (name.empty()) return std::string(kCategoryNameWidth - 1, ' ');
  if (name[0] == ' ') name[0] = 'c';
  name.resize(kCategoryNameWidth, ' ');
  return name;
}

WrittenCatalog MakeCatalog(FuzzedDataProvider& in) {
  WrittenCatalog written;
  UnitCatalog& catalog = *written.catalog;
  auto& lines = written.lines;
  // Free text before the first header: anything but a "*" in column 1.
  for (int n = in.ConsumeIntegralInRange(0, 2); n > 0; --n) {
    std::string text = Codes(in, 30);
    if (!text.empty() && text[0] == '*') text[0] = '+';
    lines.push_back(text);
  }
  const int categories = in.ConsumeIntegralInRange<int>(0, kMaxFileCategories);
  // The loader's rows: the file's categories from the first, blank rows after them.
  catalog.categories.resize(kFirstFileCategory);
  for (int row = kFirstFileCategory; row < kFirstFileCategory + categories; ++row) {
    Category& category = catalog.categories.emplace_back(Category{CategoryNameOf(in), {}});
    // Characters 2 and 3 of a header are its marker, whatever they are.
    std::string marker = in.ConsumeBool() ? "  " : Codes(in, 2);
    marker.resize(2, '*');
    lines.push_back("*" + marker + category.name);
    const int units = in.ConsumeIntegralInRange(0, kMaxItems);
    for (int item = 1; item <= units; ++item) {
      Filler(in, lines);
      const auto [factor, text] = Factor(in);
      const bool reciprocal = in.ConsumeBool();
      category.units.push_back(Unit{UnitName(in), factor, reciprocal});
      lines.push_back(std::string(in.ConsumeIntegralInRange(0, 3), ' ') + (reciprocal ? "/" : "") +
                      text + category.units.back().name);
    }
    Filler(in, lines);
    written.last = row;
  }
  catalog.categories.resize(std::max<size_t>(catalog.categories.size(), kGridCells + 1));
  // The header that ends the last category.
  lines.push_back("*");
  return written;
}

void CheckReadBack(const WrittenCatalog& written) {
  std::string bytes;
  for (const std::string& line : written.lines) bytes += Cp437ToUtf8(line) + "\r\n";
  TextReader file = TextReader::OfFileBytes(bytes);
  std::unique_ptr<UnitCatalog> read = StartingCatalog();
  try {
    LoadUnitCatalog(file, *read, [](int) {});
  } catch (const RunError&) {
    Require(false, "a written catalog reads back without an error");
  }
  Require(read->last_category == written.last &&
              read->categories.size() == written.catalog->categories.size(),
          "a written catalog reads back with all its categories");
  for (int row = 1; row < static_cast<int>(read->categories.size()); ++row) {
    const Category& wanted = written.catalog->categories[row];
    const Category& got = read->categories[row];
    Require(got.name == wanted.name, "a written catalog reads back to the same names");
    Require(got.units.size() == wanted.units.size(),
            "a written catalog reads back to the same counts");
    for (size_t i = 0; i < got.units.size(); ++i) {
      Require(got.units[i].name == wanted.units[i].name,
              "a written catalog reads back to the same names");
      const double got_factor = got.units[i].factor;
      const double wanted_factor = wanted.units[i].factor;
      Require(got_factor == wanted_factor || (std::isnan(got_factor) && std::isnan(wanted_factor)),
              "a written catalog reads back to the same factors");
      Require(got.units[i].reciprocal == wanted.units[i].reciprocal,
              "a written catalog reads back to the same reciprocal units");
    }
  }
}

}  // namespace
}  // namespace varko

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varko;
  FuzzedDataProvider provider(data, size);
  CheckReadBack(MakeCatalog(provider));

  const std::vector<std::string> lines = DecodeTextFile(BytesOf(data, size));
  const Expected expected = ExpectedCatalog(lines);
  std::unique_ptr<UnitCatalog> catalog = StartingCatalog();
  std::vector<int> progress;
  TextReader file(lines);
  TextReader checked(lines);
  const bool check_refuses =
      FirstRefusal(CheckUnitFile(checked, catalog->FileCategoryRoom())) != nullptr;
  int last = 0;
  try {
    LoadUnitCatalog(file, *catalog, [&](int row) { progress.push_back(row); });
    last = catalog->last_category;
  } catch (const RunError& error) {
    Require(error.code != kFileNotFound, "a bad file is never reported as missing");
    Require(expected.has_header || error.code == kInputPastEnd,
            "a file without a header reads past its end");
    Require(check_refuses, "the check names a line of every file the loader refuses");
    return 0;
  }
  Require(!check_refuses, "the check refuses no file the loader takes");
  CheckCatalog(*catalog, last, expected, progress);
  return 0;
}
