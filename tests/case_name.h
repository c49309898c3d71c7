// The name a parameterised test takes from its case: the case's own `name`, each character
// a test's name cannot hold made "_". Names stay the same from build to build, so CTest
// knows each case by its name.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace varko::testing {

struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    std::string name = info.param.name;
    for (char& ch : name) {
      if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
  }
};

}  // namespace varko::testing
