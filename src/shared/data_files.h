// Where the data files and the report file are.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace varko {

class DataFiles {
 public:
  DataFiles() = default;
  // The program base: the data files are this followed by "UNT" or "TBL".
  explicit DataFiles(std::string program_base) : program_base_(std::move(program_base)) {}

  // The definition file with this extension ("UNT" or "TBL"): the user's own copy in
  // $XDG_CONFIG_HOME/varko/ (by default ~/.config/varko/) when it exists there, its name
  // in any case (whatever it is: a FIFO or a folder there is refused when it is read),
  // else the program base followed by the extension.
  std::string DefinitionFile(std::string_view extension) const;

  // The report file: the program's own file name with the extension "OUT", in the
  // current directory.
  std::string ReportFile() const;

 private:
  std::string program_base_;
};

}  // namespace varko
