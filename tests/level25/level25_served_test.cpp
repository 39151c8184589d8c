// Level 25 comes from the storage server: its walkthrough and variants play against a real server,
// which serves the package; the download is verified against the digest built into the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/case_names.h"
#include "support/served_game.h"

namespace level25test {
namespace {

using testsupport::ServedGame;

bool played(const ServedGame& g, const std::string& name) {
  const auto names = g.app->sound()->played();
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(Level25Served, PlaysFromTheHubToTheEndOfTheGameByPlay) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(25));
  // In English the finale speaks, its delayed lines too.
  for (const char* line : {"p1snd", "p14snd", "p21snd", "p24snd"}) EXPECT_TRUE(played(g, line)) << line;
}

// The variants, each from a first start: everything skipped after both offers declined, leave and
// Continue after each scene, both offers declined.
class Level25Variants : public ::testing::TestWithParam<std::map<std::string, std::string>> {};

TEST_P(Level25Variants, PlayToTheEnd) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(25, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Variants, Level25Variants,
                         ::testing::Values(std::map<std::string, std::string>{{"mode", "skip"}},
                                           std::map<std::string, std::string>{{"leave", "yes"}},
                                           std::map<std::string, std::string>{{"decline", "yes"}}),
                         testsupport::CaseName());

TEST(Level25Served, TheFinaleIsSilentInAnotherLanguage) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(25, {{"mode", "skip"}, {"lang", "french"}, {"langbtn", "l4"}}));
  for (int k = 1; k <= 24; ++k) EXPECT_FALSE(played(g, "p" + std::to_string(k) + "snd")) << k;
}

// The end of the game as the shell sees it, with the player already agreed to rate (no prompt) and
// level 23 waiting on the map (Home from the completion finishes the first game).
TEST(Level25Served, TheGameEndsWithLevel23WaitingAndTheRatingAgreed) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  // Set on the hub, once the first start has read the shell's saved state.
  ASSERT_TRUE(g.toHub());
  auto* shell = testsupport::shippedShellApp(g.app->session());
  ASSERT_TRUE(shell && shell->root() && g.map());
  g.app->runtime().dispatch([&] {
    shell->root()->f.Rate_Now = true;
    g.map()->progress().isWaitingTimeArr.add(23);
  });
  EXPECT_TRUE(
      g.playWalkthrough(25, {{"mode", "skip"}, {"hub", "yes"}, {"rated", "yes"}, {"waiting", "yes"}}));
}

}  // namespace
}  // namespace level25test
