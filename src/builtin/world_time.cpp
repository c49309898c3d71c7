#include "builtin/world_time.h"

#include <iterator>
#include <string>

#include "console/run_error.h"
#include "input/characters.h"
#include "input/keys.h"
#include "input/number_text.h"
#include "shared/screen_layout.h"

namespace varko {

namespace {

constexpr int kValueCol = 40;
constexpr int kCellWidth = 7;
constexpr int kZoneTimeWidth = 6;  // the day marker, hh:mm
constexpr int kNameCol = 49;
constexpr size_t kNameWidth = 32;
constexpr int kZoneOneFromUtc = 9;
constexpr int kHoursPerDay = 24;
constexpr char kTimeCharacters[] = "0123456789:";

// The zones, each with its hours from zone 1.
struct Zone {
  const char* name;
  int hours;
};

constexpr Zone kZones[] = {
    {"Korea, Japan", 0},
    {"China, Hongkong, Philippiness", -1},
    {"Thailand, Indonesia, Malysia", -2},
    {"Burma", -3},
    {"Srilanka, India, Nepal", -4},
    {"Afganistan", -5},
    {"Iraq, Kenya, Iran, Kuwait", -6},
    {"Finland, Eqypt, Turkey, Israel", -7},
    {"France, Germany, Itary, Sweden", -8},
    {"U.K., Switzerland, Denmark", -8},
    {"(G.M.T.) Spain, Morocco", -9},
    {"Argentina, Brazil", -12},
    {"(A.S.T.) Puerto-Rico, Uruguay", -13},
    {"(E.S.T.) Washington, N.Y.", -14},
    {"(C.S.T.) Chicago, Mexico", -15},
    {"(M.S.T.) Denver, Wester-Mexico", -16},
    {"(P.S.T.) SanFran.,Vancouver,L.A.", -17},
    {"Alaska, Hawaii", -19},
    {"New Zealand", 3},
    {"Australia, Guam, Papua", 1},
};
constexpr int kZoneCount = static_cast<int>(std::size(kZones));

bool AllDigits(std::string_view text) {
  for (char ch : text) {
    if (!IsDigit(ch)) return false;
  }
  return true;
}

int Offset(int zone) { return kZones[zone - 1].hours; }

std::string MinutesPart(TimeOfDay time) { return TimeInputText(time).substr(2); }

// The time of a zone now.
TimeOfDay ZoneTimeNow(Console& console, int zone) {
  return ShiftedTime(ZoneOneTime(console.UtcTimeText()), Offset(zone));
}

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

int WorldTimeKind::ItemCount(const CategoryView&) const { return kZoneCount; }

void WorldTimeKind::DrawPreview(Console& console, const CategoryView& view) {
  const ColorScheme& colors = view.settings.colors;
  const TimeOfDay now = ZoneOneTime(console.UtcTimeText());
  const std::string minutes = MinutesPart(now);
  for (int i = 1; i <= kZoneCount; ++i) {
    console.SetColor(colors.normal_text, 0);
    console.SetCursor(ItemRow(i), kValueCol);
    console.WriteText(ZoneTimeText(static_cast<float>(now.hours + Offset(i)), minutes));
    console.SetColor(colors.unit_text, 0);
    console.SetCursor(ItemRow(i), kNameCol);
    console.WriteText(std::string(kZones[i - 1].name).substr(0, kNameWidth));
  }
}

void WorldTimeKind::Enter(Console& console, int first_item) {
  // The time of the zone that the first pass selects, so that it shows the same times as
  // the preview.
  time_input_ = TimeInputText(ZoneTimeNow(console, first_item));
}

void WorldTimeKind::RedrawValues(Console& console, const CategoryView& view,
                                 ConversionState& state) {
  const ColorScheme& colors = view.settings.colors;
  const int s = state.selected_item;
  const TimeOfDay typed = ReadTimeInput(time_input_);
  const std::string minutes = MinutesPart(typed);
  // The typed time of zone s, moved to zone 1; the other zones follow from there.
  const int base = typed.hours - Offset(s);
  for (int i = 1; i <= kZoneCount; ++i) {
    if (i == s) {
      console.SetColor(colors.highlight_text, colors.highlight_background);
    } else {
      console.SetColor(colors.normal_text, 0);
    }
    console.SetCursor(ItemRow(i), kValueCol);
    console.WriteText(ZoneTimeText(static_cast<float>(base + Offset(i)), minutes) + " ");
  }
}

bool WorldTimeKind::IsStartKey(int16_t code) const {
  return code == kKeyEnter || code == kKeySpace || (code >= '0' && code <= '9');
}

CellRequest WorldTimeKind::InputRequest(Console& console, const ConversionState& state,
                                        int16_t key) const {
  const int zone = state.selected_item;
  // An empty field is the zone's time when the edit ends: Enter gives the time it was
  // pressed.
  auto clock_time = [&console, zone] { return TimeInputText(ZoneTimeNow(console, zone)); };
  return CellRequest{ItemRow(zone), kValueCol,       kCellWidth, kValueCol + 1,
                     key,           kTimeCharacters, clock_time};
}

void WorldTimeKind::BeforeInput(ConversionState& state) { state.input_text = time_input_; }

void WorldTimeKind::AfterInput(Console& console, const CategoryView& view, ConversionState& state) {
  console.SetColor(view.settings.colors.normal_text, 0);
  console.SetCursor(ItemRow(state.selected_item), kValueCol + kCellWidth);
  console.WriteText("  ");
  time_input_ = TimeInputText(ReadTimeInput(state.input_text));
}

ValueColumns WorldTimeKind::ValueCells() const { return {kValueCol, kZoneTimeWidth}; }

std::string WorldTimeKind::ItemName(const CategoryView&, int item) const {
  return kZones[item - 1].name;
}

// A zone is named by its row's number: its name holds no word to go by.
std::vector<std::string> WorldTimeKind::ItemWords(int item) const { return {std::to_string(item)}; }

}  // namespace varko
