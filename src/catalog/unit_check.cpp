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
    if (text.empty()) return false;
    for (char ch : text) {
      if (DigitValue(ch) >= base) return false;
    }
    return true;
  }
  const DecimalSpan span = ScanDecimal(text);
  return span.has_digits && span.length == text.size();
}

bool BeginsWithNumber(std::string_view text) {
  return !text.empty() && (text[0] == '&' || ScanDecimal(text).has_digits);
}

class Checker {
 public:
  Checker(TextReader& file, int room) : room_(room) {
    while (!file.AtEndOfFile()) lines_.push_back(file.ReadLine());
  }

  UnitFileCheck Run() {
    size_t header = 0;
    while (header < lines_.size() && !IsHeader(std::string_view(lines_[header]).substr(0, 1)))
      ++header;
    if (header == lines_.size()) {
      NoHeader();
      return check_;
    }
    int category = 1;
    while (header < lines_.size()) {
      const size_t next = NextHeader(header + 1);
      if (header + 1 == lines_.size()) {
        // A header on the last line starts no category: only a named one is a mistake.
        if (!CategoryNameOf(lines_[header]).empty())
          Add(header, "a header on the last line starts no category", false);
      } else if (category > room_) {
        Add(header,
            "category " + Number(category) + ": a file holds " + Number(room_) +
                " categories, so it is not read",
            false);
      } else {
        check_.header_lines.push_back(static_cast<int>(header) + 1);
        CheckName(header);
        CheckUnits(header, next);
      }
      ++category;
      header = next;
    }
    return check_;
  }

 private:
  void Add(size_t index, std::string message, bool refused) {
    check_.problems.push_back({static_cast<int>(index) + 1, std::move(message), refused});
  }

  size_t NextHeader(size_t from) const {
    while (from < lines_.size() && !IsHeader(TrimLeftBlanks(lines_[from]))) ++from;
    return from;
  }

  // Without a header in column 1 the loader reads past the end of the file. An indented
  // one is free text there.
  void NoHeader() {
    for (size_t i = 0; i < lines_.size(); ++i) {
      if (IsHeader(TrimLeftBlanks(lines_[i]))) {
        Add(i, "the first header must begin in column 1", true);
        return;
      }
    }
    Add(0, "no category: a header begins with \"*\" in column 1", true);
  }

  // A category named twice (case aside, as far as the grid shows names): a file of added
  // units keeps the later, the grid shows both, and a command line takes the first.
  void CheckName(size_t header) {
    const std::string name = CategoryNameOf(lines_[header]);
    const std::string key = UpperCase(TrimBlanks(std::string_view(name).substr(
        0, std::min(name.size(), static_cast<size_t>(kCategoryNameWidth)))));
    if (key.empty()) return;
    const auto [first, is_new] = category_lines_.emplace(key, header + 1);
    if (!is_new) {
      Add(header,
          "the category \"" + name + "\" is given twice (first at line " +
              Number(static_cast<int>(first->second)) + ")",
          false);
    }
  }

  // Two units of a category with one symbol: a command line that names it cannot tell
  // which is meant. (Long names may be shared, "US gal (gallon)" and "UK gal (gallon)":
  // the symbols tell them apart.)
  void CheckSymbol(size_t index, std::string_view name, std::map<std::string, size_t>& symbols) {
    const std::string symbol = Abbreviation(name);
    if (symbol.empty()) return;
    const auto [first, is_new] = symbols.emplace(symbol, index + 1);
    if (!is_new) {
      Add(index,
          "the unit symbol \"" + symbol + "\" is also that of line " +
              Number(static_cast<int>(first->second)) + ": a command line cannot tell them apart",
          false);
    }
  }

  void CheckUnits(size_t header, size_t end) {
    const std::string name = CategoryNameOf(lines_[header]);
    std::map<std::string, size_t> symbols;
    int units = 0;
    for (size_t i = header + 1; i < end; ++i) {
      const std::string trimmed = TrimLeftBlanks(lines_[i]);
      if (IsSkipped(trimmed)) continue;
      ++units;
      if (units > kMaxItems) {
        Add(i,
            "unit " + Number(units) + " of " + (name.empty() ? "the category" : name) +
                ": a category holds " + Number(kMaxItems) + " units, so it is not read",
            false);
        continue;
      }
      ++check_.units;
      CheckUnit(i, trimmed);
      if (const size_t space = trimmed.find(' '); space != std::string::npos)
        CheckSymbol(i, std::string_view(trimmed).substr(space), symbols);
    }
  }

  void CheckUnit(size_t index, const std::string& trimmed) {
    const size_t space = trimmed.find(' ');
    if (space == std::string::npos) {
      Add(index, "a unit line needs a space before its name", true);
      return;
    }
    // A reciprocal unit's factor follows its mark.
    const size_t start = trimmed[0] == kReciprocalMark ? 1 : 0;
    const std::string_view number = std::string_view(trimmed).substr(start);
    const std::string_view factor = std::string_view(trimmed).substr(start, space - start);
    if (!BeginsWithNumber(factor)) {
      Add(index, "not a unit: the line does not begin with a number (a comment begins with \";\")",
          false);
      return;
    }
    double value = 0;
    try {
      value = ReadNumber(number);
    } catch (const RunError&) {
      Add(index, "the factor is beyond the range of a number", true);
      return;
    }
    const std::string read = ShortDigits(value);
    const std::string quoted = "\"" + std::string(factor.substr(0, kQuotedFactor)) + "\"";
    if (!ReadsInFull(factor)) {
      Add(index, "the factor " + quoted + " does not read in full: it reads as " + read, false);
    } else if (value != ReadNumber(factor)) {
      Add(index,
          "the factor reads as " + read + ", on past the space after " + quoted +
              ", where the name begins",
          false);
    } else if (value == 0) {
      Add(index, "the factor is 0: the unit cannot be converted", false);
    }
  }

  int room_;
  std::vector<std::string> lines_;
  std::map<std::string, size_t> category_lines_;  // upper-cased name: its header's line
  UnitFileCheck check_;
};

}  // namespace

UnitFileCheck CheckUnitFile(TextReader& file, int room) { return Checker(file, room).Run(); }

const UnitProblem* FirstRefusal(const UnitFileCheck& check) {
  for (const UnitProblem& problem : check.problems) {
    if (problem.refused) return &problem;
  }
  return nullptr;
}

}  // namespace varko
