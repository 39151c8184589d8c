#pragma once
// Taps a board's recorded solution as a finger does: each `tap ${L}.<puz>.q<k>` line of its
// solution walk becomes a press and a release at the place cell k stands when the board opens (not
// where a gliding piece has got to), held `held` frames, with the script `pace(i)` run after tap i.
// For the levels' quick-tap tests.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/served_game.h"

namespace testsupport {

inline ::testing::AssertionResult tapSolutionAtPlaces(ServedGame& g, const std::string& puz, int cells,
                                                      const std::string& walk, int held,
                                                      const std::function<std::string(int)>& pace,
                                                      int& taps) {
  auto* level = g.level();
  if (!level) return ::testing::AssertionFailure() << "no level hosted";
  auto& input = g.app->runtime().input();
  std::vector<platform::TapPoint> at(size_t(cells) + 1);
  for (int k = 1; k <= cells; ++k) {
    at[size_t(k)] = input.findTapPoint(*level->need(puz + ".q" + std::to_string(k)));
    if (!at[size_t(k)].ok)
      return ::testing::AssertionFailure() << puz << ".q" << k << ": " << at[size_t(k)].reason;
  }
  std::ifstream in(sourcePath(walk));
  if (!in) return ::testing::AssertionFailure() << "no solution walk " << walk;
  const std::string prefix = "tap ${L}." + puz + ".q";
  std::string line;
  taps = 0;
  while (std::getline(in, line)) {
    if (line.rfind(prefix, 0) != 0) continue;
    const int k = std::stoi(line.substr(prefix.size()));
    if (k < 1 || k > cells) return ::testing::AssertionFailure() << "no cell " << k << " in " << walk;
    const auto& p = at[size_t(k)];
    g.app->runtime().dispatch([&] { input.pointerDown(p.x, p.y); });
    if (held) {
      if (auto r = g.app->runScript("frames " + std::to_string(held)); !r) return r;
    }
    g.app->runtime().dispatch([&] { input.pointerUp(p.x, p.y); });
    if (auto r = g.app->runScript(pace(taps++)); !r) return r;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace testsupport
