// Where a word on the command line may name a unit whole: one index of every unit's
// symbols and names, built once for a run, so a batch looks each word up instead of
// matching it against every unit of every category again, and a word that no unit has
// costs one look-up.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/unit_choice.h"
#include "convert/category_kind.h"

namespace varko {

// The names of a category's items as the command line takes them (item i at [i - 1]): a
// file unit's from its name (NamesOfUnit), with the kind's own words (symbols) and names,
// and what a list shows after its name (a zone's place: seoul begins a word of
// Asia/Seoul).
std::vector<UnitNames> CategoryUnitNames(const CategoryKind& kind, const CategoryView& view);

class WordIndex {
 public:
  // Adds a category's units, their names as ChooseUnit takes them.
  void Add(int category, const std::vector<UnitNames>& units);

  // The categories, in the order of their rows, that may have a unit with the word among
  // its symbols or names in any case: every category where ChooseUnit can find a whole
  // match (kCaseDiffers or closer) is among them. Texts are told apart by a hash of their
  // capitals, so now and then a category more comes, where ChooseUnit then finds nothing.
  std::vector<int> CategoriesWith(std::string_view word) const;

 private:
  struct Slot {
    uint64_t hash = 0;        // 0: empty
    uint64_t categories = 0;  // bit c for category row c
  };
  size_t SlotOf(uint64_t hash) const;
  void Grow();

  std::vector<Slot> slots_ = std::vector<Slot>(1024);  // a power of two, at most half used
  size_t used_ = 0;
};

}  // namespace varko
