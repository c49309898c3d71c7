#include "app/word_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/kinds.h"
#include "convert/file_kind.h"
#include "input/characters.h"
#include "shipped_data.h"

namespace varko {
namespace {

// Every category where ChooseUnit finds a whole match for a word is among those the index
// gives for it: each symbol, plain symbol and name of every item of the shipped data (the
// built-in kinds' too), as written, in capitals and in small letters, and words that are
// none.
TEST(WordIndexTest, MissesNoCategoryAWordNamesWhole) {
  const UnitCatalog& catalog = Shipped().catalog;
  const Kinds kinds;
  const Settings settings{MakeColorScheme(false), DisplayFormat::kShort};
  std::vector<std::vector<UnitNames>> names(Shipped().last + 1);
  WordIndex index;
  for (int row = kViewTablesRow + 1; row <= Shipped().last; ++row) {
    names[row] = CategoryUnitNames(*kinds.table().Of(row), {catalog, row, settings});
    index.Add(row, *kinds.table().Of(row), {catalog, row, settings});
  }
  std::vector<std::string> words = {"mile", "KM", "nautical", "zqxj", "gallons", "°f", "Hex"};
  for (const std::vector<UnitNames>& units : names) {
    for (const UnitNames& unit : units) {
      for (const std::vector<std::string>* texts :
           {&unit.symbols, &unit.names, &unit.plain_symbols}) {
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

// A word names categories on every row, past the grid's first page too, in the order of
// their rows whatever the order they were added in.
TEST(WordIndexTest, CategoriesOfEveryRow) {
  UnitCatalog catalog;
  catalog.categories.resize(kMaxFileCategories + 1);
  const FileKind kind;
  const Settings settings{MakeColorScheme(false), DisplayFormat::kShort};
  WordIndex index;
  for (const int row : {kMaxFileCategories, 70, 5, 70}) {
    catalog.categories[row].units = {{" rung", 1.0}};
    index.Add(row, kind, {catalog, row, settings});
  }
  EXPECT_EQ(index.CategoriesWith("RUNG"), (std::vector<int>{5, 70, kMaxFileCategories}));
}

// Every unit with a symbol or a name within the edits of a word is among those the index
// finds near it: slips of names (a character dropped, doubled, changed, two swapped) and
// words near none, at the limits a word's length gives.
TEST(WordIndexTest, MissesNoUnitNearAWord) {
  const UnitCatalog& catalog = Shipped().catalog;
  const Kinds kinds;
  const Settings settings{MakeColorScheme(false), DisplayFormat::kShort};
  std::vector<std::vector<UnitNames>> names(Shipped().last + 1);
  WordIndex index;
  std::vector<std::string> words = {"fot", "kilometr", "zqxjwv", "mmmmmmmmmm", "x", "galons"};
  int sampled = 0;
  for (int row = kViewTablesRow + 1; row <= Shipped().last; ++row) {
    names[row] = CategoryUnitNames(*kinds.table().Of(row), {catalog, row, settings});
    index.AddNear(row, *kinds.table().Of(row), {catalog, row, settings});
    for (const UnitNames& unit : names[row]) {
      for (const std::string& text : unit.names) {
        // Slips of some of the names, spread over every category: each word is measured
        // against every text, as NearestUnits would without the index.
        if (text.size() < 3 || ++sampled % 50 != 0) continue;
        std::string swapped = text;
        std::swap(swapped[1], swapped[2]);
        words.insert(words.end(), {text.substr(1), text + text.back(), "q" + text.substr(1),
                                   swapped, text.substr(2) + "zz"});
      }
    }
  }
  int near = 0;
  for (const std::string& word : words) {
    const int limit = SlipLimit(word);
    const std::vector<std::pair<int, int>> found = index.UnitsNear(word, limit);
    for (int row = kViewTablesRow + 1; row <= Shipped().last; ++row) {
      for (size_t i = 0; i < names[row].size(); ++i) {
        int distance = limit + 1;
        for (const std::vector<std::string>* texts :
             {&names[row][i].symbols, &names[row][i].names}) {
          for (const std::string& text : *texts) {
            const int edits = EditDistance(word, text);
            distance = std::min(distance, edits);
            // Nor does the test of one text pass over a text that near.
            EXPECT_TRUE(edits > limit || NearWord(word, limit).MayBe(text)) << text;
          }
        }
        if (distance > limit) continue;
        ++near;
        const std::pair<int, int> unit{row, static_cast<int>(i) + 1};
        EXPECT_NE(std::find(found.begin(), found.end(), unit), found.end())
            << "'" << word << "' is " << distance << " from " << names[row][i].name << " of "
            << catalog.CategoryName(row);
      }
    }
  }
  EXPECT_GT(near, 0);  // the words were near units
}

}  // namespace
}  // namespace varko
