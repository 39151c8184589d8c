// A walk over stepping stones: each press the next stand, a stone moved away from under the figure
// lets him fall and counts one failure for the press, try again puts him back, the far side ends
// the check and the press after it ends the walk.
#include "engine/arms/stone_walk.h"

#include "arms_harness.h"

namespace armstest {
namespace {

class StoneWalkTest : public ArmsTest {
 protected:
  void SetUp() override {
    ArmsTest::SetUp();
    auto& lvl = play();
    lvl.arms().traps.add({.view = "main6", .failures = "gtrapcount4", .hasSkip = false});
    lvl.arms().walks.add({.view = "main6",
                          .failures = "gtrapcount4",
                          .button = "step",
                          .again = "txt.txt1",
                          .figure = "walker",
                          .start = "a0",
                          .stands = {"a1", "a2"},
                          .stones = {"stone"},
                          .reportMs = {100},
                          .end = "cave"});
    go("main6");
    rt.dispatch([&] { lvl.arms().walks.enter("main6"); });
  }
  engine::arms::StoneWalks& walks() { return level().arms().walks; }
  int failures() { return level().arms().traps.failures("gtrapcount4"); }
  // A press, and the figure's steps played out until he stands.
  ::testing::AssertionResult step() {
    auto r = tap("step");
    for (int i = 0; i < 40 && clipAt("walker")->isPlaying(); ++i) rt.advanceFrames(1);
    return r;
  }
  void moveStoneAway() {
    rt.dispatch([&] { tl().findQuiet("stone")->setX(400); });
  }
};

TEST_F(StoneWalkTest, AStoneMovedAwayLetsHimFallAndCountsOneFailureForThePress) {
  ASSERT_TRUE(step());
  EXPECT_EQ(clipAt("walker")->currentLabel(), "a1");
  EXPECT_EQ(walks().presses("main6"), 1);
  rt.advanceMs(300);
  EXPECT_FALSE(walks().falling("main6")) << "the stone stands under him";

  moveStoneAway();
  rt.advanceMs(50);
  EXPECT_TRUE(walks().falling("main6"));
  const double fallen = tl().findQuiet("walker")->y();
  EXPECT_GT(fallen, 300);
  EXPECT_EQ(failures(), 0) << "reported only after its delay";
  rt.advanceMs(400);
  EXPECT_EQ(failures(), 1) << "every check that saw him off reports, one counts";
  EXPECT_GT(tl().findQuiet("walker")->y(), fallen) << "he falls on until he tries again";

  ASSERT_TRUE(tap("txt.txt1"));
  EXPECT_FALSE(walks().falling("main6"));
  EXPECT_EQ(walks().presses("main6"), 0);
  EXPECT_EQ(frameOf("walker"), 1);
  EXPECT_EQ(tl().findQuiet("walker")->y(), 300);

  // A fall whose attempt is given up before its report counts nothing; the next press's fall counts.
  ASSERT_TRUE(step());
  rt.advanceMs(30);
  ASSERT_TRUE(walks().falling("main6"));
  ASSERT_TRUE(tap("txt.txt1"));
  rt.advanceMs(300);
  EXPECT_EQ(failures(), 1);
  ASSERT_TRUE(step());
  rt.advanceMs(300);
  EXPECT_EQ(failures(), 2);
}

TEST_F(StoneWalkTest, TheFarSideEndsTheCheckAndThePressAfterItTheWalk) {
  ASSERT_TRUE(step());
  ASSERT_TRUE(step());
  EXPECT_EQ(clipAt("walker")->currentLabel(), "a2");
  EXPECT_FALSE(walks().checking("main6"));
  moveStoneAway();
  rt.advanceMs(300);
  EXPECT_EQ(failures(), 0) << "no check runs on the far side";
  ASSERT_TRUE(step());
  EXPECT_EQ(frameOf("cave"), clipAt("cave")->totalFrames());

  // A new arrival starts afresh; leaving for another label ends the check.
  go("main1");
  go("main6");
  rt.dispatch([&] { walks().enter("main6"); });
  EXPECT_TRUE(walks().checking("main6"));
  EXPECT_EQ(walks().presses("main6"), 0);
  EXPECT_EQ(frameOf("walker"), 1);
  go("main1");
  EXPECT_FALSE(walks().checking("main6"));
}

}  // namespace
}  // namespace armstest
