// Level 13 comes from the storage server: its walkthrough and variants play against a real server,
// which serves the package once; the download is verified against the digest built into the
// program.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "support/case_names.h"
#include "support/served_game.h"

namespace level13test {
namespace {

using testsupport::ServedGame;

TEST(Level13Served, PlaysFromTheHubToTheEndByPlay) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(13));
  // In English the intro and the ending speak.
  EXPECT_GT(g.timesPlayed("pr13start"), 0);
  EXPECT_EQ(g.timesPlayed("voice13"), 1) << "the voice of the story, played to its end, starts once";
  // Once for the play, once more for the look at the title afterwards.
  EXPECT_EQ(g.requestsFor("/levels/Cryptwork13.pkg"), 2);
}

// The variants, each from a first start: everything skipped after both offers declined (the path
// trap skipped after three wrong stones), leave and Continue after each scene and from each item
// view, both offers declined, and every reward of a close-up's clip taken from its scene's copy.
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
                                           std::map<std::string, std::string>{{"from", "scene"}}),
                         testsupport::CaseName());

// The whole level played in another language: its intro and its ending show their subtitles and
// say nothing.
TEST(Level13Served, TheIntroAndTheEndingAreSilentInAnotherLanguage) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(13, {{"lang", "4"}}));
  EXPECT_EQ(g.timesPlayed("pr13start"), 0);
  EXPECT_EQ(g.timesPlayed("voice13"), 0);
}

}  // namespace
}  // namespace level13test
