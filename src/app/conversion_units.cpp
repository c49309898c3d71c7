// Which category and units a conversion's words name (the Converter's choosing, apart from
// its converting in conversion.cpp): the words looked up in the index of the units' words,
// and the refusals of words that name none, or more than one.
#include <algorithm>
#include <functional>
#include <optional>

#include "app/conversion.h"
#include "app/print_support.h"

namespace varko {

namespace {

// Across all categories a word names a unit only whole: parts of names ("US", "per") are in
// too many.
constexpr UnitMatch kWhole = UnitMatch::kCaseDiffers;

// The words whose choices a batch keeps, so a batch of words all different cannot fill
// the memory: past them the kept ones are let go.
constexpr size_t kKeptWords = 4096;

// The key of a word's choice in one category.
std::string InCategory(int category, const std::string& word) {
  return std::to_string(category) + '\0' + word;
}

}  // namespace

// A batch names the same units again and again: each word's choice in a category is kept
// (up to kKeptWords).
UnitChoice Converter::ItemChoice(int category, const std::string& word) {
  const std::string key = InCategory(category, word);
  if (const auto kept = item_choices_.find(key); kept != item_choices_.end()) return kept->second;
  if (item_choices_.size() >= kKeptWords) item_choices_.clear();
  return item_choices_.emplace(key, ChooseUnit(word, NamesOf(category))).first->second;
}

std::vector<int> Converter::ItemsOf(int category, const std::string& word) {
  const UnitChoice choice = ItemChoice(category, FromArgument(word));
  if (choice.item != 0) return {choice.item};
  // A word that is a whole name of each (pint: US pt and imp pt) asks which is meant.
  if (choice.match < UnitMatch::kCaseDiffers) return choice.candidates;
  const std::string category_name = Printed(units_.CategoryName(category));
  std::vector<std::string> names;
  for (int item : choice.candidates) names.push_back(NameOf(category, item));
  if (choice.match == UnitMatch::kCaseDiffers) {
    throw CommandLineRefusal(Quoted(word) + " is no unit of " + category_name + "; " +
                             Joined(names) + (names.size() == 1 ? " differs" : " differ") +
                             " in case");
  }
  if (!names.empty()) {
    throw CommandLineRefusal(Quoted(word) + " is more than one unit of " + category_name + ": " +
                             Joined(names));
  }
  const CategoryKind& kind = KindOf(category);
  for (int i = 1; i <= kind.ItemCount(View(category)); ++i) {
    const std::vector<std::string> words = kind.ItemWords(i);
    names.push_back(words.empty() ? Printed(Abbreviation(kind.ItemName(View(category), i)))
                                  : Printed(words.front()));
  }
  throw CommandLineRefusal("no unit of " + category_name + " is " + Quoted(word) + ": " +
                           Joined(names));
}

// The units the words name in the category: the first unit where none is named, no
// target where none is. A word that is a whole name of two or more units is refused with
// what each would make of the value (or the value in each), so the user names one.
Converter::Taken Converter::TakeUnits(int category, const ConversionWords& words) {
  const std::string& unit = words.unit;
  const std::string& target = words.target;
  const std::vector<int> givens = unit.empty() ? std::vector<int>{1} : ItemsOf(category, unit);
  const std::vector<int> targets = target.empty() ? std::vector<int>{0} : ItemsOf(category, target);
  if (givens.size() == 1 && targets.size() == 1) return {category, givens[0], targets[0]};
  const bool given_open = givens.size() > 1;
  const std::vector<int>& open = given_open ? givens : targets;
  std::vector<std::string> named;
  for (int item : open) {
    std::string name = Printed(Abbreviation(KindOf(category).ItemName(View(category), item)));
    if (given_open != (targets.size() > 1)) {
      const Taken taken{category, given_open ? item : givens[0], given_open ? targets[0] : item};
      if (taken.target != 0) {
        TakeValue(words, taken);
        const std::string value = ValueAlone(words, taken, taken.target);
        name += " (" + value +
                (given_open ? " " + Printed(Abbreviation(NameOf(category, taken.target))) : "") +
                ")";
      }
    }
    named.push_back(std::move(name));
  }
  throw CommandLineRefusal(Quoted(given_open ? unit : target) + " is " + Alternatives(named) +
                           "; name one");
}

// The categories where the words (one, or two) name units at the closest match any
// category has, and that match: kNone where no category has both. Where a built-in kind's
// words are units of other categories too (°C the temperature and the difference, C the
// coulomb), the kind that says its words come first is taken.
UnitMatch Converter::FoundIn(const std::string& first, const std::string& second,
                             std::vector<Found>& found) {
  UnitMatch best = UnitMatch::kNone;
  if (whole_choices_.size() >= kKeptWords) whole_choices_.clear();  // before either is taken
  const std::vector<CategoryChoice>& seconds = WholeChoices(second);
  // Only a category where each word names something can be the one.
  for (const CategoryChoice& in_category : WholeChoices(first)) {
    Found here{in_category.category, in_category.choice, {}};
    UnitMatch match = here.unit.match;
    if (!second.empty()) {
      const auto target = std::find_if(
          seconds.begin(), seconds.end(),
          [&here](const CategoryChoice& other) { return other.category == here.category; });
      if (target == seconds.end()) continue;
      here.target = target->choice;
      match = std::max(match, here.target.match);
    }
    if (match == UnitMatch::kNone || match > best) continue;
    if (match < best) found.clear();
    best = match;
    found.push_back(std::move(here));
  }
  const auto named_first = [this](const Found& f) {
    return KindOf(f.category).NamesItsWordsFirst();
  };
  if (found.size() > 1 && std::count_if(found.begin(), found.end(), named_first) == 1)
    found.erase(std::remove_if(found.begin(), found.end(), std::not_fn(named_first)), found.end());
  return best;
}

// The category is the one that has the unit, or both units: the closest match wins (a
// symbol before a name). Where several categories match as closely, one unit names none;
// two units that name one unit in each are all of them (the caller compares the values).
// A refusal's words are made apart, and it is thrown from here, close to the batch that
// catches it: a batch whose lines are refused one after another unwinds few frames.
std::vector<Converter::Taken> Converter::ChooseByUnits(const ConversionWords& words) {
  const std::string& unit = words.unit;
  const std::string& target = words.target;
  const std::string first = FromArgument(unit);
  const std::string second = FromArgument(target);
  std::vector<Found> found;
  const UnitMatch best = FoundIn(first, second, found);
  if (best == UnitMatch::kNone) throw CommandLineRefusal(NoCategory(unit, target));
  if (best == UnitMatch::kCaseDiffers) throw CommandLineRefusal(CaseDiffers(unit, target, found));
  const bool all_single = std::all_of(found.begin(), found.end(), [&second](const Found& f) {
    return f.unit.item != 0 && (second.empty() || f.target.item != 0);
  });
  if (found.size() > 1 && (second.empty() || !all_single)) RefuseSeveral(unit, target, found);
  std::vector<Taken> taken;
  for (const Found& f : found) {
    if (found.size() == 1) {
      // The message of a word that names more than one unit of the category.
      taken.push_back(TakeUnits(f.category, words));
    } else {
      taken.push_back({f.category, f.unit.item, f.target.item});
    }
  }
  return taken;
}

// Why no category has the unit, or both units.
std::string Converter::NoCategory(const std::string& unit, const std::string& target) {
  if (target.empty())
    return "no category has a unit " + Quoted(unit) + NearestUnits(FromArgument(unit));
  // Which word names nothing, or in another case only; else they name units apart.
  for (const std::string* word : {&unit, &target}) {
    std::vector<Found> alone;
    const UnitMatch match = FoundIn(FromArgument(*word), {}, alone);
    if (match == UnitMatch::kNone) return NoCategory(*word, {});
    if (match == UnitMatch::kCaseDiffers) return CaseDiffers(*word, {}, alone);
  }
  return "no category has both " + Quoted(unit) + " and " + Quoted(target);
}

// Why a word names no unit though it is one's symbol in another case.
std::string Converter::CaseDiffers(const std::string& unit, const std::string& target,
                                   const std::vector<Found>& found) const {
  const bool unit_differs = found.front().unit.match == UnitMatch::kCaseDiffers;
  std::vector<std::string> names;
  for (const Found& f : found) {
    const UnitChoice& choice = unit_differs ? f.unit : f.target;
    if (choice.match != UnitMatch::kCaseDiffers) continue;
    for (int item : choice.candidates)
      names.push_back(NameOf(f.category, item) + " of " + Printed(units_.CategoryName(f.category)));
  }
  return Quoted(unit_differs ? unit : target) + " is no unit; " + Joined(names) +
         (names.size() == 1 ? " differs" : " differ") + " in case";
}

void Converter::RefuseSeveral(const std::string& unit, const std::string& target,
                              const std::vector<Found>& found) const {
  std::vector<std::string> names;
  for (const Found& f : found) {
    const std::string category = Printed(units_.CategoryName(f.category));
    names.push_back(!target.empty() || f.unit.item == 0
                        ? category
                        : NameOf(f.category, f.unit.item) + " of " + category);
  }
  throw CommandLineRefusal(
      Quoted(unit) + (target.empty() ? " is a unit" : " and " + Quoted(target) + " are units") +
      " of more than one category: " + Joined(names) + kNameTheCategory);
}

// "; did you mean ft (foot)?" for fot: the units (up to three) with a name fewest edits
// from the word, within a slip of the keys; empty when none is. Only the units the index
// finds near the word are measured.
std::string Converter::NearestUnits(const std::string& word) {
  constexpr size_t kNamed = 3;
  const int limit = SlipLimit(word);
  const NearWord near(word, limit);
  int fewest = limit;
  std::vector<std::string> nearest;
  for (const auto& [row, item] : NearIndex().UnitsNear(word, limit)) {
    const UnitNames& unit = NamesOf(row)[item - 1];
    int distance = limit + 1;
    // A name longer or shorter by more than the limit, or with other characters, is more
    // edits away.
    for (const std::vector<std::string>* names : {&unit.symbols, &unit.names})
      for (const std::string& name : *names)
        if (near.MayBe(name)) distance = std::min(distance, EditDistanceWithin(word, name, fewest));
    if (distance > fewest) continue;
    if (distance < fewest) nearest.clear();
    fewest = distance;
    const std::string name = NameOf(row, item);
    if (nearest.size() < kNamed && std::find(nearest.begin(), nearest.end(), name) == nearest.end())
      nearest.push_back(name);
  }
  return nearest.empty() ? std::string() : "; did you mean " + Alternatives(nearest) + "?";
}

// What the word names whole in each category where it names something, in the order of
// the rows; only the categories the index gives can hold it. Kept for the lines that name
// it again (up to kKeptWords, see FoundIn); a word that names nothing is not kept, as it
// costs no more than a look-up, so a batch of words all different keeps nothing.
const std::vector<Converter::CategoryChoice>& Converter::WholeChoices(const std::string& word) {
  const auto kept = whole_choices_.find(word);
  if (kept != whole_choices_.end()) return kept->second;
  std::vector<CategoryChoice> choices;
  if (!word.empty()) {
    for (int row : Index().CategoriesWith(word)) {
      UnitChoice choice = ChooseUnit(word, NamesOf(row), kWhole);
      if (choice.match != UnitMatch::kNone) choices.push_back({row, std::move(choice)});
    }
  }
  if (choices.empty()) return no_choices_;
  return whole_choices_.emplace(word, std::move(choices)).first->second;
}

std::optional<std::string> Converter::NoCategoryHas(const ConversionWords& words) {
  if (!words.category.empty()) return std::nullopt;
  std::vector<Found> found;
  if (FoundIn(FromArgument(words.unit), FromArgument(words.target), found) != UnitMatch::kNone)
    return std::nullopt;
  return NoCategory(words.unit, words.target);
}

const WordIndex& Converter::Index() {
  if (!index_) {
    index_.emplace();
    for (int row = kViewTablesRow + 1; row <= units_.last_category; ++row)
      index_->Add(row, KindOf(row), View(row));
  }
  return *index_;
}

const WordIndex& Converter::NearIndex() {
  Index();
  if (!near_indexed_) {
    for (int row = kViewTablesRow + 1; row <= units_.last_category; ++row)
      index_->AddNear(row, KindOf(row), View(row));
    near_indexed_ = true;
  }
  return *index_;
}

std::vector<Converter::Taken> Converter::Choose(const ConversionWords& words) {
  if (words.category.empty()) return ChooseByUnits(words);
  const int category = FindCategory(units_, kinds_.table(), words.category, &words.value);
  if (KindOf(category).ItemCount(View(category)) == 0)
    throw CommandLineRefusal(Printed(units_.CategoryName(category)) + " has no units");
  return {TakeUnits(category, words)};
}

}  // namespace varko
