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

// The item name as the panel shows it: leading blanks removed, cut or padded to 27.
std::string PanelItemName(const std::string& name);

}  // namespace varko
