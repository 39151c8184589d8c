// Level 23 comes from the storage server: its walkthrough plays against a real server, which serves
// the package once for the play; the download is verified against the digest built into the
// program.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/case_names.h"
#include "support/served_game.h"

namespace level23test {
namespace {

using testsupport::ServedGame;

TEST(Level23Served, PlaysFromTheHubToTheEndByPlay) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(23));
  // Once for the play, once more for the look at the title afterwards.
  EXPECT_EQ(g.requestsFor("/levels/Cryptwork23.pkg"), 2);
}

// The variants, each from a first start: the eight boards skipped; both offers declined; leave and
// Continue after each scene, from each item view, from zoom65's running challenge (which then pays
// no more) and during the story; the story skipped during a cue, and played silent in another
// language, where its skip button ends it.
class Level23Variants : public ::testing::TestWithParam<std::map<std::string, std::string>> {};

TEST_P(Level23Variants, PlayToTheEnd) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(23, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Variants, Level23Variants,
                         ::testing::Values(std::map<std::string, std::string>{{"mode", "skip"}},
                                           std::map<std::string, std::string>{{"decline", "yes"}},
                                           std::map<std::string, std::string>{{"leave", "yes"}},
                                           std::map<std::string, std::string>{{"story", "skip"}},
                                           std::map<std::string, std::string>{{"lang", "french"},
                                                                              {"langbtn", "l4"}}),
                         testsupport::CaseName());

}  // namespace
}  // namespace level23test
