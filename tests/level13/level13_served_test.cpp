// Level 13 comes from the storage server: its walkthrough and variants play against a real server,
// which serves the package once; the download is verified against the digest built into the
// program.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/served_game.h"

namespace level13test {
namespace {

using testsupport::ServedGame;

TEST(Level13Served, PlaysFromTheHubToTheEndByPlay) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(13));
  // Once for the play, once more for the look at the title afterwards.
  EXPECT_EQ(g.requestsFor("/levels/Cryptwork13.pkg"), 2);
}

// The variants, each from a first start: everything skipped after both offers declined (the path
// trap skipped after three wrong stones), leave and Continue after each scene and from each item
// view, both offers declined, and the whole level with its intro and ending in another language.
class Level13Variants : public ::testing::TestWithParam<std::map<std::string, std::string>> {};

TEST_P(Level13Variants, PlayToTheEnd) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(13, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Variants, Level13Variants,
                         ::testing::Values(std::map<std::string, std::string>{{"mode", "skip"}},
                                           std::map<std::string, std::string>{{"leave", "yes"}},
                                           std::map<std::string, std::string>{{"decline", "yes"}},
                                           std::map<std::string, std::string>{{"lang", "4"}}));

}  // namespace
}  // namespace level13test
