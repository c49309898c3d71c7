#include "app/conversion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "app/output_lines.h"
#include "app/print_support.h"
#include "console/run_error.h"
#include "input/blanks.h"
#include "input/calculator.h"
#include "input/characters.h"
#include "input/key_codes.h"
#include "input/number_text.h"

namespace varko {

namespace {

// What is no value for the cell, because of its characters or of what the cell cannot
// read in them.
constexpr int kNotRead = 0;

// Why the value typed is refused (kNotRead, or the error the kind raised), in words: the
// kind's own, else those every kind shares.
std::string RefusedValue(const CategoryKind& kind, int item, const std::string& word, int code) {
  const std::string value = Quoted(word);
  const std::string own = kind.RefusalText(item, code);
  if (!own.empty()) return value + " " + own;
  switch (code) {
    case kNotRead:
      return value + " is not a value";
    case kDivisionByZero:
      return value + " divides by zero";
    case kOverflow:
      return value + " is outside the range of a single, about 1.2E-38 to 3.4E38";
    default:
      return value + " has no real result";
  }
}

// The value as the row shows it, from the place of its sign or day marker on.
std::string FromSign(std::string_view cell) {
  const std::string value = TrimBlanks(cell);
  if (value.empty() || value[0] == '-' || value[0] == '+') return value;
  return " " + value;
}

// Within a few ulps: what two factors written apart for the same unit make of a value.
bool NearlyEqual(double a, double b) {
  constexpr double kUlps = 8 * std::numeric_limits<double>::epsilon();
  return std::fabs(a - b) <= kUlps * std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

Converter::Converter(Console& console, const UnitCatalog& units, DisplayFormat format, bool raw)
    : console_(console),
      units_(units),
      settings_{MakeColorScheme(false), format},
      raw_(raw),
      names_(units.categories.size()) {}

const std::vector<UnitNames>& Converter::NamesOf(int category) {
  std::vector<UnitNames>& names = names_[category];
  if (names.empty()) names = CategoryUnitNames(KindOf(category), View(category));
  return names;
}

std::string Converter::NameOf(int category, int item) const {
  return Printed(KindOf(category).ItemName(View(category), item));
}

// Types the value into the given unit's cell as the cell editor would take it and has the
// kind take it; raises a Refusal where the cell would not. The rows' values are asked of
// the kind afterwards, all of them or the one printed.
void Converter::TakeValue(const ConversionWords& words, const Taken& taken) {
  const CategoryView view = View(taken.category);
  CategoryKind& kind = KindOf(taken.category);
  last_category_ = taken.category;
  state_ = ConversionState{};
  state_.selected_item = taken.given;
  const int item = taken.given;
  kind.Enter(console_.Now(), item);
  if (!kind.AcceptsInput(view, state_))
    throw CommandLineRefusal(NameOf(taken.category, item) + " has the factor 0: it takes no value");
  kind.BeforeInput(state_);
  const CellRequest request = kind.InputRequest(state_, kKeyEnter);
  // Thousands commas are taken out as the cell takes them out; any other comma is none.
  const std::optional<std::string> without_commas =
      WithoutThousandsCommas(FromArgument(words.value));
  if (!without_commas) throw CommandLineRefusal(RefusedValue(kind, item, words.value, kNotRead));
  std::string text = *without_commas;
  const auto allowed = [&request](char ch) {
    return request.allowed.find(UpperCase(ch)) != std::string_view::npos;
  };
  // Where the cell takes a calculation, the value must be one whole: "12*" and "1.2.3"
  // are no values, though the cell would read what begins them.
  const bool calculation = request.allowed.find('*') != std::string_view::npos;
  if (text.empty() || !std::all_of(text.begin(), text.end(), allowed) ||
      (calculation && ExpressionLength(text) != text.size())) {
    throw CommandLineRefusal(RefusedValue(kind, item, words.value, kNotRead));
  }
  try {
    EvaluateExpression(text);
    state_.input_text = text;
    kind.AfterInput(view, state_);
  } catch (const RunError& error) {
    throw CommandLineRefusal(RefusedValue(kind, item, words.value, error.code));
  }
  taken_at_ = console_.Now();
}

// A row's value: its cell's text (from its sign on, or without blanks around), or with raw
// the kind's own value in full.
std::string Converter::ShownIn(const Taken& taken, int item, const std::string& cell,
                               bool whole_cell) const {
  const CategoryKind& kind = KindOf(taken.category);
  if (raw_) {
    if (const std::optional<double> exact = kind.ExactValue(View(taken.category), state_, item))
      return ShortestText(*exact);
  }
  return raw_ || !whole_cell ? TrimBlanks(cell) : FromSign(cell);
}

// A value printed alone is all a script gets: a row the screen leaves blank is refused.
std::string Converter::ValueAlone(const ConversionWords& words, const Taken& taken,
                                  int item) const {
  const std::string cell =
      KindOf(taken.category).RowValue(View(taken.category), state_, taken_at_, item);
  if (TrimBlanks(cell).empty()) {
    throw CommandLineRefusal("no value for " + Quoted(words.value) + " in " +
                             NameOf(taken.category, item) + ": a single cannot hold it");
  }
  return ShownIn(taken, item, cell, false);
}

// Two units that several categories have (in and cm: Length, Typography) name one value
// when every category gives the same.
std::string Converter::TargetValue(const ConversionWords& words,
                                   const std::vector<Taken>& choices) {
  std::string value;
  std::optional<double> number;
  std::vector<std::string> categories;
  for (const Taken& taken : choices) {
    TakeValue(words, taken);
    const std::string here = ValueAlone(words, taken, taken.target);
    const std::optional<double> exact =
        KindOf(taken.category).ExactValue(View(taken.category), state_, taken.target);
    // The same unit in two categories has factors written apart, which may differ in the
    // last bit: values are compared as numbers where the kinds reckon in numbers.
    const bool same = exact && number ? NearlyEqual(*exact, *number) : here == value;
    if (!categories.empty() && !same) {
      categories.clear();
      for (const Taken& other : choices)
        categories.push_back(Printed(units_.CategoryName(other.category)));
      throw CommandLineRefusal(Quoted(words.unit) + " and " + Quoted(words.target) +
                               " are units of more than one category: " + Joined(categories) +
                               kNameTheCategory);
    }
    value = here;
    number = exact;
    categories.push_back(Printed(units_.CategoryName(taken.category)));
  }
  return value;
}

// By their place the words may name a category that is no category meant: FF of
// varko FF hex dec begins no value, and names Temp. Difference. Three such words that
// convert as VALUE UNIT UNIT are taken so where by their place they do not.
std::string Converter::Converted(const std::vector<std::string>& words, bool alone) {
  const ConversionWords by_place = ReadConversionWords(words);
  if (!by_place.error.empty()) throw CommandLineRefusal(by_place.error);
  try {
    return alone ? Value(by_place) : Lines(by_place);
  } catch (const Refusal&) {
    if (words.size() != 3 || by_place.category.empty()) throw;
    const ConversionWords value_first{{}, words[0], words[1], words[2], {}};
    try {
      return alone ? Value(value_first) : Lines(value_first);
    } catch (const Refusal&) {
    }
    throw;  // the refusal of the words by their place
  }
}

std::string Converter::Lines(const std::vector<std::string>& words) {
  return Converted(words, false);
}

std::string Converter::Value(const std::vector<std::string>& words) {
  return Converted(words, true);
}

std::string Converter::Lines(const ConversionWords& words) {
  const std::vector<Taken> choices = Choose(words);
  if (!words.target.empty()) return TargetValue(words, choices) + "\n";
  const Taken& taken = choices.front();
  TakeValue(words, taken);
  const CategoryKind& kind = KindOf(taken.category);
  const RowValues cells = kind.Values(View(taken.category), state_, taken_at_);
  std::vector<std::string> values;
  std::vector<std::string> names;
  for (int i = 1; i <= kind.ItemCount(View(taken.category)); ++i) {
    values.push_back(ShownIn(taken, i, cells[i - 1], true));
    names.push_back(kind.ItemName(View(taken.category), i));
  }
  std::string text;
  for (const std::string& line :
       raw_ ? RawLines(values, names) : ConversionLines(values, names, taken.given))
    text += line + "\n";
  return text;
}

std::string Converter::Value(const ConversionWords& words) {
  const std::vector<Taken> choices = Choose(words);
  if (!words.target.empty()) return TargetValue(words, choices);
  TakeValue(words, choices.front());
  return ValueAlone(words, choices.front(), 1);
}

std::string Converter::Caveat() const {
  return last_category_ == 0 ? std::string() : KindOf(last_category_).ValuesCaveat(console_.Now());
}

}  // namespace varko
