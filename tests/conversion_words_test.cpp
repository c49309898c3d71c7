/*
 * Checks that a list of words is sorted into category, value, unit and target by place, and that a
 * batch line is split into such a list. The first word settles the place of the others: one that
 * begins like a number is the value, and one that does not is the category, with the value after
 * it.
 */
#include "app/conversion_words.h"

#include <gtest/gtest.h>

namespace varko {
namespace {

using Words = std::vector<std::string>;

TEST(ConversionWordsTest, TakenByTheirPlace) {
  const std::string forms = "CATEGORY VALUE [UNIT [UNIT]] or VALUE UNIT [UNIT]";
  struct Case {
    Words words;
    ConversionWords conversion;
  };
  // After a category the next word is the value even without a digit, as FF is in the base row.
  // When the words cannot be read, the error is set and the four other fields stay empty.
  const Case cases[] = {
      {{"LEN", "12"}, {"LEN", "12", "", "", ""}},
      {{"LEN", "12", "ft"}, {"LEN", "12", "ft", "", ""}},
      {{"LEN", "12", "ft", "m"}, {"LEN", "12", "ft", "m", ""}},
      {{"12", "ft"}, {"", "12", "ft", "", ""}},
      {{"12", "ft", "m"}, {"", "12", "ft", "m", ""}},
      {{".5", "mi", "km"}, {"", ".5", "mi", "km", ""}},
      {{"-40", "F", "C"}, {"", "-40", "F", "C", ""}},
      {{"+1", "h"}, {"", "+1", "h", "", ""}},
      {{"2*3", "ft"}, {"", "2*3", "ft", "", ""}},
      {{"12:00", "11"}, {"", "12:00", "11", "", ""}},
      {{"temp", "-40", "F"}, {"temp", "-40", "F", "", ""}},  // the value of a category
      {{"base", "FF", "hex", "dec"}, {"base", "FF", "hex", "dec", ""}},
      {{"-", "12"}, {"-", "12", "", "", ""}},  // a sign alone is no value
      {{"12"}, {"", "", "", "", "'12' needs its unit: a conversion is " + forms}},
      {{"LEN"}, {"", "", "", "", "no value: a conversion is " + forms}},
      {{"12", "ft", "m", "km"}, {"", "", "", "", "too many words: a conversion is " + forms}},
      {{"LEN", "12", "ft", "m", "km"},
       {"", "", "", "", "too many words: a conversion is " + forms}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.words));
    const ConversionWords read = ReadConversionWords(c.words);
    EXPECT_EQ(read.category, c.conversion.category);
    EXPECT_EQ(read.value, c.conversion.value);
    EXPECT_EQ(read.unit, c.conversion.unit);
    EXPECT_EQ(read.target, c.conversion.target);
    EXPECT_EQ(read.error, c.conversion.error);
  }
}

TEST(ConversionWordsTest, BatchLines) {
  const std::pair<std::string, Words> cases[] = {
      {"12 ft m", {"12", "ft", "m"}},
      {"  12   ft  m  ", {"12", "ft", "m"}},
      {"1\tUS gal\tL", {"1", "US gal", "L"}},  // a tab: the words may hold blanks
      {" flow (mass) \t1\tkg/s\t", {"flow (mass)", "1", "kg/s"}},
      {"", {}},
      {"   ", {}},
  };
  // Blanks around a word are dropped in lines with tabs too, and the tab that ends the flow line
  // adds no empty word.
  for (const auto& [line, words] : cases) EXPECT_EQ(BatchLineWords(line), words) << line;
}

}  // namespace
}  // namespace varko
