#include "app/word_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/kinds.h"
#include "input/characters.h"
#include "shipped_data.h"

namespace varko {
namespace {

// Every category where ChooseUnit finds a whole match for a word is among those the index
// gives for it: each symbol and name of every item of the shipped data (the built-in kinds'
// too), as written, in capitals and in small letters, and words that are none.
TEST(WordIndexTest, MissesNoCategoryAWordNamesWhole) {
  const UnitCatalog& catalog = Shipped().catalog;
  const Kinds kinds;
  const Settings settings{MakeColorScheme(false), DisplayFormat::kShort};
  std::vector<std::vector<UnitNames>> names(kCategoryRows);
  WordIndex index;
  for (int row = kViewTablesRow + 1; row <= Shipped().last; ++row) {
    names[row] = CategoryUnitNames(*kinds.table().Of(row), {catalog, row, settings});
    index.Add(row, names[row]);
  }
  std::vector<std::string> words = {"mile", "KM", "nautical", "zqxj", "gallons", "°f", "Hex"};
  for (const std::vector<UnitNames>& units : names) {
    for (const UnitNames& unit : units) {
      for (const std::vector<std::string>* texts : {&unit.symbols, &unit.names}) {
        for (const std::string& text : *texts) {
          std::string lower = text;
          std::transform(lower.begin(), lower.end(), lower.begin(), [](char ch) {
            return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
          });
          words.insert(words.end(), {text, UpperCase(text), lower});
        }
      }
    }
  }
  int named = 0;
  for (const std::string& word : words) {
    const std::vector<int> given = index.CategoriesWith(word);
    for (int row = kViewTablesRow + 1; row <= Shipped().last; ++row) {
      if (ChooseUnit(word, names[row], UnitMatch::kCaseDiffers).match == UnitMatch::kNone) continue;
      ++named;
      EXPECT_NE(std::find(given.begin(), given.end(), row), given.end())
          << "'" << word << "' names a unit of " << catalog.CategoryName(row);
    }
  }
  EXPECT_GT(named, 0);  // the words did name units
  EXPECT_TRUE(index.CategoriesWith("zqxj").empty());
}

}  // namespace
}  // namespace varko
