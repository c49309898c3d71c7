#include "catalog/unit_merge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/kinds.h"

namespace varko {
namespace {

// A catalog of file categories, each given as its name and its units' names.
UnitCatalog CatalogOf(const std::vector<std::pair<std::string, std::vector<std::string>>>& rows) {
  UnitCatalog catalog;
  Kinds().NameRows(catalog);
  int row = catalog.first_file_category;
  for (const auto& [name, units] : rows) {
    if (row >= static_cast<int>(catalog.categories.size())) catalog.categories.resize(row + 1);
    Category& category = catalog.categories[row++];
    category.name = (name + std::string(kCategoryNameWidth, ' ')).substr(0, kCategoryNameWidth);
    for (const std::string& unit : units) category.units.push_back({" " + unit, 1});
  }
  catalog.last_category = row - 1;
  return catalog;
}

// Each file category as "Name: unit unit".
std::vector<std::string> Shown(const UnitCatalog& catalog) {
  std::vector<std::string> shown;
  for (int row = catalog.first_file_category; row <= catalog.last_category; ++row) {
    std::string name = catalog.CategoryName(row);
    std::string text = name.substr(0, name.find_last_not_of(' ') + 1) + ":";
    for (const Unit& unit : catalog.categories[row].units) text += unit.name;
    shown.push_back(text);
  }
  return shown;
}

TEST(UnitMergeTest, AddsReplacesAndRemovesByName) {
  UnitCatalog catalog = CatalogOf({{"Length", {"m", "ft"}}, {"Mass", {"kg"}}, {"Area", {"m2"}}});
  const UnitCatalog added =
      CatalogOf({{"LENGTH", {"m", "ft", "furlong"}}, {"Beer", {"pint", "keg"}}, {"mass", {}}});
  EXPECT_TRUE(AddUnits(catalog, added).empty());
  EXPECT_EQ(Shown(catalog),
            (std::vector<std::string>{"LENGTH: m ft furlong", "Area: m2", "Beer: pint keg"}));
  EXPECT_EQ(catalog.last_category, catalog.first_file_category + 2);
  // The row the removed category left is blank again.
  EXPECT_EQ(catalog.CategoryName(catalog.first_file_category + 3),
            std::string(kCategoryNameWidth, ' '));
}

// A catalog of `count` categories C1, C2, ... of one unit each.
UnitCatalog FullOf(int count) {
  std::vector<std::pair<std::string, std::vector<std::string>>> full;
  for (int i = 1; i <= count; ++i) full.push_back({"C" + std::to_string(i), {"u"}});
  return CatalogOf(full);
}

// A new category follows the last, past the grid's first page too.
TEST(UnitMergeTest, NewCategoriesFollowAFullFirstPage) {
  const int file_cells = kGridCells - (FullOf(0).first_file_category - 1);
  UnitCatalog catalog = FullOf(file_cells);
  const UnitCatalog added = CatalogOf({{"New1", {"a"}}, {"C7", {"v", "w"}}, {"New2", {"b"}}});
  EXPECT_TRUE(AddUnits(catalog, added).empty());
  EXPECT_EQ(catalog.last_category, kGridCells + 2);
  const std::vector<std::string> shown = Shown(catalog);
  EXPECT_EQ(shown[6], "C7: v w");
  EXPECT_EQ(
      std::vector<std::string>(shown.end() - 3, shown.end()),
      (std::vector<std::string>{"C" + std::to_string(file_cells) + ": u", "New1: a", "New2: b"}));
}

TEST(UnitMergeTest, CategoriesPastTheMostACatalogTakesAreNamed) {
  UnitCatalog catalog = FullOf(kMaxFileCategories - 1);
  // Three new ones where one fits, and one removed: two fit.
  const UnitCatalog added =
      CatalogOf({{"New1", {"a"}}, {"New2", {"b"}}, {"New3", {"c"}}, {"C7", {}}});
  EXPECT_EQ(AddUnits(catalog, added), (std::vector<int>{added.first_file_category + 2}));
  EXPECT_EQ(catalog.last_category, catalog.first_file_category + kMaxFileCategories - 1);
  EXPECT_EQ(Shown(catalog).back(), "New2: b");
}

}  // namespace
}  // namespace varko
