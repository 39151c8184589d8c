// Level 16 comes from the storage server: its walkthrough and variants play against a real server,
// which serves the package once; the download is verified against the digest built into the
// program.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "support/served_game.h"

namespace level16test {
namespace {

using testsupport::ServedGame;

// Whether the sound `name` was played in the game's session.
bool played(const ServedGame& g, const std::string& name) {
  const auto names = g.app->sound()->played();
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(Level16Served, PlaysFromTheHubToItsCompletion) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(16));
  // In English the intro speaks.
  EXPECT_TRUE(played(g, "pr16start"));
  // Once for the play, once for the Continue after leaving to the map, once more for the look at
  // the title after the completion.
  EXPECT_EQ(g.requestsFor("/levels/Cryptwork16.pkg"), 3);
}

TEST(Level16Served, LeavingAfterEachRoomResumesThere) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(16, {{"leave", "yes"}}));
}

TEST(Level16Served, SkippingEveryPuzzleAndTheTrapStillCompletes) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(16, {{"mode", "skip"}, {"traps", "fail"}}));
}

TEST(Level16Served, TheDeclinedOfferLeavesTheCoinsAsTheyWere) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(16, {{"decline", "yes"}}));
}

// zoom66's arrows pressed a frame apart: no press is lost, and the fewest presses still win the
// move challenge (level16_fast_presses.walk).
TEST(Level16Served, Zoom66sArrowsPressedAFrameApartAllMoveAndWinTheChallenge) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(16, {{"pace", "1"}}));
}

TEST(Level16Served, TheIntroIsSilentInAnotherLanguage) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(16, {{"lang", "french"}, {"langbtn", "l4"}}));
  EXPECT_FALSE(played(g, "pr16start"));
}

}  // namespace
}  // namespace level16test
