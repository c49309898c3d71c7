// Temperature: Kelvin, Celsius, Rankine and Fahrenheit, related by formulas, not factors.
#pragma once

#include <array>
#include <string>

#include "convert/category_kind.h"

namespace varko {

// The four temperatures (K, °C, °R, °F) of a value t on scale 1..4 in that order.
std::array<double, 4> TemperaturesFrom(int scale, double t);

// Field 1..4 of an item's text: the formula that gives the item's scale from that scale.
std::string FormulaField(const std::string& item_text, int field);

class TemperatureKind : public CategoryKind {
 public:
  void DrawPreview(Console& console, AppState& state) override;
  void RedrawValues(Console& console, AppState& state) override;
  bool IsStartKey(const AppState& state, int16_t code) const override;
  CellRequest InputRequest(Console& console, const AppState& state, int16_t key) const override;
  void BeforeInput(AppState& state) override { state.value_entered = true; }
  void AfterInput(Console& console, AppState& state) override;
  void OnNavigation(Console& console, AppState& state) override;
};

}  // namespace varko
