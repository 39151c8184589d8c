// The numbered names the levels' tables share.
#include "levels/level_names.h"

#include <gtest/gtest.h>

namespace {

// Checks that one reward gives an unnumbered child name, several are numbered from 1 upwards, and
// zero gives an empty list.
TEST(LevelNames, ARewardIsHandedOutByMcAloneOrNumberedWhenThereAreMore) {
  EXPECT_EQ(levels::rewardChildren(1), (std::vector<std::string>{"mc"}));
  EXPECT_EQ(levels::rewardChildren(3), (std::vector<std::string>{"mc1", "mc2", "mc3"}));
  EXPECT_TRUE(levels::rewardChildren(0).empty()) << "a clip that hands out nothing has no such child";
}

}  // namespace
