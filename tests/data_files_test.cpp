#include "shared/data_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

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
  const DataFiles files("/opt/varko/VARKO.");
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
  // as one beside the program is: a folder, a FIFO. A dangling link is no file.
  std::filesystem::create_directories(config + "/varko/varko.tbl");
  EXPECT_EQ(files.DefinitionFile("TBL"), own + "TBL");
  ASSERT_EQ(mkfifo((config + "/varko/VARKO.UNT").c_str(), 0644), 0);
  EXPECT_EQ(files.DefinitionFile("UNT"), own + "UNT");
  std::filesystem::remove(config + "/varko/VARKO.UNT");
  std::filesystem::create_symlink(config + "/none", config + "/varko/VARKO.UNT");
  EXPECT_EQ(files.DefinitionFile("UNT"), "/opt/varko/VARKO.UNT");

  if (old) {
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
}

}  // namespace
}  // namespace varko
