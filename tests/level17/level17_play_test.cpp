// Level 17 hosted by the real shell, downloaded from a storage server of its own: the forest trap
// of main8 as the level plays it, each jump tested at its press, and the lent magnifier of zoom54.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  testing::AssertionResult give(int item) {
    g.app->runtime().dispatch(
        [&] { level()->views().strip.clickFunction(item, "obj" + std::to_string(item) + "_given"); });
    return run("settle");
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

// The four chains take any item of their set into the first empty socket: dropped last to first,
// the items still fill h1, h2, ... in order, each socket setting its own flag (named after the
// item the socket is drawn for), as the drops come.
TEST_F(Level17Play, TheChainsFillTheirSocketsInOrderWhateverTheItem) {
  const struct {
    int zoom;
    std::vector<int> items;  // the sockets' own items, h1 first
  } chains[] = {{12, {7, 8, 14, 16, 17}}, {48, {22, 23, 24, 28, 30}}, {35, {26, 27, 31}}, {70, {34, 36, 39, 40}}};
  for (const auto& c : chains) {
    const std::string view = "zoom" + std::to_string(c.zoom), clip = "game1.gameMc.puz" + std::to_string(c.zoom);
    SCOPED_TRACE(view);
    for (int item : c.items) ASSERT_TRUE(give(item));
    go(view);
    ASSERT_TRUE(run("settle"));
    for (size_t k = 0; k < c.items.size(); ++k) {
      const int item = c.items[c.items.size() - 1 - k];
      ASSERT_TRUE(run("drag item:" + std::to_string(item) + " to " + clip + "\nsettle"));
      for (size_t j = 0; j < c.items.size(); ++j) {
        const std::string flag = "i" + std::to_string(c.items[j]) + "_hit";
        EXPECT_EQ(save().flag(flag), j <= k) << "after drop " << k + 1 << ": " << flag;
      }
      // The last drop ends the set (zoom70's sends on to the lever puzzle): its sockets are its own.
      if (k + 1 < c.items.size()) {
        EXPECT_TRUE(run("expect " + clip + ".h" + std::to_string(k + 1) + " frame 2..999"));
        EXPECT_TRUE(run("expect " + clip + ".h" + std::to_string(k + 2) + " frame 1"));
      }
      EXPECT_EQ(level()->views().strip.slotWithItem(item), 0) << "item " << item << " is used up";
    }
  }
}

// The timed challenge of the sliding blocks: the count a second after accepting, the last second,
// the out-of-time panel on the tick that shows 00:00 and the clock stopped a tick later. Entered
// again, the spoiled challenge shows no countdown, and the skip that then solves the puzzle pays
// nothing.
TEST_F(Level17Play, TheBlocksCountdownRunsOutAtZeroAndALaterSolvePaysNothing) {
  go("zoom61");
  ASSERT_TRUE(run("wait 2500\nexpect game1.gameMc.challenge_mc visible yes\n"
                  "tap game1.gameMc.challenge_mc.accept_btn\nsettle"));
  EXPECT_TRUE(save().flag("chall_var1"));
  const std::string coins = "expect save 02-cryptworkle.conf tcoin 25";  // the 25 the offer costs taken
  ASSERT_TRUE(run(coins));
  struct Tick {
    int waitMs;
    const char* shows;
    bool panel;
  };
  const Tick ticks[] = {{0, "05:00", false},      {999, "05:00", false}, {1, "04:59", false},
                        {298000, "00:01", false}, {1000, "00:00", true}, {1000, "00:00", true}};
  int at = 0;
  for (const auto& t : ticks) {
    at += t.waitMs;
    const std::string yes = t.panel ? "yes" : "no";
    EXPECT_TRUE(run("wait " + std::to_string(t.waitMs) + "\nexpect game1.gameMc.chtimeText text \"" + t.shows +
                    "\"\nexpect game1.gameMc.out_time visible " + yes +
                    "\nexpect game1.gameMc.skip_btn visible " + yes))
        << at << " ms after accepting";
  }
  ASSERT_TRUE(run("tap game1.gameMc.out_time.close_btn\nexpect game1.gameMc.out_time visible no\n"
                  "tap game1.gameMc.downbtn2\nsettle"));
  go("zoom61");
  ASSERT_TRUE(run("wait 2500\nexpect game1.gameMc.chtimeText visible no\n"
                  "expect game1.gameMc.challenge_mc visible no\n"
                  "tap game1.gameMc.skip_btn\nsettle\ntap game1.gameMc.mcSkip.btn1\n"
                  "wait-until game1.gameMc label zoom1 within 5000\nsettle"));
  EXPECT_TRUE(save().flag("puzzlesolved61"));
  EXPECT_TRUE(run(coins));
}

}  // namespace
}  // namespace level17test
