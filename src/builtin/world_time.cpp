#include "builtin/world_time.h"

#include <cctype>

#include "console/run_error.h"
#include "input/keys.h"
#include "input/number_text.h"

namespace varko {

namespace {

constexpr int kCategory = 4;
constexpr int kValueCol = 40;
constexpr int kCellWidth = 7;
constexpr int kNameCol = 49;
constexpr size_t kNameWidth = 32;
constexpr int kZoneOneFromUtc = 9;
constexpr int kHoursPerDay = 24;

bool AllDigits(std::string_view text) {
  for (char ch : text) {
    if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
  }
  return true;
}

int Offset(const AppState& state, int zone) {
  return RoundToInt(state.catalog.factors[kCategory][zone]);
}

std::string MinutesPart(TimeOfDay time) { return TimeInputText(time).substr(2); }

}  // namespace

TimeOfDay ReadTimeInput(std::string_view text) {
  const size_t colon = text.find(':');
  const std::string_view hours = text.substr(0, colon);
  const std::string_view minutes =
      colon == std::string_view::npos ? std::string_view("00") : text.substr(colon + 1);
  if (hours.empty() || hours.size() > 2 || minutes.size() != 2 || !AllDigits(hours) ||
      !AllDigits(minutes)) {
    throw RunError(kIllegalFunctionCall);
  }
  TimeOfDay time{std::stoi(std::string(hours)), std::stoi(std::string(minutes))};
  if (time.hours > 23 || time.minutes > 59) throw RunError(kIllegalFunctionCall);
  return time;
}

std::string TimeInputText(TimeOfDay time) {
  const char text[] = {
      static_cast<char>('0' + time.hours / 10), static_cast<char>('0' + time.hours % 10), ':',
      static_cast<char>('0' + time.minutes / 10), static_cast<char>('0' + time.minutes % 10)};
  return std::string(text, sizeof text);
}

TimeOfDay ZoneOneTime(std::string_view utc_text) {
  return ShiftedTime(ReadTimeInput(utc_text.substr(0, 5)), kZoneOneFromUtc);
}

TimeOfDay ShiftedTime(TimeOfDay time, int offset) {
  time.hours = ((time.hours + offset) % kHoursPerDay + kHoursPerDay) % kHoursPerDay;
  return time;
}

std::string ZoneTimeText(float hours, std::string_view minutes) {
  std::string text;
  if (hours >= kHoursPerDay) {
    text = "+" + ShortDigits(hours - kHoursPerDay);
  } else if (hours < 0) {
    text = "-" + ShortDigits(hours + kHoursPerDay);
  } else {
    text = " " + ShortDigits(hours);
  }
  if (text.size() == 2) text.insert(1, "0");
  return text + std::string(minutes);
}

void WorldTimeKind::DrawPreview(Console& console, AppState& state) {
  const TimeOfDay now = ZoneOneTime(console.UtcTimeText());
  const std::string minutes = MinutesPart(now);
  const int count = state.catalog.ItemCount(kCategory);
  for (int i = 1; i <= count; ++i) {
    console.SetColor(state.colors.normal_text, 0);
    console.SetCursor(i + 2, kValueCol);
    console.WriteText(ZoneTimeText(static_cast<float>(now.hours + Offset(state, i)), minutes));
    console.SetColor(state.colors.unit_text, 0);
    console.SetCursor(i + 2, kNameCol);
    console.WriteText(state.catalog.names[kCategory][i].substr(0, kNameWidth));
  }
}

void WorldTimeKind::Enter(Console& console, AppState& state) {
  // The time of the zone that the first pass selects (zone 1, or the zone clicked in the
  // preview), so that it shows the same times as the preview.
  int zone = 1;
  const MouseState& mouse = state.mouse;
  if (mouse.buttons == 1 && mouse.col > 36 && mouse.row >= 3 &&
      mouse.row <= state.catalog.ItemCount(kCategory) + 2)
    zone = mouse.row - 2;
  state.time_input =
      TimeInputText(ShiftedTime(ZoneOneTime(console.UtcTimeText()), Offset(state, zone)));
}

void WorldTimeKind::RedrawValues(Console& console, AppState& state) {
  const int s = state.selected_item;
  const TimeOfDay typed = ReadTimeInput(state.time_input);
  const std::string minutes = MinutesPart(typed);
  // The typed time of zone s, moved to zone 1; the other zones follow from there.
  const int base = typed.hours - Offset(state, s);
  const int count = state.catalog.ItemCount(kCategory);
  for (int i = 1; i <= count; ++i) {
    if (i == s) {
      console.SetColor(state.colors.highlight_text, state.colors.highlight_background);
    } else {
      console.SetColor(state.colors.normal_text, 0);
    }
    console.SetCursor(i + 2, kValueCol);
    console.WriteText(ZoneTimeText(static_cast<float>(base + Offset(state, i)), minutes) + " ");
  }
}

bool WorldTimeKind::IsStartKey(const AppState&, int16_t code) const {
  return code == kKeyEnter || code == kKeySpace || (code >= '0' && code <= '9');
}

CellRequest WorldTimeKind::InputRequest(Console& console, const AppState& state,
                                        int16_t key) const {
  const int offset = Offset(state, state.selected_item);
  // Asked when the edit ends, so an empty Enter gives the time it was pressed.
  auto clock_time = [&console, offset] {
    return TimeInputText(ShiftedTime(ZoneOneTime(console.UtcTimeText()), offset));
  };
  return CellRequest{
      state.selected_item + 2, kValueCol, kCellWidth, kValueCol + 1, key, kCategory, clock_time};
}

void WorldTimeKind::BeforeInput(AppState& state) {
  // The editor works on a copy, so that a time that cannot be read leaves the last good one.
  state.input_text = state.time_input;
}

void WorldTimeKind::AfterInput(Console& console, AppState& state) {
  console.SetColor(state.colors.normal_text, 0);
  console.SetCursor(state.selected_item + 2, kValueCol + kCellWidth);
  console.WriteText("  ");
  state.time_input = TimeInputText(ReadTimeInput(state.input_text));
}

}  // namespace varko
