// Level 22 comes from the storage server: its walkthrough and variants play against a real server,
// which serves the package once; the download is verified against the digest built into the
// program.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/case_names.h"
#include "support/served_game.h"

namespace level22test {
namespace {

using testsupport::ServedGame;

TEST(Level22Served, PlaysFromTheHubToTheEndByPlay) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(22));
  // Once for the play, once more for the look at the title afterwards.
  EXPECT_EQ(g.requestsFor("/levels/Cryptwork22.pkg"), 2);
}

// The variants, each from a first start: the boards and the trap skipped; both offers declined;
// leave and Continue after each scene and from each item view, by play and skipping; everything skipped in French; once
// past the trap, back to main1 and on again, by play and skipping; the rings of zoom93 taken from
// the gate of zoom47, which sends the player back to main3, by play and skipping.
class Level22Variants : public ::testing::TestWithParam<std::map<std::string, std::string>> {};

TEST_P(Level22Variants, PlayToTheEnd) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(22, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(
    Variants, Level22Variants,
    ::testing::Values(std::map<std::string, std::string>{{"mode", "skip"}},
                      std::map<std::string, std::string>{{"decline", "yes"}},
                      std::map<std::string, std::string>{{"leave", "yes"}},
                      // The trap skipped, then Continue from each scene: play resumes past it.
                      std::map<std::string, std::string>{{"leave", "yes"}, {"mode", "skip"}},
                      std::map<std::string, std::string>{{"mode", "skip"}, {"lang", "4"}},
                      std::map<std::string, std::string>{{"walkback", "yes"}},
                      std::map<std::string, std::string>{{"walkback", "yes"}, {"mode", "skip"}},
                      std::map<std::string, std::string>{{"gate47", "yes"}},
                      std::map<std::string, std::string>{{"gate47", "yes"}, {"mode", "skip"}}),
    testsupport::CaseName());

}  // namespace
}  // namespace level22test
