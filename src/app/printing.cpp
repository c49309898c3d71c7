/*
 * Runs one printing mode and gathers its outcome in a Printout. Conversion, List and Report each
 * load the catalog anew and return their whole text at once; what stops them is thrown as a
 * Refusal, which RunPrinting alone turns into a status and a message. Output is therefore complete
 * or empty, never cut off in the middle.
 */
#include "app/printing.h"

#include <algorithm>
#include <vector>

#include "app/conversion.h"
#include "app/conversion_words.h"
#include "app/kinds.h"
#include "app/print_support.h"
#include "app/unit_choice.h"
#include "app/unit_modes.h"
#include "convert/unit_report.h"
#include "input/characters.h"

namespace varko {

namespace {

std::string LinesText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The conversion's lines; `caveat` gets what the values lack (world time's rows without
// zone data), for standard error.
std::string Conversion(Console& console, const CommandLine& line, std::string& caveat) {
  // The words are checked before a file is read, so an error in them is reported with the command
  // line status even when the unit file cannot be read either.
  const ConversionWords words = ReadConversionWords(line.words);
  if (!words.error.empty()) throw CommandLineRefusal(words.error);
  const UnitCatalog units = LoadUnits(console);
  Converter converter(console, units, line.format, line.raw);
  const std::string lines = converter.Lines(line.words);
  caveat = converter.Caveat();
  return lines;
}

// Without a word this lists the categories, with one the items of the category it names. The items
// are gone through three times, since both column widths must be known before the first line is
// built.
std::string List(Console& console, const CommandLine& line) {
  const UnitCatalog units = LoadUnits(console);
  std::vector<std::string> lines;
  if (line.words.empty()) {
    for (int row = kViewTablesRow + 1; row <= units.last_category; ++row) {
      const std::string name = Printed(units.CategoryName(row));
      if (!name.empty()) lines.push_back(name);
    }
    return LinesText(lines);
  }
  // Kept in a variable because kind, below, is reached through its table and is used until the end
  // of the function.
  const Kinds kinds;
  const Settings settings{MakeColorScheme(false), DisplayFormat::kShort};
  const CategoryView view{units, FindCategory(units, kinds.table(), line.words[0]), settings};
  const CategoryKind& kind = *kinds.table().Of(view.category);
  // A unit whose name does not hold the word that names it (a zone, its number) is listed
  // with the word before it, right-aligned.
  std::vector<std::string> prefixes;
  // Stays 0 when each name holds its word; the lines then have no prefix column at all.
  size_t width = 0;
  for (int i = 1; i <= kind.ItemCount(view); ++i) {
    const std::vector<std::string> words = kind.ItemWords(i);
    const std::string name = kind.ItemName(view, i);
    const std::string word = words.empty() ? Abbreviation(name) : words.front();
    // Case is set aside on both sides: "km" is found in "KM". An empty word is found in any name
    // and so gets no prefix.
    const bool named = UpperCase(name).find(UpperCase(word)) != std::string::npos;
    prefixes.push_back(named ? "" : Printed(word));
    width = std::max(width, named ? 0 : word.size());
  }
  // What a kind says of an item besides its name (a zone's place) stands in a column of
  // its own after the names.
  size_t name_width = 0;
  for (int i = 1; i <= kind.ItemCount(view); ++i)
    name_width = std::max(name_width, kind.ItemName(view, i).size());
  for (int i = 1; i <= kind.ItemCount(view); ++i) {
    const std::string& prefix = prefixes[i - 1];
    const std::string item_name = kind.ItemName(view, i);
    const std::string detail = kind.ItemDetail(i);
    // The detail is joined on before Printed converts the text, while a byte is still a column.
    // With a longest name of 10, a name of 6 gets 10 - 6 + 2 = 6 blanks, so its detail starts 12
    // characters in.
    const std::string name = Printed(
        detail.empty() ? item_name
                       : item_name + std::string(name_width - item_name.size() + 2, ' ') + detail);
    lines.push_back(width == 0 ? name
                               : std::string(width - prefix.size(), ' ') + prefix + "  " + name);
  }
  return LinesText(lines);
}

std::string Report(Console& console, const CommandLine& line) {
  const UnitCatalog units = LoadUnits(console);
  // The temporary Kinds lives until this statement ends, which is enough as only the row number is
  // kept. The first word is read untested, so the command line must have one.
  const int category = FindCategory(units, Kinds().table(), line.words[0]);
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
        // A caveat fills the error text but leaves the status 0, since the values are printed all
        // the same.
        printout.output = Conversion(console, line, printout.error);
        break;
      case CommandAction::kList:
        printout.output = List(console, line);
        break;
      case CommandAction::kReport:
        printout.output = Report(console, line);
        break;
      case CommandAction::kFind:
        return RunFind(console, line);
      // An action that prints nothing gives an empty Printout with status 0.
      default:
        break;
    }
  } catch (const Refusal& refusal) {
    // Replaces the whole Printout, so nothing set before the throw remains. Exceptions of other
    // types pass on to the caller.
    printout = Printout{refusal.status, {}, refusal.message};
  }
  return printout;
}

}  // namespace varko
