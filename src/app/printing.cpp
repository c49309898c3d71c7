#include "app/printing.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "app/kinds.h"
#include "app/output_lines.h"
#include "app/startup.h"
#include "app/unit_choice.h"
#include "catalog/unit_loader.h"
#include "console/cp437.h"
#include "console/run_error.h"
#include "convert/conversion_screen.h"
#include "convert/unit_report.h"
#include "grid/category_grid.h"
#include "input/blanks.h"
#include "input/calculator.h"
#include "input/characters.h"
#include "input/keys.h"
#include "input/number_text.h"
#include "shared/data_files.h"

namespace varko {

namespace {

constexpr int kDataFileStatus = 1;
constexpr int kCommandLineStatus = 2;

// Why a mode prints nothing: its status and its message.
struct Refusal {
  int status;
  std::string message;
};

Refusal CommandLineRefusal(std::string message) { return {kCommandLineStatus, std::move(message)}; }

// An argument as the screen's texts are: code page 437, decoded from UTF-8 where it is
// that, else taken byte for byte.
std::string FromArgument(std::string_view argument) {
  return IsValidUtf8(argument) ? Utf8ToCp437(argument) : std::string(argument);
}

std::string Quoted(std::string_view argument) { return "'" + std::string(argument) + "'"; }

// A category's or a unit's name in a message or a list: its glyphs, no blanks around.
std::string Printed(std::string_view name) { return Cp437ToUtf8(TrimBlanks(name)); }

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : ", ") + text;
  return joined;
}

std::string UnitFileProblem(int code) {
  switch (code) {
    case kOutOfStringSpace:
      return "it is larger than 16 MB";
    case kBadFileMode:
    case kPathAccessError:
      return "it is not a regular file";
    case kPermissionDenied:
      return "permission denied";
    default:
      return "invalid unit file format";
  }
}

// The catalog as the title sequence loads it: the built-in rows' names, then the unit
// file, the user's own first.
UnitCatalog LoadUnits(Console& console, const Kinds& kinds) {
  UnitCatalog units;
  kinds.NameRows(units);
  const std::string path = DataFiles(ProgramBaseOf(console.ProgramPath())).DefinitionFile("UNT");
  try {
    TextReader file = console.OpenForReading(path);
    LoadUnitCatalog(file, units, [](int) {});
  } catch (const RunError& error) {
    if (error.code == kFileNotFound || error.code == kPathNotFound)
      throw Refusal{kDataFileStatus, "cannot find the unit file " + path};
    throw Refusal{kDataFileStatus,
                  "cannot read the unit file " + path + ": " + UnitFileProblem(error.code)};
  }
  return units;
}

// The category the word names: a built-in kind's that answers to it with the value, else
// the one it pre-selects on the screen.
int FindCategory(const UnitCatalog& units, const CategoryKinds& kinds, const std::string& word,
                 const std::string* value = nullptr) {
  const std::string name = FromArgument(word);
  for (int row = kViewTablesRow + 1; value != nullptr && row < units.first_file_category; ++row) {
    if (kinds.Of(row)->AnswersTo(name, *value)) return row;
  }
  const int row = PreselectCategory(units, CommandTailOf(name));
  if (row == kViewTablesRow)
    throw CommandLineRefusal("no category matches " + Quoted(word) + " (varko --list shows them)");
  return row;
}

// One category as the conversion screen has it open: its kind and what it draws with.
class OpenCategory {
 public:
  OpenCategory(const CategoryKinds& kinds, const UnitCatalog& units, int category,
               DisplayFormat format)
      : kind_(*kinds.Of(category)),
        settings_{MakeColorScheme(false), format},
        view_{units, category, settings_} {}

  CategoryKind& kind() { return kind_; }
  const CategoryKind& kind() const { return kind_; }
  const CategoryView& view() const { return view_; }
  int count() const { return kind_.ItemCount(view_); }
  std::string name() const { return Printed(view_.catalog.CategoryName(view_.category)); }

  // The word that names an item on the command line: the kind's own, else its abbreviation.
  std::string ItemWord(int item) const {
    const std::vector<std::string> words = kind_.ItemWords(item);
    return words.empty() ? Abbreviation(kind_.ItemName(view_, item)) : words.front();
  }

