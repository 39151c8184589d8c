#pragma once
// What a level's close-ups draw lying on the neighbours their pictures show (the art's
// `nb_obj<item>`, engine::showLyingBeside), held as a player sees it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Each {close-up, item} of `cases`: the close-up shows the item while it lies and, entered again
// from `away` once it is taken, not. `go` moves the level timeline, `run` runs a script, `taken`
// sets (true) or clears an item's taken flag.
inline testing::AssertionResult drawnWhileLying(
    const std::vector<std::pair<std::string, int>>& cases, const std::function<void(const std::string&)>& go,
    const std::function<testing::AssertionResult(const std::string&)>& run,
    const std::function<void(int, bool)>& taken, const std::string& away = "main1") {
  for (const auto& [view, item] : cases) {
    const std::string copy = "game1.gameMc.nb_obj" + std::to_string(item);
    go(view);
    if (auto r = run("settle\nexpect " + copy + " seen yes"); !r)
      return r << " (" << view << ", item " << item << ")";
    taken(item, true);
    go(away);
    go(view);
    auto r = run("settle\nexpect " + copy + " visible no");
    taken(item, false);
    if (!r) return r << " (" << view << ", item " << item << " taken)";
  }
  return testing::AssertionSuccess();
}

}  // namespace testsupport
