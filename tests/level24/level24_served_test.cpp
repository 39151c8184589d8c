// Level 24 comes from the storage server: its walkthrough and variants play against a real server,
// which serves the package once; the download is verified against the digest built into the
// program.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "support/case_names.h"
#include "support/served_game.h"

namespace level24test {
namespace {

using testsupport::ServedGame;

TEST(Level24Served, PlaysFromTheHubToTheEnd) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(24));
  // In English the ending speaks.
  EXPECT_EQ(g.timesPlayed("voice24"), 1) << "the voice of the story, played to its end, starts once";
  // Once for the play, once more for the look at the title afterwards.
  EXPECT_EQ(g.requestsFor("/levels/Cryptwork24.pkg"), 2);
}

// The variants, each from a first start: the trap skipped after three failures, leave and Continue
// after each room and from each item view (once also after the trap's third failure), the ending
// skipped in another language (silent there), the move challenge declined and its board still played.
class Level24Variants : public ::testing::TestWithParam<std::map<std::string, std::string>> {};

TEST_P(Level24Variants, PlayToTheEnd) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(24, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Variants, Level24Variants,
                         ::testing::Values(std::map<std::string, std::string>{{"traps", "fail"}},
                                           std::map<std::string, std::string>{{"leave", "yes"}},
                                           std::map<std::string, std::string>{{"traps", "fail"},
                                                                              {"leave", "yes"}},
                                           std::map<std::string, std::string>{{"decline", "yes"}}),
                         testsupport::CaseName());

TEST(Level24Served, TheEndingIsSilentInAnotherLanguage) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(24, {{"traps", "fail"}, {"lang", "french"}, {"langbtn", "l4"}}));
  EXPECT_EQ(g.timesPlayed("voice24"), 0);
}

}  // namespace
}  // namespace level24test
