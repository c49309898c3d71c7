// Where a word on the command line may name a unit whole: one index of every unit's
// symbols and names, built once for a run, so a batch looks each word up instead of
// matching it against every unit of every category again, and a word that no unit has
// costs one look-up.
#pragma once

#include <cstdint>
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

// A word whose texts within `edits` edits (EditDistance) are looked for.
class NearWord {
 public:
  NearWord(std::string_view word, int edits);
  // Whether the text may be within the edits: near the word in length, and with
  // characters that differ from the word's in at most two an edit, as WordIndex::UnitsNear
  // holds each text to. False only where it is not.
  bool MayBe(std::string_view text) const;

 private:
  std::string_view word_;
  int edits_;
  uint64_t characters_;
};

class WordIndex {
 public:
  // Adds a category's units, their names as ChooseUnit takes them, for CategoriesWith.
  void Add(int category, const std::vector<UnitNames>& units);
  // The same for UnitsNear, which only a word that names nothing needs.
  void AddNear(int category, const std::vector<UnitNames>& units);

  // The categories, in the order of their rows, that may have a unit with the word among
  // its symbols or names in any case (FoldedCase): every category where ChooseUnit can
  // find a whole match (kCaseDiffers or closer) is among them. Texts are told apart by a
  // hash of their folded case, so now and then a category more comes, where ChooseUnit
  // then finds nothing.
  std::vector<int> CategoriesWith(std::string_view word) const;

  // The units (category, item), in the order of their rows and items, with a symbol or a
  // name that may be within `edits` edits of the word (EditDistance): every unit with one
  // that is, is among them. A text's length (the longest share a list) and the characters
  // it has (each edit adds or takes away at most two of them) tell most others apart.
  std::vector<std::pair<int, int>> UnitsNear(std::string_view word, int edits) const;

  // A symbol or a name for UnitsNear, in the list of its length.
  struct Text {
    int category;
    int item;
    uint64_t characters;  // bit c % 64 of each character c in FoldedCase
  };

 private:
  struct Slot {
    uint64_t hash = 0;            // 0: empty
    std::vector<int> categories;  // the category rows, in order
  };
  static constexpr size_t kLongest = 64;  // texts this long and longer share one list

  size_t SlotOf(uint64_t hash) const;
  void Grow();

  // A power of two, at most half used: the shipped units' texts fill a quarter of this.
  std::vector<Slot> slots_ = std::vector<Slot>(size_t{1} << 14);
  size_t used_ = 0;
  std::vector<std::vector<Text>> by_length_ = std::vector<std::vector<Text>>(kLongest + 1);
};

}  // namespace varko
