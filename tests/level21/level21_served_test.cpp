// Level 21 comes from the storage server: its walkthrough and variants play against a real server,
// which serves the package; the download is verified against the digest built into the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/case_names.h"
#include "support/served_game.h"

namespace level21test {
namespace {

using testsupport::ServedGame;

TEST(Level21Served, PlaysFromTheHubToTheEndByPlay) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(21));
  // In English the ending speaks.
  EXPECT_EQ(g.timesPlayed("voice21"), 1) << "the voice of the story, played to its end, starts once";
}

// The variants, each from a first start: everything skipped after both offers declined (the trap
// skipped after three failures), leave and Continue after each scene and item view, on zoom61
// with its offer shown, during the walking trap and during the ending video, both offers declined.
class Level21Variants : public ::testing::TestWithParam<std::map<std::string, std::string>> {};

TEST_P(Level21Variants, PlayToTheEnd) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(21, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Variants, Level21Variants,
                         ::testing::Values(std::map<std::string, std::string>{{"mode", "skip"}},
                                           std::map<std::string, std::string>{{"leave", "yes"}},
                                           std::map<std::string, std::string>{{"decline", "yes"}}),
                         testsupport::CaseName());

TEST(Level21Served, TheEndingIsSilentInAnotherLanguage) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(21, {{"mode", "skip"}, {"lang", "french"}, {"langbtn", "l4"}}));
  EXPECT_EQ(g.timesPlayed("voice21"), 0);
}

}  // namespace
}  // namespace level21test
