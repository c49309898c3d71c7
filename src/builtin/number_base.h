// Number base: a whole number shown in binary, octal, decimal and hexadecimal at once.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "convert/category_kind.h"

namespace varko {

// The largest value the rows can show: octal 7777777, hexadecimal 1FFFFF, 21 binary digits.
constexpr float kLargestBaseValue = 2097151;

// The base of item 1..4: 2, 8, 10, 16.
int BaseOfItem(int item);

// True when every character of the text is a digit of the base; for base 10, when the
// text (blanks aside) is one decimal number, as the calculator leaves an expression.
bool IsTextInBase(std::string_view text, int base);

// The value of a text that IsTextInBase accepts, read unsigned (FFFF is 65535). Raises the
// overflow error above kLargestBaseValue and the illegal-function-call error below 0.
float ReadInBase(std::string_view text, int base);

// The digits of the value in the base, right-aligned in 22 columns.
std::string BaseText(float value, int base);

class NumberBaseKind : public BuiltInKind {
 public:
  std::string_view CategoryName() const override;
  int ItemCount(const CategoryView&) const override { return kItems; }
  PanelCells Preview(const CategoryView& view, ClockTime now) const override;
  RowValues Values(const CategoryView& view, const ConversionState& state,
                   ClockTime now) const override;
  PanelCells ShownValues(const CategoryView& view, const ConversionState& state,
                         ClockTime now) const override;
  bool IsStartKey(int16_t code) const override;
  CellRequest InputRequest(const ConversionState& state, int16_t key) const override;
  void BeforeInput(ConversionState& state) override { state.value_entered = true; }
  PanelCells AfterInput(const CategoryView& view, ConversionState& state) override;
  PanelCells OnNavigation(const CategoryView& view, const ConversionState& state) const override;
  // In the hexadecimal row the letters A to D are digits.
  bool LettersSelect(const ConversionState& state) const override {
    return state.selected_item != kItems;
  }
  ValueColumns ValueCells() const override;
  std::string ItemName(const CategoryView& view, int item) const override;
  std::vector<std::string> ItemWords(int item) const override;
  std::string RefusalText(int item, int code) const override;
  std::vector<std::string> ItemNames(int item) const override;

 private:
  static constexpr int kItems = 4;
  // The value in every base, as the last value taken showed it (item 1..4).
  std::array<std::string, kItems + 1> base_texts_;
};

}  // namespace varko
