#include "catalog/unit_check.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "catalog/typed_names.h"
#include "catalog/unit_catalog.h"
#include "console/run_error.h"
#include "input/blanks.h"
#include "input/characters.h"
#include "input/decimal_number.h"
#include "input/number_text.h"

namespace varko {

namespace {

// A factor is quoted in a message up to this many characters.
constexpr size_t kQuotedFactor = 20;

bool IsHeader(std::string_view trimmed) { return !trimmed.empty() && trimmed[0] == '*'; }
bool IsSkipped(std::string_view trimmed) { return trimmed.empty() || trimmed[0] == ';'; }

std::string CategoryNameOf(std::string_view header) {
  // The star and its two marker characters take the first three places, so a header of three
  // characters or fewer has no name.
  return TrimBlanks(header.size() > 3 ? header.substr(3) : std::string_view());
}

std::string Number(int n) { return std::to_string(n); }

// Whether the text is one whole number as the number reader reads numbers: decimal with
// its sign and exponent, or "&H" hexadecimal and "&O" (or "&") octal digits.
bool ReadsInFull(std::string_view text) {
  if (!text.empty() && text[0] == '&') {
    text.remove_prefix(1);
    int base = 8;
    if (!text.empty() && (UpperCase(text[0]) == 'H' || UpperCase(text[0]) == 'O')) {
      base = UpperCase(text[0]) == 'H' ? 16 : 8;
      text.remove_prefix(1);
    }
    // A prefix without digits is no number: "&H" and "&" both end here.
    if (text.empty()) return false;
    for (char ch : text) {
      // In "&18" the digit 8 is not below base 8, so the text does not read in full.
      if (DigitValue(ch) >= base) return false;
    }
    return true;
  }
  const DecimalSpan span = ScanDecimal(text);
  // Having digits is not enough: in "12abc" the span ends before the text does.
  return span.has_digits && span.length == text.size();
}

bool BeginsWithNumber(std::string_view text) {
  return !text.empty() && (text[0] == '&' || ScanDecimal(text).has_digits);
}

// Walks the file a line at a time, so a file of any length is checked in the memory of one
// line: a header is judged when the line after it comes (or the file ends), as a header
// on the last line starts no category.
class Checker {
 public:
  Checker(int room, const ProblemFound& found) : room_(room), found_(found) {}

  UnitFileShape Run(TextReader& file) {
    while (!file.AtEndOfFile()) {
      try {
        Take(file.ReadLine());
      } catch (const LineTooLong&) {
        TakeLongLine();
      }
    }
    if (!started_) {
      NoHeader();
    } else if (header_pending_ && !header_name_.empty()) {
      // A header on the last line starts no category: only a named one is a mistake.
      Add(header_line_, "a header on the last line starts no category", false);
    }
    return shape_;
  }

 private:
  void Add(int line, std::string message, bool refused) {
    found_({line, std::move(message), refused});
  }

  void Take(const std::string& line) {
    ++number_;
    // The first header must begin in column 1; before it every line is free text.
    if (!started_) {
      if (IsHeader(std::string_view(line).substr(0, 1))) {
        started_ = true;
        StartHeader(line);
      } else if (indented_header_ == 0 && IsHeader(TrimLeftBlanks(line))) {
        indented_header_ = number_;
      }
      return;
    }
    const std::string trimmed = TrimLeftBlanks(line);
    if (header_pending_) OpenCategory();
    if (IsHeader(trimmed)) {
      StartHeader(line);
    } else if (reading_units_ && !IsSkipped(trimmed)) {
      CheckUnitLine(trimmed);
    }
  }

  // A line too long to be read refuses the file where the loader reads it.
  void TakeLongLine() {
    ++number_;
    if (header_pending_) OpenCategory();
    Add(number_, LineTooLongText(), LoaderReadsOn());
  }

  // Whether the loader reads the line being taken: it stops after the last category's
  // last unit, or at the header after the last category.
  bool LoaderReadsOn() const {
    return !started_ || category_ < room_ || (category_ == room_ && units_ < kMaxItems);
  }

  void StartHeader(const std::string& line) {
    header_pending_ = true;
    reading_units_ = false;
    header_line_ = number_;
    header_name_ = CategoryNameOf(line);
    ++category_;
  }

  // The header has a line after it: its category is read, or lies past the room.
  void OpenCategory() {
    header_pending_ = false;
    if (category_ > room_) {
      Add(header_line_,
          "category " + Number(category_) + ": a file holds at most " + Number(room_) +
              " categories, so it is not read",
          false);
      return;
    }
    shape_.header_lines.push_back(header_line_);
    CheckName();
    reading_units_ = true;
    units_ = 0;
    symbols_.clear();
  }

