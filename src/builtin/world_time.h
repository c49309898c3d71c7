// World time: the time of day in twenty places of the time zone database, against the
// system clock, summer time included; the clock ticks while the screen shows it.
#pragma once

#include <string>
#include <string_view>

#include "builtin/zone_times.h"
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

class WorldTimeKind : public BuiltInKind {
 public:
  // The zones' offsets come from `zones`; without it (null) each zone keeps its standard
  // offset.
  explicit WorldTimeKind(ZoneSource* zones) : zones_(zones) {}

  std::string_view CategoryName() const override;
  int ItemCount(const CategoryView& view) const override;
  PanelCells Preview(const CategoryView& view, ClockTime now) const override;
  void Enter(ClockTime now, int first_item) override;
  RowValues Values(const CategoryView& view, const ConversionState& state,
                   ClockTime now) const override;
  // Another zone selected reads the time shown as its own: the clock is no longer shown.
  void StartPass(ConversionState& state, ClockTime now) override;
  PanelCells ShownValues(const CategoryView& view, const ConversionState& state,
                         ClockTime now) const override;
  bool IsStartKey(int16_t code) const override;
  CellRequest InputRequest(const ConversionState& state, int16_t key) const override;
  void BeforeInput(ConversionState& state) override;
  PanelCells InputEnd(const CategoryView& view, const ConversionState& state) const override;
  PanelCells AfterInput(const CategoryView& view, ConversionState& state) override;
  ValueColumns ValueCells() const override;
  std::string ItemName(const CategoryView& view, int item) const override;
  std::vector<std::string> ItemWords(int item) const override;
  std::vector<std::string> ItemNames(int item) const override;
  std::string ItemDetail(int item) const override;
  std::optional<ClockTime> PreviewChangesAt(ClockTime now) const override;
  std::optional<ClockTime> ValuesChangeAt(ClockTime now) const override;
  std::string ValuesCaveat(ClockTime now) const override;
  std::string RefusalText(int item, int code) const override;
  std::string RefusalMark(int item, int code) const override;
  bool AnswersTo(std::string_view word, std::string_view value) const override;

 private:
  // The zone's time of day at the instant.
  TimeOfDay ZoneTimeAt(UtcInstant instant, int zone) const;
  // The instant the rows show: the clock's, or that of the time typed in the zone.
  UtcInstant ShownInstant(int zone, UtcInstant now) const;
  // The rows below the list: the date at the instant in the zone and in UTC; or, while a
  // row keeps its standard offset for want of data, which rows do, with the title line's
  // mark.
  void AddFootRows(PanelCells& cells, UtcInstant instant, int zone) const;

  ZoneSource* zones_;
  // The time of the selected zone as last taken (hh:mm): the cell editor works on a
  // copy, so that a time that cannot be read leaves the last good one.
  std::string time_input_;
  // The zone whose clock time the screen shows, following the clock: the one selected on
  // entering, or on which Enter left the cell empty, until a time is taken or another
  // zone selected; 0 after that.
  int clock_zone_ = 0;
  // The cell editor asked for the empty cell's value: the present moment is taken, not the
  // hh:mm it shows (which a repeated hour would read an hour off).
  mutable bool present_taken_ = false;
};

}  // namespace varko
