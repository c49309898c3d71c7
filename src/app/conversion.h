// A conversion printed instead of shown: the conversion screen's own work, done on a
// console that shows nothing, each value the text the kind gives the screen to draw. One
// Converter serves a whole batch: the catalog is loaded once, the units' names are
// gathered once a category and indexed once (WordIndex).
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/conversion_words.h"
#include "app/kinds.h"
#include "app/unit_choice.h"
#include "app/word_index.h"
#include "catalog/unit_catalog.h"
#include "console/console.h"
#include "shared/settings.h"

namespace varko {

class Converter {
 public:
  // raw: values in full double precision (digits and times as shown) instead of the
  // screen's text.
  Converter(Console& console, const UnitCatalog& units, DisplayFormat format, bool raw);

  // Every unit's line, the unit given marked, or with a unit to convert to its value
  // alone; each line ended. Throws a Refusal for what cannot be converted. The words are
  // read by their place (ReadConversionWords), or where that names a category that
  // converts nothing, three of them as VALUE UNIT UNIT (varko FF hex dec).
  std::string Lines(const std::vector<std::string>& words);

  // The value alone, in the unit to convert to, else in the category's first unit.
  std::string Value(const std::vector<std::string>& words);

  // Why no category has the unit, or both units, when the words name no category and no
  // category has them (the refusal Value would throw); none otherwise. A batch asks it
  // first: a batch of mistyped words is refused line after line, and saying so costs less
  // than the throw, whose unwinding costs more than the line's own work.
  std::optional<std::string> NoCategoryHas(const ConversionWords& words);

  // What the values of the last conversion lack, in words (world time's rows without zone
  // data); empty when nothing.
  std::string Caveat() const;

 private:
  struct Taken {
    int category;
    int given;
    int target;  // 0: none named
  };
  // A word's whole choice in one category where it has one.
  struct CategoryChoice {
    int category;
    UnitChoice choice;
  };
  // The end of a refusal of units that several categories have.
  static constexpr char kNameTheCategory[] =
      " (name the category first: varko CATEGORY VALUE UNIT)";
  // A category where the words name units, and what they name there.
  struct Found {
    int category;
    UnitChoice unit;
    UnitChoice target;
  };

  // The category and units the words name: one, or where two units are in several
  // categories alike, each of them.
  std::string Converted(const std::vector<std::string>& words, bool alone);
  std::string Lines(const ConversionWords& words);
  std::string Value(const ConversionWords& words);
  std::vector<Taken> Choose(const ConversionWords& words);
  std::vector<Taken> ChooseByUnits(const ConversionWords& words);
  UnitMatch FoundIn(const std::string& first, const std::string& second, std::vector<Found>& found);
  std::string NoCategory(const std::string& unit, const std::string& target);
  std::string CaseDiffers(const std::string& unit, const std::string& target,
                          const std::vector<Found>& found) const;
  [[noreturn]] void RefuseSeveral(const std::string& unit, const std::string& target,
                                  const std::vector<Found>& found) const;
  Taken TakeUnits(int category, const ConversionWords& words);
  std::vector<int> ItemsOf(int category, const std::string& word);
  UnitChoice ItemChoice(int category, const std::string& word);
  const std::vector<CategoryChoice>& WholeChoices(const std::string& word);
  const WordIndex& Index();
  const WordIndex& NearIndex();  // the index with the texts for UnitsNear too
  std::string NearestUnits(const std::string& word);
  void TakeValue(const ConversionWords& words, const Taken& taken);
  std::string TargetValue(const ConversionWords& words, const std::vector<Taken>& choices);
  CategoryView View(int category) const { return {units_, category, settings_}; }
  CategoryKind& KindOf(int category) const { return *kinds_.table().Of(category); }
  const std::vector<UnitNames>& NamesOf(int category);
  std::string NameOf(int category, int item) const;
  std::string ShownIn(const Taken& taken, int item, const std::string& cell, bool whole_cell) const;
  std::string ValueAlone(const ConversionWords& words, const Taken& taken, int item) const;

  Console& console_;
  const UnitCatalog& units_;
  Kinds kinds_;
  Settings settings_;
  bool raw_;
  ConversionState state_;
  ClockTime taken_at_{};                       // when the last value was taken
  int last_category_ = 0;                      // of the last value taken
  std::vector<std::vector<UnitNames>> names_;  // a category's, gathered when first asked
  std::optional<WordIndex> index_;             // made when first asked
  bool near_indexed_ = false;                  // its texts for UnitsNear added
  // What a word names, whole, in the categories where it names something (see
  // WholeChoices), and in one category in full (ItemChoice): each kept for the lines that
  // name it again, up to a bound.
  std::unordered_map<std::string, std::vector<CategoryChoice>> whole_choices_;
  const std::vector<CategoryChoice> no_choices_;
  std::unordered_map<std::string, UnitChoice> item_choices_;  // by category and word
};

}  // namespace varko
