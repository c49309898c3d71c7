// What the modes that print share: how they refuse, how they name what they were given,
// the catalog as the title sequence loads it, and the category a word names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalog/unit_catalog.h"
#include "console/console.h"
#include "convert/category_kind.h"

namespace varko {

constexpr int kDataFileStatus = 1;
constexpr int kCommandLineStatus = 2;

// Why a mode prints nothing: its status and its message.
struct Refusal {
  int status;
  std::string message;
};

inline Refusal CommandLineRefusal(std::string message) {
  return {kCommandLineStatus, std::move(message)};
}

// An argument as the screen's texts are: code page 437, decoded from UTF-8 where it is
// that, else taken byte for byte.
std::string FromArgument(std::string_view argument);

std::string Quoted(std::string_view argument);

// A category's or a unit's name in a message or a list: its glyphs, no blanks around.
std::string Printed(std::string_view name);

std::string Joined(const std::vector<std::string>& texts);
// "a", "a or b", "a, b or c".
std::string Alternatives(const std::vector<std::string>& texts);

// The catalog as the title sequence loads it: the built-in rows' names, then the unit
// file, the user's own first, with the units the user adds. Throws a Refusal with the
// data file status.
UnitCatalog LoadUnits(Console& console);

// The category the word names: with a value, a built-in kind's that answers to the word
// with it ("time" with a time of day is world time), else the one the word pre-selects on
// the screen. Throws a Refusal when none matches.
int FindCategory(const UnitCatalog& units, const CategoryKinds& kinds, const std::string& word,
                 const std::string* value = nullptr);

}  // namespace varko
