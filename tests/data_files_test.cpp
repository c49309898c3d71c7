#include "shared/data_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace varko {
namespace {

// The user's own data files are found in the config folder whatever the case of their
// names, as beside the program; without one there, the program's own are used.
TEST(DataFilesTest, UserFilesMatchWithoutRegardToCase) {
  const testing::TempDir folder;
  const std::string config = folder.File("config");
  std::filesystem::create_directories(config + "/varko");
  const char* old = getenv("XDG_CONFIG_HOME");
  const std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  const DataFiles files("/opt/varko/VARKO.", "");
  const std::string own = config + "/varko/VARKO.";

  EXPECT_EQ(files.DefinitionFile("UNT"), "/opt/varko/VARKO.UNT");
  for (const char* name : {"varko.unt", "Varko.Unt", "VARKO.UNT"}) {
    const std::string path = config + "/varko/" + name;
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    EXPECT_EQ(files.DefinitionFile("UNT"), own + "UNT") << name;
    EXPECT_EQ(files.DefinitionFile("TBL"), "/opt/varko/VARKO.TBL") << name;
    std::remove(path.c_str());
  }
  // Whatever stands there in the user's name is the user's file, to be refused when read
  // as one beside the program is: a folder, a FIFO, a symbolic link to nothing.
  std::filesystem::create_directories(config + "/varko/varko.tbl");
  EXPECT_EQ(files.DefinitionFile("TBL"), own + "TBL");
  ASSERT_EQ(mkfifo((config + "/varko/VARKO.UNT").c_str(), 0644), 0);
  EXPECT_EQ(files.DefinitionFile("UNT"), own + "UNT");
  std::filesystem::remove(config + "/varko/VARKO.UNT");
  std::filesystem::create_symlink(config + "/none", config + "/varko/varko.unt");
  EXPECT_EQ(files.DefinitionFile("UNT"), own + "UNT");

  if (old) {
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
}

// Each file is taken from the first place that has it: the user's config folder, beside
// the program, the data folder the program was built with. Found nowhere, the path named
// (in the message that it is missing) is the last place looked at.
TEST(DataFilesTest, EachFileFromTheFirstPlaceThatHasIt) {
  const testing::TempDir folder;
  for (const char* dir : {"config/varko", "bin", "share/varko"})
    std::filesystem::create_directories(folder.File(dir));
  const char* old = getenv("XDG_CONFIG_HOME");
  const std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", folder.File("config").c_str(), 1);
  const std::string own = folder.File("config/varko/VARKO.UNT");
  const std::string beside = folder.File("bin/VARKO.UNT");
  const std::string shipped = folder.File("share/varko/VARKO.UNT");
  struct Case {
    std::vector<std::string> present;  // the files written
    std::string data_folder;           // as given to DataFiles
    std::string expected;
  };
  const std::vector<Case> cases = {
      {{own, beside, shipped}, "share/varko", own},
      {{beside, shipped}, "share/varko", beside},
      {{folder.File("bin/varko.unt"), shipped}, "share/varko", beside},
      {{shipped}, "share/varko", shipped},
      {{shipped}, "share/varko/", shipped},
      {{}, "share/varko", shipped},
      {{shipped}, "", beside},
      {{own, shipped}, "", own},
  };
  for (const Case& c : cases) {
    for (const std::string& path : c.present) std::ofstream(path) << "*  Length\n";
    const std::string data_folder = c.data_folder.empty() ? "" : folder.File(c.data_folder);
    const DataFiles files(folder.File("bin/VARKO."), data_folder);
    EXPECT_EQ(files.DefinitionFile("UNT"), c.expected)
        << c.present.size() << " files, data folder [" << c.data_folder << "]";
    EXPECT_EQ(files.DefinitionFile("TBL"),
              folder.File(c.data_folder.empty() ? "bin/VARKO.TBL" : "share/varko/VARKO.TBL"));
    for (const std::string& path : c.present) std::remove(path.c_str());
  }

  if (old) {
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
}

}  // namespace
}  // namespace varko
