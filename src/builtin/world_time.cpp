#include "builtin/world_time.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "console/run_error.h"
#include "input/blanks.h"
#include "input/characters.h"
#include "input/key_codes.h"
#include "shared/screen_layout.h"

namespace varko {

namespace {

constexpr char kName[] = "World Time       ";
// With a time of day, "time" is world time; with a number, the Time category of the file.
constexpr char kTimeWord[] = "TIME";
constexpr int kValueCol = 40;
constexpr int kCellWidth = 7;
constexpr int kZoneTimeWidth = 6;  // the day marker, hh:mm
constexpr int kNameCol = 49;
constexpr size_t kNameWidth = 32;
constexpr int kMinutesPerHour = 60;
constexpr char kTimeCharacters[] = "0123456789:";
constexpr char kNoZoneDataMark[] = "<NO ZONE DATA>";
constexpr int kNoZoneDataCol = kTitleNoteCol + 1;
// The two free rows below the rows (row 25 stays blank: at 80 x 23 the title's note is laid
// over it) give the date there and UTC's, or name the rows that keep their standard offset.
constexpr int kFootRow = ItemRow(kZoneCount) + 1;
constexpr size_t kFootWidth = 40;
constexpr char kStandardNote[] = "Standard offset, no zone data:";
constexpr char kUtcLabel[] = "UTC";

std::string Fitted(const std::string& text, size_t width) {
  return (text + std::string(width, ' ')).substr(0, width);
}

// A row's letter, as the screen labels it: A for the first.
char ItemLetter(int zone) { return static_cast<char>('A' + zone - 1); }

UtcInstant InstantOf(ClockTime time) { return std::chrono::floor<std::chrono::seconds>(time); }

// Every zone's time changes at the start of a UTC minute: all offsets are whole minutes.
ClockTime NextMinute(ClockTime now) {
  return std::chrono::floor<std::chrono::minutes>(now) + std::chrono::minutes(1);
}

// True for empty text as well, so ReadTimeInput checks the lengths itself.
bool AllDigits(std::string_view text) {
  for (char ch : text) {
    if (!IsDigit(ch)) return false;
  }
  return true;
}

}  // namespace

TimeOfDay ReadTimeInput(std::string_view text) {
  const size_t colon = text.find(':');
  // Without a colon, find gives npos and the whole text is the hours: "7" is read as 7:00.
  const std::string_view hours = text.substr(0, colon);
  const std::string_view minutes =
      colon == std::string_view::npos ? std::string_view("00") : text.substr(colon + 1);
  // The lengths are bounded before std::stoi runs, so it meets one or two digits and cannot
  // overflow or throw an error of its own. ":30" fails for want of hours, "7:5" for its single
  // minute digit, and "1:2:" because the second colon is no digit.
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
  // The array has no terminating zero, so its size must be passed. 7 hours and 5 minutes give
  // "07:05".
  return std::string(text, sizeof text);
}

TimeOfDay WorldTimeKind::ZoneTimeAt(UtcInstant instant, int zone) const {
  // The offset is looked up at this very instant, so summer time counts; minute 570 of the day
  // becomes 9:30.
  const int minute = LocalTimeAt(instant, ZoneOffset(zones_, zone, instant)).minute;
  return TimeOfDay{minute / kMinutesPerHour, minute % kMinutesPerHour};
}

std::string_view WorldTimeKind::CategoryName() const { return kName; }

int WorldTimeKind::ItemCount(const CategoryView&) const { return kZoneCount; }

PanelCells WorldTimeKind::Preview(const CategoryView&, ClockTime now) const {
  const ZoneTexts texts = ZoneTextsAt(zones_, InstantOf(now), 1);
  PanelCells cells;
  for (int i = 1; i <= kZoneCount; ++i) {
    cells.push_back({ItemRow(i), kValueCol, texts[i - 1], ColorRole::kNormalText});
    cells.push_back({ItemRow(i), kNameCol, std::string(kZones[i - 1].text).substr(0, kNameWidth),
                     ColorRole::kItemName});
  }
  AddFootRows(cells, InstantOf(now), 1);
  return cells;
}

void WorldTimeKind::AddFootRows(PanelCells& cells, UtcInstant instant, int zone) const {
  const std::vector<int> zones = ZonesWithoutData(zones_, instant);
  std::string first;
  std::string second;
  if (zones.empty()) {
    // The zone's weekday and date, and UTC's, at the instant shown.
    const std::string city = PlaceCity(kZones[zone - 1].place);
    const size_t width = std::max(city.size(), std::string_view(kUtcLabel).size()) + 2;
    first = Fitted(city + ":", width) +
            DateTimeText(LocalTimeAt(instant, ZoneOffset(zones_, zone, instant)));
    second = Fitted(std::string(kUtcLabel) + ":", width) +
             DateTimeText(LocalTimeAt(instant, std::chrono::minutes(0)));
  } else {
    // Which rows keep their standard offset, with the title line's mark.
    first = kStandardNote;
    for (int row : zones) second += std::string(second.empty() ? "" : " ") + ItemLetter(row);
    if (zones.size() == kZones.size()) second = "every row";
    cells.push_back({kTitleRow, kNoZoneDataCol, kNoZoneDataMark, ColorRole::kTitle});
  }
  cells.push_back({kFootRow, kValueCol, Fitted(first, kFootWidth), ColorRole::kNormalText});
  cells.push_back({kFootRow + 1, kValueCol, Fitted(second, kFootWidth), ColorRole::kNormalText});
}

void WorldTimeKind::Enter(ClockTime now, int first_item) {
  // The clock's time of the zone that the first pass selects, so that it shows the same
  // times as the preview.
  clock_zone_ = first_item;
  time_input_ = TimeInputText(ZoneTimeAt(InstantOf(now), first_item));
}

RowValues WorldTimeKind::Values(const CategoryView&, const ConversionState& state,
                                ClockTime now) const {
  const int s = state.selected_item;
  // The selected zone is also the reference for the day markers, so its own row has a blank
  // marker.
  const ZoneTexts texts = ZoneTextsAt(zones_, ShownInstant(s, InstantOf(now)), s);
  return RowValues(texts.begin(), texts.end());
}

UtcInstant WorldTimeKind::ShownInstant(int zone, UtcInstant now) const {
  // Zones count from 1, so a clock_zone_ of 0 matches none and the typed time is used. While the
  // clock is followed, its instant is returned as it is, without going through hh:mm, which would
  // lose the seconds.
  if (clock_zone_ == zone) return now;
  const TimeOfDay typed = ReadTimeInput(time_input_);
  return InstantOfZoneTime(zones_, zone, typed.hours * kMinutesPerHour + typed.minutes, now);
}

void WorldTimeKind::StartPass(ConversionState& state, ClockTime now) {
  const int s = state.selected_item;
  if (clock_zone_ != s) clock_zone_ = 0;
  if (clock_zone_ != 0) time_input_ = TimeInputText(ZoneTimeAt(InstantOf(now), s));
}

PanelCells WorldTimeKind::ShownValues(const CategoryView& view, const ConversionState& state,
                                      ClockTime now) const {
  const int s = state.selected_item;
  const RowValues values = Values(view, state, now);
  PanelCells cells;
  for (int i = 1; i <= kZoneCount; ++i) {
    cells.push_back({ItemRow(i), kValueCol, values[i - 1] + " ",
                     i == s ? ColorRole::kHighlight : ColorRole::kNormalText});
  }
  // At the instant shown: the places' offsets there are known already.
  AddFootRows(cells, ShownInstant(s, InstantOf(now)), s);
  return cells;
}

bool WorldTimeKind::IsStartKey(int16_t code) const {
  // A colon is accepted within the cell but does not open it.
  return code == kKeyEnter || code == kKeySpace || IsDigit(static_cast<char>(code));
}

CellRequest WorldTimeKind::InputRequest(const ConversionState& state, int16_t key) const {
  const int zone = state.selected_item;
  // An empty field is the present moment when the edit ends: the time Enter was pressed,
  // and the clock goes on from there.
  auto clock_time = [this, zone](ClockTime now) {
    present_taken_ = true;
    return TimeInputText(ZoneTimeAt(InstantOf(now), zone));
  };
  return CellRequest{ItemRow(zone), kValueCol,       kCellWidth, kValueCol + 1,
                     key,           kTimeCharacters, clock_time};
}

void WorldTimeKind::BeforeInput(ConversionState& state) {
  state.input_text = time_input_;
  // Cleared before each edit; otherwise an earlier empty cell would make the next typed time count
  // as the clock's.
  present_taken_ = false;
}

// The two columns after the cell go blank as the edit ends.
PanelCells WorldTimeKind::InputEnd(const CategoryView&, const ConversionState& state) const {
  return {{ItemRow(state.selected_item), kValueCol + kCellWidth, "  ", ColorRole::kNormalText}};
}

PanelCells WorldTimeKind::AfterInput(const CategoryView&, ConversionState& state) {
  time_input_ = TimeInputText(ReadTimeInput(state.input_text));
  clock_zone_ = present_taken_ ? state.selected_item : 0;
  return {};
}

std::optional<ClockTime> WorldTimeKind::PreviewChangesAt(ClockTime now) const {
  return NextMinute(now);
}

std::optional<ClockTime> WorldTimeKind::ValuesChangeAt(ClockTime now) const {
  // A typed time does not tick, so no change is announced.
  if (clock_zone_ == 0) return std::nullopt;
  return NextMinute(now);
}

std::string WorldTimeKind::ValuesCaveat(ClockTime now) const {
  const std::vector<int> zones = ZonesWithoutData(zones_, InstantOf(now));
  if (zones.empty()) return {};
  if (zones.size() == kZones.size()) {
    const std::string folder = zones_ != nullptr ? zones_->Folder() : std::string();
    return "no usable time zone data" +
           (folder.empty() ? std::string() : " in " + folder + " (the tzdata package has it)") +
           ": every zone shows its standard offset";
  }
  std::string named;
  for (int zone : zones) {
    named += (named.empty() ? "zone " : ", zone ") + std::to_string(zone) + " (" +
             kZones[zone - 1].place + ")";
  }
  return "no usable time zone data for " + named + ": shown at the standard offset";
}

// The width leaves out the trailing blank that RedrawValues adds.
ValueColumns WorldTimeKind::ValueCells() const { return {kValueCol, kZoneTimeWidth}; }

std::string WorldTimeKind::ItemName(const CategoryView&, int item) const {
  return kZones[item - 1].text;
}

// A zone is named by its row's number: its name holds no word to go by.
std::vector<std::string> WorldTimeKind::ItemWords(int item) const { return {std::to_string(item)}; }

// Its text, for a word that begins one of its places, and each place and city whole, for
// the command line without a category (12:00 japan, 9:00 tokyo, 8:00 new york).
std::vector<std::string> WorldTimeKind::ItemNames(int item) const {
  const Zone& zone = kZones[item - 1];
  std::vector<std::string> names = {zone.text};
  for (std::string_view list : {std::string_view(zone.text), std::string_view(zone.cities)}) {
    if (list.front() == '(') list.remove_prefix(list.find(") ") + 2);  // "(G.M.T.) Spain"
    while (!list.empty()) {
      const size_t comma = std::min(list.find(','), list.size());
      names.push_back(TrimBlanks(list.substr(0, comma)));
      list.remove_prefix(std::min(comma + 1, list.size()));
    }
  }
  return names;
}

std::string WorldTimeKind::ItemDetail(int item) const { return kZones[item - 1].place; }

std::string WorldTimeKind::RefusalText(int, int) const { return "is not a time of day (hh:mm)"; }

std::string WorldTimeKind::RefusalMark(int, int) const { return "<BAD TIME>"; }

bool WorldTimeKind::AnswersTo(std::string_view word, std::string_view value) const {
  // The colon alone decides: "time" with "9:30" is answered here, with "90" it is not. Whether the
  // value is a proper time is left to ReadTimeInput.
  return UpperCase(word) == kTimeWord && value.find(':') != std::string_view::npos;
}

}  // namespace varko
