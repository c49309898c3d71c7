// The categories of the unit file: items are units with conversion factors.
#pragma once

#include <string>

#include "convert/category_kind.h"

namespace varko {

class FileKind : public CategoryKind {
 public:
  int ItemCount(const CategoryView& view) const override;
  void DrawPreview(Console& console, const CategoryView& view) override;
  void RedrawValues(Console& console, const CategoryView& view, ConversionState& state) override;
  bool IsStartKey(int16_t code) const override;
  CellRequest InputRequest(Console& console, const ConversionState& state,
                           int16_t key) const override;
  void AfterInput(Console& console, const CategoryView& view, ConversionState& state) override;
  bool AcceptsInput(const CategoryView& view, const ConversionState& state) const override;
  ValueColumns ValueCells() const override;
  std::string ItemName(const CategoryView& view, int item) const override;
  std::optional<double> ExactValue(const CategoryView& view, const ConversionState& state,
                                   int item) const override;
};

// t of the unit whose factor is from_factor, in the unit whose factor is to_factor:
// t × to / from in double, or with inverse its reciprocal, from / (t × to); to be rounded
// to a single once, where it is drawn. NaN when either factor is 0.
double ConvertedValue(double t, double from_factor, double to_factor, bool inverse);

// The item name as the panel shows it: leading blanks removed, cut or padded to 27.
std::string PanelItemName(const std::string& name);

}  // namespace varko
