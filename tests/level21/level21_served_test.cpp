// Level 21 comes from the storage server: its walkthrough and variants play against a real server,
// which serves the package; the download is verified against the digest built into the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/served_game.h"

namespace level21test {
namespace {

using testsupport::ServedGame;

bool played(const ServedGame& g, const std::string& name) {
  const auto names = g.app->sound()->played();
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(Level21Served, PlaysFromTheHubToTheEndByPlay) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(21));
  // In English the ending speaks.
  EXPECT_TRUE(played(g, "voice21"));
}

}  // namespace
}  // namespace level21test
