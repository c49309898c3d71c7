/*
 * Prepares what the printing modes work on: words in the screen's code page, pieces of messages,
 * the loaded catalog and the row a word stands for. LoadUnits and FindCategory report failure by
 * throwing a Refusal. FindCategory relies on a catalog whose built-in rows are already named, as
 * LoadUnits leaves it.
 */
#include "app/print_support.h"

#include <algorithm>

#include "app/command_line.h"
#include "app/kinds.h"
#include "app/startup.h"
#include "app/unit_files.h"
#include "console/cp437.h"
#include "console/quoting.h"
#include "console/run_error.h"
#include "grid/category_grid.h"
#include "input/blanks.h"
#include "shared/data_files.h"

namespace varko {

std::string FromArgument(std::string_view argument) {
  // ASCII is the same in both, and has no delta (most words, and each word of a batch).
  const bool ascii = std::all_of(argument.begin(), argument.end(),
                                 [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
  if (ascii || !IsValidUtf8(argument)) return std::string(argument);
  // Code page 437 has no capital delta: a difference typed with one (\u0394\u00B0C, or the
  // increment sign) is written out as the word.
  std::string text(argument);
  for (std::string_view delta : {"\u0394", "\u2206"}) {
    // The search goes on from the replacement, which is plain ASCII and cannot match again, so the
    // loop ends. A delta before "m" gives "delta m".
    for (size_t at = text.find(delta); at != std::string::npos; at = text.find(delta, at))
      text.replace(at, delta.size(), "delta ");
  }
  return Utf8ToCp437(text);
}

std::string Quoted(std::string_view argument) { return QuotedText(argument); }

std::string Printed(std::string_view name) { return Cp437ToUtf8(TrimBlanks(name)); }

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : ", ") + text;
  return joined;
}

std::string Alternatives(const std::vector<std::string>& texts) {
  std::string list;
  // With three texts the separators are none, ", " and " or "; with two, the second is already the
  // last and gets " or ".
  for (size_t i = 0; i < texts.size(); ++i)
    list += (i == 0 ? "" : i + 1 == texts.size() ? " or " : ", ") + texts[i];
  return list;
}

UnitCatalog LoadUnits(Console& console) {
  UnitCatalog units;
  // Must come before the files are loaded, since it fixes the row at which their categories start.
  Kinds().NameRows(units);
  try {
    LoadUnitFiles(console, DataFilesFor(console.ProgramPath()), units, [](int) {});
  } catch (const UnitFileError& error) {
    throw Refusal{kDataFileStatus, UnitFileRefusal(error)};
  }
  return units;
}

int FindCategory(const UnitCatalog& units, const CategoryKinds& kinds, const std::string& word,
                 const std::string* value) {
  const std::string name = FromArgument(word);
  // Without a value no built-in kind is asked here. With one, they are asked in row order and the
  // first that answers wins, ahead of any file category.
  for (int row = kViewTablesRow + 1; value != nullptr && row < units.first_file_category; ++row) {
    if (kinds.Of(row)->AnswersTo(name, *value)) return row;
  }
  const int row = PreselectCategory(units, CommandTailOf(name));
  // The "View Tables" row is no category to convert in, so getting it back counts as no match.
  if (row == kViewTablesRow)
    throw CommandLineRefusal("no category matches " + Quoted(word) + " (varko --list shows them)");
  return row;
}

}  // namespace varko
