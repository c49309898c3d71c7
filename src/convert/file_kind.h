// The categories of the unit file: items are units with conversion factors.
#pragma once

#include <string>

#include "convert/category_kind.h"

namespace varko {

class FileKind : public CategoryKind {
 public:
  int ItemCount(const CategoryView& view) const override;
  PanelCells Preview(const CategoryView& view, ClockTime now) const override;
  RowValues Values(const CategoryView& view, const ConversionState& state,
                   ClockTime now) const override;
  std::string RowValue(const CategoryView& view, const ConversionState& state, ClockTime now,
                       int item) const override;
  PanelCells ShownValues(const CategoryView& view, const ConversionState& state,
                         ClockTime now) const override;
  bool IsStartKey(int16_t code) const override;
  CellRequest InputRequest(const ConversionState& state, int16_t key) const override;
  PanelCells InputEnd(const CategoryView& view, const ConversionState& state) const override;
  PanelCells AfterInput(const CategoryView& view, ConversionState& state) override;
  bool AcceptsInput(const CategoryView& view, const ConversionState& state) const override;
  ValueColumns ValueCells() const override;
  std::string ItemName(const CategoryView& view, int item) const override;
  std::optional<double> ExactValue(const CategoryView& view, const ConversionState& state,
                                   int item) const override;
};

// t of the unit `from` in the unit `to`, in double: t × f(to) / f(from) for two plain units
// (the ratio taken as a fraction of small whole numbers where it lies within a few ulps of
// one, so that 1 GB is 1000 MB and 11 st 154 lb),
// through the reference amount where either is reciprocal; with inverse, how many of
// `from` make t of `to` (1 / (t × f(to) / f(from)) for plain units). Rounded to 7 digits
// once, where it is drawn. NaN when either factor is 0; not finite where the reference
// amount is 0 for a reciprocal unit (0 L/100km is no mpg).
double ConvertedValue(double t, const Unit& from, const Unit& to, bool inverse);

// The item name as the panel shows it: leading blanks removed, cut or padded to 27.
std::string PanelItemName(const std::string& name);

}  // namespace varko
