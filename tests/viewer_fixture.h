// A temporary folder for the viewer's tests: it holds the fixture table file and is the
// current directory (where the report goes); HOME and XDG_CONFIG_HOME point into it so
// no user copy of a data file is found.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/app_state.h"
#include "console/script_console.h"

namespace varko {

class ViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/varko-viewer-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    old_dir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    setenv("HOME", dir_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
    state_.program_base = dir_ + "/VARKO.";
  }

  void TearDown() override {
    std::filesystem::current_path(old_dir_);
    std::filesystem::remove_all(dir_);
  }

  void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ + "/" + name, std::ios::binary) << bytes;
  }

  std::string ReadFile(const std::string& name) {
    std::ifstream in(dir_ + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  bool Exists(const std::string& name) { return std::filesystem::exists(dir_ + "/" + name); }

  // Lines joined by CR LF, as the table file is kept.
  static std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
  }

  // Five tables: entries 5..9, so the last entry is 9.
  static std::string FixtureTables() {
    std::string area;
    for (int r = 1; r <= 30; ++r) area += "area row " + std::to_string(r) + "\r\n";
    return Lines({"; reference tables", "*  Length/Distance", "1 m = 100 cm", "  * indented row   ",
                  "\xB3 box", "*  Mass", "1 kg = 1000 g", "*  Area/Surface"}) +
           area + Lines({"*  Empty", "*  Time", "1 h = 60 min"});
  }

  std::string dir_;
  std::filesystem::path old_dir_;
  AppState state_;
  ScriptConsole console_;
};

}  // namespace varko
