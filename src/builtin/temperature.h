// Temperature: Kelvin, Celsius, Rankine and Fahrenheit, related by formulas, not factors.
#pragma once

#include <array>
#include <string>

#include "convert/category_kind.h"
#include "convert/show_value.h"

namespace varko {

// A temperature's cell: it stands four columns in, padded to 20, and never takes commas.
inline constexpr ValueCell kTemperatureCell{3, "    ##.####^^^^     ", "    ", 16, false};

// K, °C, °R and °F, in that order.
constexpr int kTemperatureScales = 4;

// The four temperatures of a value t on scale 1..4.
std::array<double, kTemperatureScales> TemperaturesFrom(int scale, double t);
// True for a value below 0 K on scale 1..4, which no temperature has.
bool IsBelowAbsoluteZero(int scale, double t);

class TemperatureKind : public BuiltInKind {
 public:
  std::string_view CategoryName() const override;
  int ItemCount(const CategoryView&) const override { return kTemperatureScales; }
  PanelCells Preview(const CategoryView& view, ClockTime now) const override;
  RowValues Values(const CategoryView& view, const ConversionState& state,
                   ClockTime now) const override;
  // Until a value is taken the cell starts from 0.
  void StartPass(ConversionState& state, ClockTime now) override;
  PanelCells ShownValues(const CategoryView& view, const ConversionState& state,
                         ClockTime now) const override;
  bool IsStartKey(int16_t code) const override;
  CellRequest InputRequest(const ConversionState& state, int16_t key) const override;
  void BeforeInput(ConversionState& state) override { state.value_entered = true; }
  PanelCells AfterInput(const CategoryView& view, ConversionState& state) override;
  PanelCells OnNavigation(const CategoryView& view, const ConversionState& state) const override;
  ValueColumns ValueCells() const override;
  std::string ItemName(const CategoryView& view, int item) const override;
  std::vector<std::string> ItemWords(int item) const override;
  std::optional<double> ExactValue(const CategoryView& view, const ConversionState& state,
                                   int item) const override;
  std::string RefusalText(int item, int code) const override;
  std::string RefusalMark(int item, int code) const override;
  bool NamesItsWordsFirst() const override { return true; }

 private:
  // The temperatures of the last value taken.
  std::array<double, kTemperatureScales> temperatures_{};
};

}  // namespace varko
