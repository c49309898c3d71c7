// The catalog of categories by row (row 0 is unused): row 1 opens the table viewer, the
// built-in kinds' rows follow it, of which the catalog holds only the names, and then the
// unit file's categories, each with its units and their factors.
#pragma once

#include <string>
#include <vector>

namespace varko {

constexpr int kViewTablesRow = 1;
// The grid's first page holds categories 1..46: a catalog always has those rows, blank
// where no category is, and the unit file's categories go on past them.
constexpr int kGridCells = 46;
// Against a runaway file: the most categories a unit file gives and the most units a
// category holds; the rest is not read.
constexpr int kMaxFileCategories = 1000;
constexpr int kMaxItems = 1000;
constexpr int kCategoryNameWidth = 17;

// Before a unit's factor in the unit file: the unit is reciprocal (no number starts with it).
constexpr char kReciprocalMark = '/';

struct Unit {
  std::string name;   // as the file has it after the factor, from the space on
  double factor = 0;  // how many of this unit make the category's reference amount
  // A reciprocal unit (miles per gallon beside litres per 100 km) is the factor divided by
  // the reference amount: factor / reference instead of factor × reference.
  bool reciprocal = false;
};

struct Category {
  std::string name = std::string(kCategoryNameWidth, ' ');  // a row without a category: blanks
  std::vector<Unit> units;
};

struct UnitCatalog {
  // Rows 0..kGridCells at least, and every row up to the last in use.
  std::vector<Category> categories = std::vector<Category>(kGridCells + 1);
  // The unit file's categories start here, after the built-in rows (the kind registry
  // names those and sets this).
  int first_file_category = kViewTablesRow + 1;
  int last_category = first_file_category - 1;  // the last row in use

  bool IsFileCategory(int row) const { return row >= first_file_category; }
  // How many file categories the catalog takes: the loader reads no more.
  int FileCategoryRoom() const { return kMaxFileCategories; }
  // An empty catalog whose file categories start where this one's do.
  UnitCatalog WithoutFileCategories() const {
    UnitCatalog empty;
    empty.first_file_category = first_file_category;
    empty.last_category = first_file_category - 1;
    return empty;
  }
  // Blanks for a row past the last (a page's cells after the last category).
  const std::string& CategoryName(int row) const {
    static const std::string blank(kCategoryNameWidth, ' ');
    return row < static_cast<int>(categories.size()) ? categories[row].name : blank;
  }
  // The units of a file category (none for a built-in row).
  int UnitCount(int row) const { return static_cast<int>(categories[row].units.size()); }
  // Unit 1..UnitCount(row).
  const Unit& UnitOf(int row, int item) const { return categories[row].units[item - 1]; }
};

}  // namespace varko