  int ChooseItem(const std::string& word) const {
    std::vector<UnitNames> units;
    for (int i = 1; i <= count(); ++i) {
      UnitNames unit{kind_.ItemName(view_, i), UnitWords(kind_.ItemName(view_, i))};
      for (std::string& extra : kind_.ItemWords(i)) unit.words.push_back(std::move(extra));
      units.push_back(std::move(unit));
    }
    const UnitChoice choice = ChooseUnit(FromArgument(word), units);
    if (choice.item != 0) return choice.item;
    std::vector<std::string> names;
    if (!choice.candidates.empty()) {
      for (int item : choice.candidates) names.push_back(Printed(units[item - 1].name));
      throw CommandLineRefusal(Quoted(word) + " is more than one unit of " + name() + ": " +
                               Joined(names));
    }
    for (int i = 1; i <= count(); ++i) names.push_back(Printed(ItemWord(i)));
    throw CommandLineRefusal("no unit of " + name() + " is " + Quoted(word) + ": " + Joined(names));
  }

 private:
  CategoryKind& kind_;
  Settings settings_;
  CategoryView view_;
};

// What is no value for the cell, because of its characters or of what the cell cannot
// read in them.
constexpr int kNotRead = 0;

// Why the value typed is refused (kNotRead, or the error the kind raised), in words: the
// kind's own, else those every kind shares.
std::string RefusedValue(const OpenCategory& open, int item, const std::string& word, int code) {
  const std::string value = Quoted(word);
  const std::string own = open.kind().RefusalText(item, code);
  if (!own.empty()) return value + " " + own;
  switch (code) {
    case kNotRead:
      return value + " is not a value";
    case kDivisionByZero:
      return value + " divides by zero";
    case kOverflow:
      return value + " is outside the range of a single, about 1.2E-38 to 3.4E38";
    default:
      return value + " has no real result";
  }
}

// Types the value into the item's cell as the cell editor would take it, and has the kind
// take it; raises a Refusal where the cell would not.
void TakeValue(Console& console, OpenCategory& open, ConversionState& state,
               const std::string& word) {
  CategoryKind& kind = open.kind();
  const int item = state.selected_item;
  kind.Enter(console, item);
  if (!kind.AcceptsInput(open.view(), state))
    throw CommandLineRefusal(Printed(kind.ItemName(open.view(), item)) +
                             " has the factor 0: it takes no value");
  kind.BeforeInput(state);
  const CellRequest request = kind.InputRequest(console, state, kKeyEnter);
  // Thousands commas are taken out as the cell takes them out; any other comma is none.
  const std::optional<std::string> without_commas = WithoutThousandsCommas(FromArgument(word));
  if (!without_commas) throw CommandLineRefusal(RefusedValue(open, item, word, kNotRead));
  std::string text = *without_commas;
  const auto allowed = [&request](char ch) {
    return request.allowed.find(UpperCase(ch)) != std::string_view::npos;
  };
  // Where the cell takes a calculation, the value must be one whole: "12*" and "1.2.3"
  // are no values, though the cell would read what begins them.
  const bool calculation = request.allowed.find('*') != std::string_view::npos;
  if (text.empty() || !std::all_of(text.begin(), text.end(), allowed) ||
      (calculation && ExpressionLength(text) != text.size())) {
    throw CommandLineRefusal(RefusedValue(open, item, word, kNotRead));
  }
  try {
    EvaluateExpression(text);
    state.input_text = text;
    kind.AfterInput(console, open.view(), state);
  } catch (const RunError& error) {
    throw CommandLineRefusal(RefusedValue(open, item, word, error.code));
  }
}

// The value as the row shows it, from the place of its sign or day marker on.
std::string FromSign(std::string_view cell) {
  const std::string value = TrimBlanks(cell);
  if (value.empty() || value[0] == '-' || value[0] == '+') return value;
  return " " + value;
}

