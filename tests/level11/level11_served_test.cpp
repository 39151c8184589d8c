// Level 11 comes from the storage server: its walkthrough and each variant play against a real
// server of their own, from the hub through the download, the title and the instructions to the
// completion.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/case_names.h"
#include "support/served_game.h"

namespace level11test {
namespace {

using testsupport::ServedGame;

struct Variant {
  const char* name;
  std::map<std::string, std::string> params;
};

class Level11Served : public ::testing::TestWithParam<Variant> {};

TEST_P(Level11Served, PlaysFromTheHubToTheEnding) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(11, GetParam().params));
  EXPECT_GE(g.requestsFor("/levels/Cryptwork11.pkg"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Walkthrough, Level11Served,
    ::testing::Values(Variant{"played", {}}, Variant{"skipped", {{"mode", "skip"}, {"traps", "fail"}}},
                      Variant{"continued", {{"leave", "yes"}}}, Variant{"declined", {{"decline", "yes"}}},
                      Variant{"otherLanguage",
                              {{"mode", "skip"}, {"traps", "fail"}, {"lang", "french"}, {"langbtn", "l4"}}}),
    testsupport::CaseName());

}  // namespace
}  // namespace level11test