  // A category named twice (case aside, as far as the grid shows names): a file of added
  // units keeps the later, the grid shows both, and a command line takes the first.
  void CheckName() {
    const std::string key = UpperCase(TrimBlanks(
        std::string_view(header_name_)
            .substr(0, std::min(header_name_.size(), static_cast<size_t>(kCategoryNameWidth)))));
    if (key.empty()) return;
    const auto [first, is_new] = category_lines_.emplace(key, header_line_);
    if (!is_new) {
      Add(header_line_,
          "the category \"" + header_name_ + "\" is given twice (first at line " +
              Number(first->second) + ")",
          false);
    }
  }

  // Two units of a category with one symbol: a command line that names it cannot tell
  // which is meant. (Long names may be shared, "US gal (gallon)" and "UK gal (gallon)":
  // the symbols tell them apart.)
  void CheckSymbol(std::string_view name) {
    const std::string symbol = Abbreviation(name);
    if (symbol.empty()) return;
    const auto [first, is_new] = symbols_.emplace(symbol, number_);
    if (!is_new) {
      Add(number_,
          "the unit symbol \"" + symbol + "\" is also that of line " + Number(first->second) +
              ": a command line cannot tell them apart",
          false);
    }
  }

  // Without a header in column 1 the loader reads past the end of the file. An indented
  // one is free text there.
  void NoHeader() {
    if (indented_header_ != 0) {
      Add(indented_header_, "the first header must begin in column 1", true);
    } else {
      Add(1, "no category: a header begins with \"*\" in column 1", true);
    }
  }

  void CheckUnitLine(const std::string& trimmed) {
    ++units_;
    if (units_ > kMaxItems) {
      Add(number_,
          "unit " + Number(units_) + " of " +
              (header_name_.empty() ? "the category" : header_name_) +
              ": a category holds at most " + Number(kMaxItems) + " units, so it is not read",
          false);
      return;
    }
    ++shape_.units;
    CheckUnit(number_, trimmed);
    if (const size_t space = trimmed.find(' '); space != std::string::npos)
      CheckSymbol(std::string_view(trimmed).substr(space));
  }

  void CheckUnit(int line, const std::string& trimmed) {
    const size_t space = trimmed.find(' ');
    if (space == std::string::npos) {
      Add(line, "a unit line needs a space before its name", true);
      return;
    }
    // A reciprocal unit's factor follows its mark.
    const size_t start = trimmed[0] == kReciprocalMark ? 1 : 0;
    const std::string_view number = std::string_view(trimmed).substr(start);
    const std::string_view factor = std::string_view(trimmed).substr(start, space - start);
    if (!BeginsWithNumber(factor)) {
      Add(line, "not a unit: the line does not begin with a number (a comment begins with \";\")",
          false);
      return;
    }
    double value = 0;
    try {
      value = ReadNumber(number);
    } catch (const RunError&) {
      Add(line, "the factor is beyond the range of a number", true);
      return;
    }
    const std::string read = ShortDigits(value);
    const std::string quoted = "\"" + std::string(factor.substr(0, kQuotedFactor)) + "\"";
    if (!ReadsInFull(factor)) {
      Add(line, "the factor " + quoted + " does not read in full: it reads as " + read, false);
    } else if (value != ReadNumber(factor)) {
      Add(line,
          "the factor reads as " + read + ", on past the space after " + quoted +
              ", where the name begins",
          false);
    } else if (value == 0) {
      Add(line, "the factor is 0: the unit cannot be converted", false);
    }
  }

  int room_;
  const ProblemFound& found_;
  UnitFileShape shape_;
  int number_ = 0;               // of the line being taken, from 1
  bool started_ = false;         // a header in column 1 has come
  int indented_header_ = 0;      // the first indented header before that, where one came
  bool header_pending_ = false;  // the last header has no line after it yet
  bool reading_units_ = false;   // the lines are units of a category that is read
  int header_line_ = 0;
  std::string header_name_;
  int category_ = 0;                           // headers so far
  int units_ = 0;                              // unit lines of the category so far
  std::map<std::string, int> category_lines_;  // a read category's name in capitals: its line
  std::map<std::string, int> symbols_;         // the category's unit symbols: their lines
};

}  // namespace

UnitFileShape WalkUnitFile(TextReader& file, int room, const ProblemFound& found) {
  return Checker(room, found).Run(file);
}

UnitFileCheck CheckUnitFile(TextReader& file, int room) {
  UnitFileCheck check;
  const UnitFileShape shape = WalkUnitFile(
      file, room, [&check](UnitProblem problem) { check.problems.push_back(std::move(problem)); });
  check.header_lines = shape.header_lines;
  check.units = shape.units;
  return check;
}

// The result points into the check passed in, so it must not outlive that check or a change to its
// problems.
const UnitProblem* FirstRefusal(const UnitFileCheck& check) {
  for (const UnitProblem& problem : check.problems) {
    if (problem.refused) return &problem;
  }
  return nullptr;
}

}  // namespace varko
