// The categories of the unit file: items are units with conversion factors.
#pragma once

#include "convert/category_kind.h"

namespace varko {

extern const char kValuePattern[];          // "##.######^^^^  ", 15 columns
extern const char kSelectedValuePattern[];  // "##.######^^^^ ", 14 columns

class FileKind : public CategoryKind {
 public:
  void DrawPreview(Console& console, AppState& state) override;
  void RedrawValues(Console& console, AppState& state) override;
  bool IsStartKey(const AppState& state, int16_t code) const override;
  CellRequest InputRequest(Console& console, const AppState& state, int16_t key) const override;
  void AfterInput(Console& console, AppState& state) override;
  bool AcceptsInput(const AppState& state) const override;
};

// t of the unit whose factor is from_factor, in the unit whose factor is to_factor:
// t × to / from in double, or with inverse its reciprocal, from / (t × to); to be rounded
// to a single once, where it is drawn. NaN when either factor is 0.
double ConvertedValue(double t, double from_factor, double to_factor, bool inverse);

// The item name as the panel shows it: leading blanks removed, cut or padded to 27.
std::string PanelItemName(const std::string& name);

}  // namespace varko
