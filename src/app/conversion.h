// A conversion printed instead of shown: the conversion screen's own work, done on a
// console that shows nothing, each value the text the kind gives the screen to draw. One
// Converter serves a whole batch: the catalog is loaded once and the units' names are
// gathered once a category.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "app/conversion_words.h"
#include "app/kinds.h"
#include "app/unit_choice.h"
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
  // alone; each line ended. Throws a Refusal for what cannot be converted.
  std::string Lines(const ConversionWords& words);

  // The value alone, in the unit to convert to, else in the category's first unit.
  std::string Value(const ConversionWords& words);

  // What the values of the last conversion lack, in words (world time's rows without zone
  // data); empty when nothing.
  std::string Caveat() const;

 private:
  struct Taken {
    int category;
    int given;
    int target;  // 0: none named
  };

  // The category and units the words name: one, or where two units are in several
  // categories alike, each of them.
  std::vector<Taken> Choose(const ConversionWords& words);
  std::vector<Taken> ChooseByUnits(const std::string& unit, const std::string& target);
  const std::vector<UnitChoice>& WholeChoices(const std::string& word);
  UnitMatch BestMatch(const std::string& word);
  void TakeValue(const ConversionWords& words, const Taken& taken);
  std::string TargetValue(const ConversionWords& words, const std::vector<Taken>& choices);
  CategoryView View(int category) const { return {units_, category, settings_}; }
  CategoryKind& KindOf(int category) const { return *kinds_.table().Of(category); }
  const std::vector<UnitNames>& NamesOf(int category);
  std::string NameOf(int category, int item) const;
  int ChooseItem(int category, const std::string& word);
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
  // What a word names, whole, in each category row (see WholeChoices).
  std::unordered_map<std::string, std::vector<UnitChoice>> whole_choices_;
};

}  // namespace varko
