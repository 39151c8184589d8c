// Level 15 comes from the storage server: its walkthrough and variants play against a real server,
// which serves the package once; the download is verified against the digest built into the
// program.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/case_names.h"
#include "support/served_game.h"

namespace level15test {
namespace {

using testsupport::ServedGame;

TEST(Level15Served, PlaysFromTheHubToTheEndByPlay) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(15));
  // Once for the play, once more for the look at the title afterwards.
  EXPECT_EQ(g.requestsFor("/levels/Cryptwork15.pkg"), 2);
}

// The variants, each from a first start: everything skipped after both offers declined (the trap
// skipped after three failures), leave and Continue after each scene, both offers declined, and
// everything skipped in another language, whose ending is silent.
class Level15Variants : public ::testing::TestWithParam<std::map<std::string, std::string>> {};

TEST_P(Level15Variants, PlayToTheEnd) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(15, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Variants, Level15Variants,
                         ::testing::Values(std::map<std::string, std::string>{{"mode", "skip"}},
                                           std::map<std::string, std::string>{{"leave", "yes"}},
                                           std::map<std::string, std::string>{{"decline", "yes"}},
                                           std::map<std::string, std::string>{
                                               {"mode", "skip"}, {"lang", "french"}, {"langbtn", "l4"}}),
                         testsupport::CaseName());

}  // namespace
}  // namespace level15test
