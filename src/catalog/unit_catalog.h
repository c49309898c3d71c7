// The catalog of categories: a name table and a factor table of 47 rows (0 unused) by 24
// columns. Column 0 holds the category's name (17 characters) and its item count;
// columns 1..23 the items' names and factors. Rows 1..4 are built in, 5..46 come from
// the unit file.
#pragma once

#include <array>
#include <string>

namespace varko {

constexpr int kCategoryRows = 47;
constexpr int kItemColumns = 24;
constexpr int kFirstFileCategory = 5;
constexpr int kLastCategoryRow = 46;
constexpr int kMaxItems = 23;
constexpr int kCategoryNameWidth = 17;

struct UnitCatalog {
  std::array<std::array<std::string, kItemColumns>, kCategoryRows> names;
  std::array<std::array<double, kItemColumns>, kCategoryRows> factors{};

  const std::string& CategoryName(int category) const { return names[category][0]; }
  int ItemCount(int category) const { return static_cast<int>(factors[category][0]); }
};

}  // namespace varko
