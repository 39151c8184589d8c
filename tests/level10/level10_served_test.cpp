// Level 10 comes from the storage server: its walkthrough and each variant play against a real
// server of their own, from the hub through the download, the title and the instructions to the
// ending.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/case_names.h"
#include "support/served_game.h"

namespace level10test {
namespace {

using testsupport::ServedGame;

struct Variant {
  const char* name;
  std::map<std::string, std::string> params;
};

class Level10Served : public ::testing::TestWithParam<Variant> {};

TEST_P(Level10Served, PlaysFromTheHubToTheEnding) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(10, GetParam().params));
  EXPECT_GE(g.requestsFor("/levels/Cryptwork10.pkg"), 1);
}

INSTANTIATE_TEST_SUITE_P(Walkthrough, Level10Served,
                         ::testing::Values(Variant{"played", {}},
                                           Variant{"skipped", {{"mode", "skip"}, {"traps", "fail"}}},
                                           Variant{"continued", {{"leave", "yes"}}},
                                           Variant{"declined", {{"decline", "yes"}}}),
                         testsupport::CaseName());

}  // namespace
}  // namespace level10test
