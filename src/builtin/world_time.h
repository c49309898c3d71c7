// World time: the time of day in twenty groups of time zones, against the system clock.
#pragma once

#include <string>
#include <string_view>

#include "convert/category_kind.h"

namespace varko {

inline constexpr char kWorldTimeName[] = "World Time       ";

struct TimeOfDay {
  int hours = 0;    // 0..23
  int minutes = 0;  // 0..59
};

// A typed time: h, hh, h:mm or hh:mm. Anything else, hours above 23 or minutes above 59
// raise the illegal-function-call error.
TimeOfDay ReadTimeInput(std::string_view text);

// The time as hh:mm.
std::string TimeInputText(TimeOfDay time);

// The time of zone 1 (Korea, Japan: UTC + 9 hours) from the UTC clock text hh:mm:ss.
TimeOfDay ZoneOneTime(std::string_view utc_text);

// The time of day `offset` whole hours away from `time`.
TimeOfDay ShiftedTime(TimeOfDay time, int offset);

// A day marker (" " same day, "+" next, "-" previous), the hour as two digits, then the
// minutes part as it stands: [ 09:30], [+00:15], [-22:30].
std::string ZoneTimeText(float hours, std::string_view minutes);

class WorldTimeKind : public CategoryKind {
 public:
  int ItemCount(const CategoryView& view) const override;
  void DrawPreview(Console& console, const CategoryView& view) override;
  void Enter(Console& console, int first_item) override;
  void RedrawValues(Console& console, const CategoryView& view, ConversionState& state) override;
  bool IsStartKey(int16_t code) const override;
  CellRequest InputRequest(Console& console, const ConversionState& state,
                           int16_t key) const override;
  void BeforeInput(ConversionState& state) override;
  void AfterInput(Console& console, const CategoryView& view, ConversionState& state) override;
  ValueColumns ValueCells() const override;
  std::string ItemName(const CategoryView& view, int item) const override;
  std::vector<std::string> ItemWords(int item) const override;

 private:
  // The time of the selected zone as last taken (hh:mm): the cell editor works on a
  // copy, so that a time that cannot be read leaves the last good one.
  std::string time_input_;
};

}  // namespace varko
