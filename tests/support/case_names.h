#pragma once
// Names for the cases of a parameterised suite, made from the case's own data, so a test keeps its
// name from build to build and `ctest -R` or `--gtest_filter` can pick it. Google Test takes only
// letters, digits and '_' in a case name.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// Free text as a case name: each run of other characters becomes one '_', none at either end.
inline std::string caseName(std::string_view text) {
  std::string name;
  bool gap = false;
  for (char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      if (gap && !name.empty()) name += '_';
      name += c;
      gap = false;
    } else {
      gap = true;
    }
  }
  return name;
}

// A walkthrough's variant options, as "key_value" pairs in the map's order: {mode=skip,traps=fail}
// is "mode_skip_traps_fail"; none is "plain".
inline std::string caseName(const std::map<std::string, std::string>& options) {
  std::string text;
  for (const auto& [key, value] : options) text += key + " " + value + " ";
  return options.empty() ? "plain" : caseName(text);
}

// Numbers joined by '_', after a word saying what they are: ("order", {6, 7, 8}) is "order6_7_8".
inline std::string caseName(std::string_view word, const std::vector<int>& numbers) {
  std::string text(word);
  for (size_t i = 0; i < numbers.size(); ++i) text += (i ? "_" : "") + std::to_string(numbers[i]);
  return caseName(text);
}

// The name generator for cases that carry a `name` field, for option maps and for plain text.
struct CaseName {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& info) const {
    if constexpr (requires { info.param.name; })
      return caseName(std::string_view(info.param.name));
    else
      return caseName(info.param);
  }
};

}  // namespace testsupport
