// Temperature: Kelvin, Celsius, Rankine and Fahrenheit, related by formulas, not factors.
#pragma once

#include <array>
#include <string>

#include "convert/category_kind.h"

namespace varko {

inline constexpr char kTemperatureName[] = "Temperature      ";

// The four temperatures (K, °C, °R, °F) of a value t on scale 1..4 in that order.
std::array<double, 4> TemperaturesFrom(int scale, double t);

class TemperatureKind : public CategoryKind {
 public:
  int ItemCount(const CategoryView&) const override { return kScaleCount; }
  void DrawPreview(Console& console, const CategoryView& view) override;
  void RedrawValues(Console& console, const CategoryView& view, ConversionState& state) override;
  bool IsStartKey(int16_t code) const override;
  CellRequest InputRequest(Console& console, const ConversionState& state,
                           int16_t key) const override;
  void BeforeInput(ConversionState& state) override { state.value_entered = true; }
  void AfterInput(Console& console, const CategoryView& view, ConversionState& state) override;
  void OnNavigation(Console& console, const CategoryView& view,
                    const ConversionState& state) override;

 private:
  static constexpr int kScaleCount = 4;
  // The temperatures of the last value taken, K, °C, °R, °F.
  std::array<double, kScaleCount> temperatures_{};
};

}  // namespace varko
