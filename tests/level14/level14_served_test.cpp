// Level 14 comes from the storage server: its walkthrough and variants play against a real server,
// which serves the package once; the download is verified against the digest built into the
// program.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/case_names.h"
#include "support/served_game.h"

namespace level14test {
namespace {

using testsupport::ServedGame;

TEST(Level14Served, PlaysFromTheHubToTheEndByPlay) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(14));
  // In English the intro and the ending speak.
  EXPECT_GT(g.timesPlayed("pr14start"), 0);
  EXPECT_EQ(g.timesPlayed("voice14"), 1) << "the voice of the story, played to its end, starts once";
  // Once for the play, once more for the look at the title afterwards.
  EXPECT_EQ(g.requestsFor("/levels/Cryptwork14.pkg"), 2);
}

// The variants, each from a first start: everything skipped after both offers declined (the trap
// skipped after three falls), leave and Continue after each scene, both offers declined.
class Level14Variants : public ::testing::TestWithParam<std::map<std::string, std::string>> {};

TEST_P(Level14Variants, PlayToTheEnd) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(14, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Variants, Level14Variants,
                         ::testing::Values(std::map<std::string, std::string>{{"mode", "skip"}},
                                           std::map<std::string, std::string>{{"leave", "yes"}},
                                           std::map<std::string, std::string>{{"decline", "yes"}}),
                         testsupport::CaseName());

// Each direction a frame after its selection, each selection a frame after the move before: every
// move counts once, so the 17 moves still win the challenge (level14_fast_presses.walk).
TEST(Level14Served, Puzzle61sChallengeIsWonIn17MovesWithEachDirectionPressedAFrameAfterItsSelection) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(14, {{"pace", "1"}}));
}

TEST(Level14Served, TheIntroAndTheEndingAreSilentInAnotherLanguage) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(14, {{"mode", "skip"}, {"lang", "french"}, {"langbtn", "l4"}}));
  EXPECT_EQ(g.timesPlayed("pr14start"), 0);
  EXPECT_EQ(g.timesPlayed("voice14"), 0);
}

}  // namespace
}  // namespace level14test