std::string LinesText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The conversion's lines; `caveat` gets what the values lack (world time's rows without
// zone data), for standard error.
std::string Conversion(Console& console, const CommandLine& line, std::string& caveat) {
  const Kinds kinds;
  const UnitCatalog units = LoadUnits(console, kinds);
  const std::vector<std::string>& words = line.words;
  OpenCategory open(kinds.table(), units, FindCategory(units, kinds.table(), words[0], &words[1]),
                    line.format);
  const int count = open.count();
  if (count == 0) throw CommandLineRefusal(open.name() + " has no units");
  ConversionState state;
  state.selected_item = words.size() > 2 ? open.ChooseItem(words[2]) : 1;
  TakeValue(console, open, state, words[1]);
  // The rows' values as the screen would draw them, from the same data.
  const CategoryKind& kind = open.kind();
  const ClockTime now = console.Now();
  const RowValues cells = kind.Values(open.view(), state, now);
  caveat = kind.ValuesCaveat(now);

  std::vector<std::string> values;
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) {
    const std::string& cell = cells[i - 1];
    names.push_back(kind.ItemName(open.view(), i));
    if (!line.raw) {
      values.push_back(FromSign(cell));
    } else if (const std::optional<double> exact = kind.ExactValue(open.view(), state, i)) {
      values.push_back(ShortestText(*exact));
    } else {
      values.push_back(TrimBlanks(cell));
    }
  }
  return LinesText(line.raw ? RawLines(values, names)
                            : ConversionLines(values, names, state.selected_item));
}

std::string List(Console& console, const CommandLine& line) {
  const Kinds kinds;
  const UnitCatalog units = LoadUnits(console, kinds);
  std::vector<std::string> lines;
  if (line.words.empty()) {
    for (int row = kViewTablesRow + 1; row <= units.last_category; ++row) {
      const std::string name = Printed(units.CategoryName(row));
      if (!name.empty()) lines.push_back(name);
    }
    return LinesText(lines);
  }
  OpenCategory open(kinds.table(), units, FindCategory(units, kinds.table(), line.words[0]),
                    DisplayFormat::kShort);
  // A unit whose name does not hold the word that names it (a zone, its number) is listed
  // with the word before it, right-aligned.
  std::vector<std::string> prefixes;
  size_t width = 0;
  for (int i = 1; i <= open.count(); ++i) {
    const std::string word = open.ItemWord(i);
    const bool named =
        UpperCase(open.kind().ItemName(open.view(), i)).find(UpperCase(word)) != std::string::npos;
    prefixes.push_back(named ? "" : Printed(word));
    width = std::max(width, named ? 0 : word.size());
  }
  // What a kind says of an item besides its name (a zone's place) stands in a column of
  // its own after the names.
  size_t name_width = 0;
  for (int i = 1; i <= open.count(); ++i)
    name_width = std::max(name_width, open.kind().ItemName(open.view(), i).size());
  for (int i = 1; i <= open.count(); ++i) {
    const std::string& prefix = prefixes[i - 1];
    const std::string item_name = open.kind().ItemName(open.view(), i);
    const std::string detail = open.kind().ItemDetail(i);
    const std::string name = Printed(
        detail.empty() ? item_name
                       : item_name + std::string(name_width - item_name.size() + 2, ' ') + detail);
    lines.push_back(width == 0 ? name
                               : std::string(width - prefix.size(), ' ') + prefix + "  " + name);
  }
  return LinesText(lines);
}

std::string Report(Console& console, const CommandLine& line) {
  const Kinds kinds;
  const UnitCatalog units = LoadUnits(console, kinds);
  const int category = FindCategory(units, kinds.table(), line.words[0]);
  if (!units.IsFileCategory(category)) {
    throw CommandLineRefusal(Printed(units.CategoryName(category)) +
                             " has no unit table: --report is for the categories of the "
                             "unit file");
  }
  return TextLinesBytes(UnitReportLines(units, category));
}

}  // namespace

Printout RunPrinting(Console& console, const CommandLine& line) {
  Printout printout;
  try {
    switch (line.action) {
      case CommandAction::kConvert:
        printout.output = Conversion(console, line, printout.error);
        break;
      case CommandAction::kList:
        printout.output = List(console, line);
        break;
      case CommandAction::kReport:
        printout.output = Report(console, line);
        break;
      default:
        break;
    }
  } catch (const Refusal& refusal) {
    printout = Printout{refusal.status, {}, refusal.message};
  }
  return printout;
}

}  // namespace varko
