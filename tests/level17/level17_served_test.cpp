// Level 17 comes from the storage server: its walkthrough and variants play against a real server,
// which serves the package once; the download is verified against the digest built into the
// program.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/case_names.h"
#include "support/served_game.h"

namespace level17test {
namespace {

using testsupport::ServedGame;

TEST(Level17Served, PlaysFromTheHubToTheEndByPlay) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(17));
  // In English the story's narration speaks.
  EXPECT_EQ(g.timesPlayed("voice17"), 1) << "the voice of the story, played to its end, starts once";
  // Once for the play, once more for the look at the title afterwards.
  EXPECT_EQ(g.requestsFor("/levels/Cryptwork17.pkg"), 2);
}

// The variants, each from a first start: the boards skipped and the trap skipped after three
// misses; leave and Continue after each scene and from each item view; both offers declined and
// the boards played all the same.
class Level17Variants : public ::testing::TestWithParam<std::map<std::string, std::string>> {};

TEST_P(Level17Variants, PlayToTheEnd) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(17, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Variants, Level17Variants,
                         ::testing::Values(std::map<std::string, std::string>{{"mode", "skip"},
                                                                              {"traps", "fail"}},
                                           std::map<std::string, std::string>{{"leave", "yes"}},
                                           std::map<std::string, std::string>{{"decline", "yes"}}),
                         testsupport::CaseName());

TEST(Level17Served, TheStoryIsSilentInAnotherLanguage) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(17, {{"mode", "skip"}, {"lang", "french"}, {"langbtn", "l4"}}));
  EXPECT_EQ(g.timesPlayed("voice17"), 0);
}

}  // namespace
}  // namespace level17test
