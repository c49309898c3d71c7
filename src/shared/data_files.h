// Where the data files and the report file are.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace varko {

class DataFiles {
 public:
  DataFiles() = default;
  // The program base: the data files beside the program are this followed by "UNT" or
  // "TBL". The data folder is where an installed program's files are ("" for none).
  DataFiles(std::string program_base, std::string data_folder)
      : program_base_(std::move(program_base)), data_folder_(std::move(data_folder)) {}

  // The definition file with this extension ("UNT" or "TBL"), its name in any case, from
  // the first place that has it: the user's own copy in $XDG_CONFIG_HOME/varko/ (by
  // default ~/.config/varko/), the program base followed by the extension, the data
  // folder. Whatever stands under the name counts (a FIFO, a folder or a link to nothing
  // is refused when it is read, not passed over), and so does a folder that cannot be
  // searched. Found nowhere, it is the last place looked at (where a missing file
  // belongs).
  std::string DefinitionFile(std::string_view extension) const;

  // The user's own file with this extension in that folder ("ADD": the units added to
  // those of the unit file), its name in any case; empty when there is none.
  std::string UserFile(std::string_view extension) const;

  // The report file: the program's own file name with the extension "OUT", in the
  // current directory.
  std::string ReportFile() const;

 private:
  std::string program_base_;
  std::string data_folder_;
};

}  // namespace varko
