// Level 19 comes from the storage server: its walkthrough and variants play against a real server,
// which serves the package; the download is verified against the digest built into the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "support/case_names.h"
#include "support/served_game.h"

namespace level19test {
namespace {

using testsupport::ServedGame;

TEST(Level19Served, PlaysFromTheHubToTheEnd) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(19));
  // In English the story speaks.
  EXPECT_EQ(g.timesPlayed("voice19"), 1) << "the voice of the story, played to its end, starts once";
}

// The variants, each from a first start: every puzzle skipped, leave and Continue after each scene and from
// each item view, the trap skipped after three falls, the second way out, the offers declined and the boards
// played all the same.
class Level19Variants : public ::testing::TestWithParam<std::map<std::string, std::string>> {};

TEST_P(Level19Variants, PlayToTheEnd) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(19, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Variants, Level19Variants,
                         ::testing::Values(std::map<std::string, std::string>{{"mode", "skip"}},
                                           std::map<std::string, std::string>{{"leave", "yes"}},
                                           std::map<std::string, std::string>{{"traps", "fail"}},
                                           std::map<std::string, std::string>{{"second", "yes"}},
                                           std::map<std::string, std::string>{{"decline", "yes"}},
                                           std::map<std::string, std::string>{{"key", "zoom69"}}),
                         testsupport::CaseName());

TEST(Level19Served, TheStoryIsSilentInAnotherLanguage) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(19, {{"mode", "skip"}, {"lang", "french"}, {"langbtn", "l4"}}));
  EXPECT_EQ(g.timesPlayed("voice19"), 0);
}

}  // namespace
}  // namespace level19test
