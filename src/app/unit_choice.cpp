#include "app/unit_choice.h"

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

UnitChoice ChooseUnit(std::string_view word, const std::vector<UnitNames>& units) {
  const std::string upper = UpperCase(word);
  if (upper.empty()) return {};
  std::vector<int> whole;
  std::vector<int> part;
  for (size_t i = 0; i < units.size(); ++i) {
    const int item = static_cast<int>(i) + 1;
    for (const std::string& unit_word : units[i].words) {
      if (UpperCase(unit_word) == upper) {
        whole.push_back(item);
        break;
      }
    }
    if (UpperCase(units[i].name).find(upper) != std::string::npos) part.push_back(item);
  }
  return OneOf(whole.empty() ? part : whole);
}

}  // namespace varko
