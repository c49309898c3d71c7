// What the words of a conversion ask for, by their place: CATEGORY VALUE [UNIT [UNIT]], or
// VALUE UNIT [UNIT] when the first word is a value; and the words of a batch line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varko {

struct ConversionWords {
  std::string category;  // empty: the category of the unit (or the two units) named
  std::string value;
  std::string unit;    // empty: the category's first unit
  std::string target;  // the unit to print the value in; empty: every unit
  std::string error;   // why the words are no conversion; the rest is empty then
};

// A value comes first when the word begins with a digit or a point, or with a sign before
// one (12, .5, -40, 2*3, 12:00): no category is named so. Anything else names a category.
bool BeginsWithValue(std::string_view word);

ConversionWords ReadConversionWords(const std::vector<std::string>& words);

// The words of a line of a batch: split at tabs where it has one (so a word may hold
// blanks: "1<TAB>US gal<TAB>L"), else at blanks; no empty word.
std::vector<std::string> BatchLineWords(std::string_view line);

}  // namespace varko
