// The shipped data files as the program reads them, for the data tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/kinds.h"
#include "catalog/unit_loader.h"
#include "console/cp437.h"
#include "console/text_file.h"
#include "tables/table_loader.h"

namespace varko {

inline std::string ShippedPath(const std::string& name) {
  return std::string(VARKO_SOURCE_DIR) + "/data/" + name;
}

// Every line of a shipped file, decoded to code page 437.
inline std::vector<std::string> ShippedLines(const std::string& name) {
  TextReader file = ReadTextFile(ShippedPath(name));
  std::vector<std::string> lines;
  while (!file.AtEndOfFile()) lines.push_back(file.ReadLine());
  return lines;
}

struct ShippedCatalog {
  UnitCatalog catalog;
  int last = 0;
};

// Read once: every test looks at the same file.
inline const ShippedCatalog& Shipped() {
  static const ShippedCatalog shipped = [] {
    ShippedCatalog loaded;
    Kinds().NameRows(loaded.catalog);
    TextReader file = ReadTextFile(ShippedPath("VARKO.UNT"));
    LoadUnitCatalog(file, loaded.catalog, [](int) {});
    loaded.last = loaded.catalog.last_category;
    return loaded;
  }();
  return shipped;
}

inline std::string WithoutOuterBlanks(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The row of the category with this name (UTF-8), or 0.
inline int CategoryRow(const std::string& name) {
  const std::string wanted = Utf8ToCp437(name);
  for (int row = Shipped().catalog.first_file_category; row <= Shipped().last; ++row) {
    if (WithoutOuterBlanks(Shipped().catalog.CategoryName(row)) == wanted) return row;
  }
  return 0;
}

// The unit whose name begins with this symbol (UTF-8) and " (", or a unit of factor NaN
// (with a failure) when the category has no such unit.
inline const Unit& ShippedUnit(const std::string& category, const std::string& symbol) {
  static const Unit kNone{"", std::nan("")};
  const int row = CategoryRow(category);
  const std::string prefix = Utf8ToCp437(symbol) + " (";
  if (row != 0) {
    const UnitCatalog& catalog = Shipped().catalog;
    for (const Unit& unit : catalog.categories[row].units) {
      if (WithoutOuterBlanks(unit.name).rfind(prefix, 0) == 0) return unit;
    }
  }
  ADD_FAILURE() << "no unit " << symbol << " in " << category;
  return kNone;
}

// The factor of that unit, one of plain units: a reciprocal one has no factor to compare.
inline double FactorOf(const std::string& category, const std::string& symbol) {
  const Unit& unit = ShippedUnit(category, symbol);
  EXPECT_FALSE(unit.reciprocal) << symbol << " is reciprocal";
  return unit.factor;
}

}  // namespace varko
