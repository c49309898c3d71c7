/*
 * Goes round the rows once from the one after `current`, taking each name from name_of and
 * comparing upper-cased characters.
 */
#include "input/speed_search.h"

#include "input/characters.h"

namespace varko {

namespace {

// `wanted` must already be in upper case, as only the name's characters are converted here.
bool Matches(std::string_view name, char wanted) {
  if (name.empty()) return false;
  if (UpperCase(name[0]) == wanted) return true;
  // Stops before the last character, since a closing "/" has nothing after it.
  for (size_t i = 0; i + 1 < name.size(); ++i) {
    if (name[i] == '/' && UpperCase(name[i + 1]) == wanted) return true;
  }
  return false;
}

}  // namespace

int SpeedSearch(int current, int last_row, char typed,
                const std::function<std::string_view(int row)>& name_of) {
  const char wanted = UpperCase(typed);
  for (int row = current + 1; row <= last_row; ++row) {
    if (Matches(name_of(row), wanted)) return row;
  }
  for (int row = 1; row < current; ++row) {
    if (Matches(name_of(row), wanted)) return row;
  }
  return current;
}

}  // namespace varko
