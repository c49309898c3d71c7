/*
 * Sorts the words of a conversion into category, value and units by their place alone, looking no
 * name up. BeginsWithValue decides whether a category leads, and ReadConversionWords hands out the
 * rest in order, returning a wrong count as an error text instead of throwing.
 */
#include "app/conversion_words.h"

#include <algorithm>

#include "console/quoting.h"
#include "input/characters.h"

namespace varko {

namespace {

constexpr char kForms[] = "CATEGORY VALUE [UNIT [UNIT]] or VALUE UNIT [UNIT]";

ConversionWords Refused(std::string error) {
  ConversionWords words;
  words.error = std::move(error);
  return words;
}

}  // namespace

bool BeginsWithValue(std::string_view word) {
  // Skips one sign at most, so a lone "-" is no value: first is 1, which is not below its size.
  size_t first = word.empty() || (word[0] != '-' && word[0] != '+') ? 0 : 1;
  return first < word.size() && (IsDigit(word[first]) || word[first] == '.');
}

ConversionWords ReadConversionWords(const std::vector<std::string>& words) {
  ConversionWords conversion;
  size_t next = 0;
  const bool with_category = !words.empty() && !BeginsWithValue(words[0]);
  if (with_category) conversion.category = words[next++];
  const size_t left = words.size() - next;
  if (left == 0) return Refused("no value: a conversion is " + std::string(kForms));
  // "12" alone stops here, while "length 12" passes with its unit left empty.
  if (!with_category && left == 1)
    return Refused(QuotedText(words[0]) + " needs its unit: a conversion is " + kForms);
  if (left > 3) return Refused("too many words: a conversion is " + std::string(kForms));
  conversion.value = words[next++];
  if (next < words.size()) conversion.unit = words[next++];
  if (next < words.size()) conversion.target = words[next++];
  return conversion;
}

std::vector<std::string> BatchLineWords(std::string_view line) {
  const char separator = line.find('\t') != std::string_view::npos ? '\t' : ' ';
  std::vector<std::string> words;
  size_t begin = 0;
  while (begin <= line.size()) {
    // With no separator left, find gives npos and min turns it into the line's end; begin then
    // lands one past it and the loop stops.
    const size_t end = std::min(line.find(separator, begin), line.size());
    std::string_view word = line.substr(begin, end - begin);
    // Blanks around a word between tabs are no part of it.
    while (!word.empty() && word.front() == ' ') word.remove_prefix(1);
    while (!word.empty() && word.back() == ' ') word.remove_suffix(1);
    if (!word.empty()) words.emplace_back(word);
    begin = end + 1;
  }
  return words;
}

}  // namespace varko
