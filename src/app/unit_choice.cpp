#include "app/unit_choice.h"

#include <algorithm>

#include "input/blanks.h"
#include "input/characters.h"

namespace varko {

namespace {

UnitChoice OneOf(std::vector<int> found) {
  UnitChoice choice;
  if (found.size() == 1) {
    choice.item = found[0];
  } else {
    choice.candidates = std::move(found);
  }
  return choice;
}

}  // namespace

std::string Abbreviation(std::string_view name) {
  const std::string trimmed = TrimBlanks(name);
  return TrimRightBlanks(std::string_view(trimmed).substr(0, trimmed.find(" (")));
}

std::string LongName(std::string_view name) {
  const std::string trimmed = TrimBlanks(name);
  const size_t open = trimmed.find(" (");
  if (open == std::string::npos) return {};
  std::string_view inside = std::string_view(trimmed).substr(open + 2);
  inside = inside.substr(0, std::min(inside.find(')'), inside.find(',')));
  return TrimBlanks(inside);
}

std::vector<std::string> UnitWords(std::string_view name) {
  std::vector<std::string> words = {Abbreviation(name)};
  std::string long_name = LongName(name);
  if (!long_name.empty()) words.push_back(std::move(long_name));
  return words;
}

UnitChoice ChooseUnit(std::string_view word, const std::vector<UnitNames>& units) {
  if (word.empty()) return {};
  const std::string upper = UpperCase(word);
  std::vector<int> exact;
  std::vector<int> whole;
  std::vector<int> part;
  for (size_t i = 0; i < units.size(); ++i) {
    const int item = static_cast<int>(i) + 1;
    const std::vector<std::string>& words = units[i].words;
    if (std::find(words.begin(), words.end(), word) != words.end()) exact.push_back(item);
    if (std::any_of(words.begin(), words.end(),
                    [&upper](const std::string& w) { return UpperCase(w) == upper; }))
      whole.push_back(item);
    if (UpperCase(units[i].name).find(upper) != std::string::npos) part.push_back(item);
  }
  // ms and Ms are the millisecond and the megasecond: the case decides where it can.
  if (exact.size() == 1) return OneOf(exact);
  return OneOf(!whole.empty() ? whole : part);
}

}  // namespace varko
