// Where a word on the command line may name a unit whole: one index of every unit's
// symbols and names, built once for a run, so a batch looks each word up instead of
// matching it against every unit of every category again, and a word that no unit has
// costs one look-up.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/unit_choice.h"
#include "convert/category_kind.h"

namespace varko {

// The names of a category's items as the command line takes them (item i at [i - 1]): a
// file unit's from its name (NamesOfUnit), with the kind's own words (symbols) and names,
// and what a list shows after its name (a zone's place: seoul begins a word of
// Asia/Seoul).
std::vector<UnitNames> CategoryUnitNames(const CategoryKind& kind, const CategoryView& view);

// Each symbol, plain symbol and name CategoryUnitNames gives the category's items, to
// take(item, role, text), with no lists made: some more than once, and the long name
// among the names.
void ForEachUnitText(const CategoryKind& kind, const CategoryView& view,
                     const std::function<void(int, TypedRole, std::string_view)>& take);

// A word whose texts within `edits` edits (EditDistance) are looked for.
class NearWord {
 public:
  NearWord(std::string_view word, int edits);
  // Whether the text may be within the edits: near the word in length, and with
  // no more characters the word lacks, nor of the word's it lacks, than edits (each edit
  // brings in one and takes one away at most), as WordIndex::UnitsNear holds each text to. False
  // only where it is not.
  bool MayBe(std::string_view text) const;

 private:
  std::string_view word_;
  int edits_;
  uint64_t characters_;
};

class WordIndex {
 public:
  // Adds a category's units, the texts CategoryUnitNames gives them (ForEachUnitText),
  // for CategoriesWith; no lists of them are made.
  void Add(int category, const CategoryKind& kind, const CategoryView& view);
  // The same for UnitsNear, which only a word that names nothing needs.
  void AddNear(int category, const CategoryKind& kind, const CategoryView& view);

  // The categories, in the order of their rows, that may have a unit with the word among
  // its symbols or names in any case (FoldedCase): every category where ChooseUnit can
  // find a whole match (kCaseDiffers or closer) is among them. Texts are told apart by a
  // hash of their folded case, so now and then a category more comes, where ChooseUnit
  // then finds nothing.
  std::vector<int> CategoriesWith(std::string_view word) const;

  // The units (category, item), in the order of their rows and items, with a symbol or a
  // name that may be within `edits` edits of the word (EditDistance): every unit with one
  // that is, is among them. A text's length (the longest share a list) and the characters
  // it has (each edit brings in one and takes one away at most) tell most others apart.
  std::vector<std::pair<int, int>> UnitsNear(std::string_view word, int edits) const;

  // A symbol or a name for UnitsNear, in the list of its length, and in the lists of its
  // length under each of its kRarest rarest characters.
  static constexpr size_t kRarest = 3;
  struct Text {
    int category;
    int item;
    uint64_t characters;  // bit c % 64 of each character c in FoldedCase
  };

 private:
  // A text's hash and one category row that has it: a text of several categories has a
  // slot for each, all before the first empty slot after the hash's own place.
  struct Slot {
    uint64_t hash = 0;  // 0: empty
    int category = 0;
  };
  static constexpr size_t kLongest = 64;  // texts this long and longer share one list

  size_t HomeOf(uint64_t hash) const { return hash & (slots_.size() - 1); }
  void Put(Slot slot);
  void Grow();

  // A power of two, at most half used: the shipped units' texts fill a quarter of this.
  std::vector<Slot> slots_ = std::vector<Slot>(size_t{1} << 14);
  size_t used_ = 0;
  std::vector<std::vector<Text>> by_length_ = std::vector<std::vector<Text>>(kLongest + 1);
  std::vector<std::array<std::vector<Text>, 64>> by_rarest_ =
      std::vector<std::array<std::vector<Text>, 64>>(kLongest + 1);
};

}  // namespace varko
