// Which unit of a category a word on the command line names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varko {

struct UnitNames {
  std::string name;                // as the panel shows it (code page 437, no blanks around)
  std::vector<std::string> words;  // the words that name it whole: its abbreviation first
};

struct UnitChoice {
  int item = 0;                 // 1-based; 0 when the word names no unit or more than one
  std::vector<int> candidates;  // the units it could be, when more than one
};

// The name up to " (", without blanks around: "ft" of "ft (foot)", "sh tn" of
// "sh tn (US short ton)", the whole name when it has no " (".
std::string Abbreviation(std::string_view name);

// What the name says in its brackets, up to a comma, without blanks around: "foot" of
// "ft (foot)", "fathom" of "ftm (fathom, 6 ft)"; empty when the name has no " (".
std::string LongName(std::string_view name);

// The words that name a unit whole: its abbreviation, then its long name where it has one.
std::vector<std::string> UnitWords(std::string_view name);

// The unit that has the word as one of its words, in the same case or, where that names
// none or several, in any case; else the one unit whose name holds it, in any case. Where
// several units have it as a word, or none does and several names hold it, those are the
// candidates.
UnitChoice ChooseUnit(std::string_view word, const std::vector<UnitNames>& units);

}  // namespace varko
