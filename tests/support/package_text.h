#pragma once
// Reading a level's package from the source tree for the data tests: its clues are drawn as text,
// and a lock's answer reads the same way ("2 5 4 3").
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/package/package_reader.h"

namespace testsupport {

// `file` below packages/ ("level03/Cryptwork3.pkg"); a failed load fails the test that asked.
inline platform::PackagePtr levelPackage(const std::string& file) {
  auto r = platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/" + file);
  EXPECT_TRUE(r.ok()) << r.error.describe();
  return r.package;
}

// The text of the placement `name` in `symbol`; "" when either is missing.
inline std::string textOf(const platform::PackageDef& pkg, const std::string& symbol, const std::string& name) {
  const auto* s = pkg.symbol(symbol);
  if (!s) return "";
  for (const auto& p : s->placements)
    if (p.name == name) return p.text.text;
  return "";
}

// The text of the placement `name` that the timeline `symbol` shows on its frame label `label`;
// "" when any of them is missing.
inline std::string textOnLabel(const platform::PackageDef& pkg, const std::string& symbol, const std::string& label,
                               const std::string& name) {
  const auto* tl = pkg.symbol(symbol);
  if (!tl) return "";
  const auto at = tl->labels.find(label);
  if (at == tl->labels.end()) return "";
  for (const auto& p : tl->placements)
    if (p.name == name && p.firstFrame <= at->second && at->second <= p.lastFrame) return p.text.text;
  return "";
}

// Digits as a clue draws them: "2 5 4 3".
inline std::string spaced(const std::vector<int>& v) {
  std::string s;
  for (int d : v) s += (s.empty() ? "" : " ") + std::to_string(d);
  return s;
}

}  // namespace testsupport
