// What is wrong with a unit file, line by line, by the loader's own rules: the lines
// that make the loader refuse the file, and those it takes otherwise than their writer
// may think (a factor it reads only in part, units and categories past the limits,
// which it never reads).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "console/text_file.h"

namespace varko {

struct UnitProblem {
  int line;             // 1-based
  std::string message;  // code page 437, as the file's own text
  bool refused;         // the loader refuses the whole file for it
};

struct UnitFileCheck {
  std::vector<UnitProblem> problems;  // in the order of their lines
  std::vector<int> header_lines;      // the header of each category read, in order
  int units = 0;                      // the units read
};

// What a walk of the file finds besides its problems.
struct UnitFileShape {
  std::vector<int> header_lines;  // the header of each category read, in order
  int units = 0;                  // the units read
};

using ProblemFound = std::function<void(UnitProblem)>;

// Walks the file a line at a time and hands each problem to `found` in the order of their
// lines, keeping none: a file of any length is checked in the memory of one line. room:
// how many categories the loader reads (UnitCatalog::FileCategoryRoom).
UnitFileShape WalkUnitFile(TextReader& file, int room, const ProblemFound& found);

// The same walk, its problems kept.
UnitFileCheck CheckUnitFile(TextReader& file, int room);

// The first problem for which the loader refuses the file; none when there is none.
const UnitProblem* FirstRefusal(const UnitFileCheck& check);

}  // namespace varko
