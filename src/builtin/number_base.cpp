#include "builtin/number_base.h"

#include "console/run_error.h"
#include "input/characters.h"
#include "input/digits_in_base.h"
#include "input/key_codes.h"
#include "input/number_text.h"
#include "shared/screen_layout.h"

namespace varko {

namespace {

constexpr char kName[] = "Number Base      ";
constexpr char kItemNames[][17] = {"binary (2)", "octal (8)", "decimal (10)", "hexadecimal (16)"};
// Their short names on the command line (varko base FF hex).
constexpr char kItemWords[][4] = {"bin", "oct", "dec", "hex"};
constexpr int kValueCol = 40;
constexpr int kValueWidth = 22;
constexpr int kNameCol = 64;
// Navigation clears the values together with the two columns after them.
constexpr int kClearedWidth = 24;
// The characters each row takes: the digits of its base, and in the decimal row an
// expression (the number reader's exponent letter included).
constexpr const char* kRowCharacters[] = {"01", "01234567", "0123456789E+-*/^,",
                                          "0123456789ABCDEF"};
// An empty field after Enter or Space is 1.
constexpr char kEmptyValue[] = "1";

// Moves i past the digits at i; returns how many there were.
size_t SkipDigits(const std::string& s, size_t& i) {
  const size_t start = i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i - start;
}

// A decimal number as the reader takes it: sign, digits with at most one point, and an
// exponent with its digits; blanks inside are ignored as the reader ignores them. No
// number at all is 0.
bool IsDecimalNumber(std::string_view text) {
  std::string s;
  for (char ch : text) {
    if (ch != ' ') s += ch;
  }
  if (s.empty()) return true;  // an empty row reads as 0, as it does in every base
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = SkipDigits(s, i);
  if (i < s.size() && s[i] == '.') digits += SkipDigits(s, ++i);
  if (digits == 0) return false;
  if (i < s.size() && std::string_view("EeDd").find(s[i]) != std::string_view::npos) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (SkipDigits(s, i) == 0) return false;
  }
  return i == s.size();
}

}  // namespace

int BaseOfItem(int item) { return 4 * item - 2 * (item % 2); }

bool IsTextInBase(std::string_view text, int base) {
  if (base == 10) return IsDecimalNumber(text);
  for (char ch : text) {
    if (DigitValue(ch) >= base) return false;
  }
  return true;
}

float ReadInBase(std::string_view text, int base) {
  double value = 0;
  if (base == 10) {
    value = ReadNumber(text);
  } else {
    // Digit by digit, unsigned: the number reader would take a 16- or 32-bit text with
    // its top bit set as a negative number (FFFFFFFF as -1). Past the largest value the
    // sum is no longer exact, but it stays above it.
    for (char ch : text) value = value * base + DigitValue(ch);
  }
  if (value > kLargestBaseValue) throw RunError(kOverflow);
  if (value < 0) throw RunError(kIllegalFunctionCall);
  return ToSingle(value);
}

std::string BaseText(float value, int base) {
  std::string text = std::string(kValueWidth, ' ') + DigitsInBase(value, static_cast<float>(base));
  return text.substr(text.size() - kValueWidth);
}

std::string_view NumberBaseKind::CategoryName() const { return kName; }

PanelCells NumberBaseKind::Preview(const CategoryView&, ClockTime) const {
  PanelCells cells;
  for (int b = 1; b <= kItems; ++b) {
    cells.push_back({ItemRow(b), kNameCol, kItemNames[b - 1], ColorRole::kItemName});
  }
  return cells;
}

// The rows show the value taken in every base (AfterInput drew them) until another key.
RowValues NumberBaseKind::Values(const CategoryView&, const ConversionState& state,
                                 ClockTime) const {
  if (!state.value_entered) return RowValues(kItems);
  return RowValues(base_texts_.begin() + 1, base_texts_.end());
}

// The other rows keep what AfterInput or a navigation left there.
PanelCells NumberBaseKind::ShownValues(const CategoryView& view, const ConversionState& state,
                                       ClockTime now) const {
  const RowValues values = Values(view, state, now);
  const std::string& selected = values[state.selected_item - 1];
  return {{ItemRow(state.selected_item), kValueCol,
           selected.empty() ? std::string(kValueWidth, ' ') : selected, ColorRole::kHighlight}};
}

bool NumberBaseKind::IsStartKey(int16_t code) const {
  return code == kKeyEnter || code == kKeySpace || (code >= '0' && code <= '9') ||
         (code >= 'A' && code <= 'F');
}

CellRequest NumberBaseKind::InputRequest(const ConversionState& state, int16_t key) const {
  return CellRequest{ItemRow(state.selected_item),
                     kValueCol,
                     kValueWidth,
                     kValueCol + 1,
                     key,
                     kRowCharacters[state.selected_item - 1],
                     [](ClockTime) { return std::string(kEmptyValue); }};
}

PanelCells NumberBaseKind::AfterInput(const CategoryView&, ConversionState& state) {
  const int base = BaseOfItem(state.selected_item);
  if (!IsTextInBase(state.input_text, base)) throw RunError(kIllegalFunctionCall);
  const float value = ReadInBase(state.input_text, base);
  PanelCells cells;
  for (int b = 1; b <= kItems; ++b) {
    base_texts_[b] = BaseText(value, BaseOfItem(b));
    cells.push_back({ItemRow(b), kValueCol, base_texts_[b], ColorRole::kNormalText});
  }
  return cells;
}

PanelCells NumberBaseKind::OnNavigation(const CategoryView&, const ConversionState&) const {
  PanelCells cells;
  for (int b = 1; b <= kItems; ++b) {
    cells.push_back(
        {ItemRow(b), kValueCol, std::string(kClearedWidth, ' '), ColorRole::kNormalText});
  }
  return cells;
}

ValueColumns NumberBaseKind::ValueCells() const { return {kValueCol, kValueWidth}; }

std::string NumberBaseKind::ItemName(const CategoryView&, int item) const {
  return kItemNames[item - 1];
}

std::vector<std::string> NumberBaseKind::ItemWords(int item) const {
  return {kItemWords[item - 1]};
}

// Whatever the cell refused, the row takes the digits of its base up to the largest value.
std::string NumberBaseKind::RefusalText(int item, int) const {
  const float base = static_cast<float>(BaseOfItem(item));
  return "is not a base " + DigitsInBase(base, 10) + " number from 0 to " +
         DigitsInBase(kLargestBaseValue, base);
}

// "binary" and "bin" in any case: no base is named by its case.
std::vector<std::string> NumberBaseKind::ItemNames(int item) const {
  const std::string_view name = kItemNames[item - 1];
  return {std::string(name.substr(0, name.find(' '))), kItemWords[item - 1]};
}

}  // namespace varko
