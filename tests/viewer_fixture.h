// A temporary folder for the viewer's tests: it holds the fixture table file and is the
// current directory (where the report goes); HOME and XDG_CONFIG_HOME point into it so
// no user copy of a data file is found.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "console/script_console.h"
#include "shared/data_files.h"
#include "shared/screen_switch.h"
#include "shared/settings.h"
#include "tables/table_catalog.h"
#include "tables/table_viewer.h"
#include "tables/viewer_state.h"
#include "temp_dir.h"

namespace varko {

class ViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_dir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    setenv("HOME", dir_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
    files_ = DataFiles(dir_ + "/VARKO.", "");
  }

  void TearDown() override { std::filesystem::current_path(old_dir_); }

  void WriteFile(const std::string& name, const std::string& bytes) { temp_.Write(name, bytes); }
  std::string ReadFile(const std::string& name) { return temp_.Read(name); }
  bool Exists(const std::string& name) { return temp_.Exists(name); }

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

  // The viewer as the program runs it, on the fixture's parts.
  void RunViewer() {
    RunTableViewer(console_, settings_.colors, files_, screen_switch_, tables_, viewer_, mouse_);
  }
  // The viewer as at the program's start, on a new console.
  void ResetViewer() {
    screen_switch_ = ScreenSwitch();
    tables_ = TableCatalog();
    viewer_ = ViewerState();
    mouse_ = MouseState();
    console_ = ScriptConsole();
  }

  testing::TempDir temp_;
  const std::string dir_ = temp_.path();
  std::filesystem::path old_dir_;
  Settings settings_;
  DataFiles files_;
  ScreenSwitch screen_switch_;
  TableCatalog tables_;
  ViewerState viewer_;
  MouseState mouse_;
  ScriptConsole console_;
};

}  // namespace varko
