// Level 17 hosted by the real shell, downloaded from a storage server of its own: the forest trap
// of main8 as the level plays it, each jump tested at its press, and the lent magnifier of zoom54.
#include <gtest/gtest.h>

#include <string>

#include "levels/level17/agamecontainer17.h"
#include "levels/level17/level17_data.h"
#include "support/served_game.h"

namespace level17test {
namespace {

using levels::level17::Agamecontainer17;

class Level17Play : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g.app->bootResult());
    ASSERT_TRUE(g.enterLevel(17));
    ASSERT_NE(level(), nullptr);
  }
  Agamecontainer17* level() { return dynamic_cast<Agamecontainer17*>(g.level()); }
  engine::LevelSave& save() { return level()->sharedobj; }
  void go(const std::string& label) {
    g.app->runtime().dispatch([&] { level()->timeline().goTo(label); });
  }
  testing::AssertionResult run(const std::string& script) { return g.app->runScript(script); }
  // main8 entered afresh, while every stone rests.
  testing::AssertionResult enterTrap() {
    go("main8");
    return run("frames 1\nexpect game1.gameMc.trap_forest.s1.ss frame 1..20");
  }
  testsupport::ServedGame g;
};

// Five presses while the stones rest cross to the far bank: the crossing is saved at the fifth,
// the figure stands there 400 ms later and the trap moves on to main9 after 600 ms. A press after
// the fifth does nothing, and main9 takes input.
TEST_F(Level17Play, FiveJumpsCrossAndAPressBeyondThemDoesNothing) {
  ASSERT_TRUE(enterTrap());
  const char* jump = "tap game1.gameMc.trap_forest.jump\n";
  for (int k = 1; k <= 4; ++k) {
    ASSERT_TRUE(run(std::string(jump) + "wait 550"));
    EXPECT_EQ(level()->jumpsMade(), k);
    EXPECT_FALSE(level()->inputLocked()) << "after jump " << k;
  }
  ASSERT_TRUE(run(jump));
  EXPECT_TRUE(save().flag("clue_seen6"));
  EXPECT_TRUE(level()->inputLocked());
  ASSERT_TRUE(run("wait 450\nexpect game1.gameMc.trap_forest.man2 visible yes"));
  ASSERT_TRUE(run(jump));
  EXPECT_EQ(level()->jumpsMade(), 5);
  ASSERT_TRUE(run("wait 200\nframes 2\nexpect game1.gameMc label main9"));
  EXPECT_FALSE(level()->inputLocked());
  EXPECT_EQ(save().count("gtrapcount1", 0), 0);
}

// A first jump while stone 1 has swung away: the panel shows at once with unlimited lives, the
// miss is counted, input stays off for 500 ms and the figure then stands at the start again.
TEST_F(Level17Play, AMissAtTheStartHoldsInputAndCountsTheFall) {
  ASSERT_TRUE(enterTrap());
  ASSERT_TRUE(run("wait-until game1.gameMc.trap_forest.s1.ss frame 107..110 within 8000\n"
                  "tap game1.gameMc.trap_forest.jump"));
  EXPECT_EQ(save().count("gtrapcount1", 0), 1);
  EXPECT_TRUE(level()->inputLocked());
  ASSERT_TRUE(run("expect game1.gameMc.trap_forest.txt visible yes\n"
                  "expect game1.gameMc.trap_forest.txt.lifeCoins text \"\u221e\"\nwait 450"));
  EXPECT_TRUE(level()->inputLocked());
  ASSERT_TRUE(run("wait 100\nexpect game1.gameMc.trap_forest.man1 visible yes"));
  EXPECT_FALSE(level()->inputLocked());
  EXPECT_EQ(level()->jumpsMade(), 0);
  EXPECT_FALSE(save().flag("clue_seen6"));
}

}  // namespace
}  // namespace level17test
