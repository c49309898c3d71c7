#include "app/kinds.h"

#include <gtest/gtest.h>

#include <string>

namespace varko {
namespace {

// The built-in rows follow "View Tables" in the registry's order, each named by its kind,
// the three of today first; every row after them is the file's.
TEST(Kinds, TheListGivesTheBuiltInRows) {
  const Kinds kinds;
  UnitCatalog catalog;
  kinds.NameRows(catalog);
  EXPECT_EQ(catalog.CategoryName(kViewTablesRow), "View Tables \x10    ");
  EXPECT_EQ(kinds.table().Of(kViewTablesRow), nullptr);
  const std::string names[] = {"Number Base      ", "Temperature      ", "World Time       "};
  ASSERT_GE(catalog.first_file_category, kViewTablesRow + 1 + static_cast<int>(std::size(names)));
  EXPECT_EQ(catalog.last_category, catalog.first_file_category - 1);
  for (int row = kViewTablesRow + 1; row < catalog.first_file_category; ++row) {
    const auto* kind = dynamic_cast<const BuiltInKind*>(kinds.table().Of(row));
    ASSERT_NE(kind, nullptr) << row;
    const size_t index = static_cast<size_t>(row - kViewTablesRow - 1);
    if (index < std::size(names)) {
      EXPECT_EQ(kind->CategoryName(), names[index]);
    }
    EXPECT_EQ(catalog.CategoryName(row), kind->CategoryName());
    EXPECT_FALSE(catalog.IsFileCategory(row)) << row;
  }
  const CategoryKind* file = kinds.table().Of(catalog.first_file_category);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(dynamic_cast<const BuiltInKind*>(file), nullptr);
  for (const int row :
       {kGridCells, kGridCells + 1, catalog.first_file_category + kMaxFileCategories - 1})
    EXPECT_EQ(kinds.table().Of(row), file) << row;
  EXPECT_TRUE(catalog.IsFileCategory(catalog.first_file_category));
}

}  // namespace
}  // namespace varko
