// World time: the time of day in twenty groups of time zones, against the system clock.
#pragma once

#include <string>
#include <string_view>

#include "convert/category_kind.h"

namespace varko {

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
  void DrawPreview(Console& console, AppState& state) override;
  void Enter(Console& console, AppState& state) override;
  void RedrawValues(Console& console, AppState& state) override;
  bool IsStartKey(const AppState& state, int16_t code) const override;
  CellRequest InputRequest(Console& console, const AppState& state, int16_t key) const override;
  void BeforeInput(AppState& state) override;
  void AfterInput(Console& console, AppState& state) override;
};

}  // namespace varko
