// Level 12 comes from the storage server: its walkthrough and variants play against a real server,
// which serves the package once; the download is verified against the digest built into the
// program.
#include <gtest/gtest.h>

#include "support/served_game.h"

namespace level12test {
namespace {

using testsupport::ServedGame;

TEST(Level12Served, PlaysFromTheHubToTheEndByPlay) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(12));
  EXPECT_EQ(g.requestsFor("/levels/Cryptwork12.pkg"), 1);
}

}  // namespace
}  // namespace level12test
