// A gap crossed on sinking platforms, on main7 of the machines' fixture: the due presses, the fall
// where no support bears the hero, and the far side; and stepping stones on main6, the same machine
// on one button whose fall sinks on until a fresh attempt: a stone moved away from under the figure
// lets him fall and counts one failure for the press, try again puts him back, the far side ends the
// tests and the press after it ends the walk.
#include "arms_harness.h"

namespace armstest {
namespace {

class PlatformGapTest : public ArmsTest {
 protected:
  // Plays until the climber stops, at most `frames` frames.
  void untilStill(int frames = 40) {
    for (int i = 0; i < frames && clipAt("climber")->isPlaying(); ++i) rt.advanceFrames(1);
  }
  void moveLedge(double x, double y) {
    rt.dispatch([&] { tl().findQuiet("ledge")->setPosition(x, y); });
  }
};

TEST_F(PlatformGapTest, AWrongPressFailsAtOnceAndAPlatformWithoutItsSupportDropsTheHero) {
  auto& lvl = play();
  go("main7");
  ASSERT_TRUE(tap("go2"));
  EXPECT_EQ(lvl.arms().traps.failures("gtrapcount5"), 1);
  EXPECT_EQ(frameOf("climber"), 1);
  EXPECT_EQ(lvl.arms().gaps.presses("main7"), 0);

  ASSERT_TRUE(tap("go1"));
  untilStill();
  EXPECT_EQ(clipAt("climber")->currentLabel(), "s2");
  rt.advanceMs(100);
  EXPECT_FALSE(lvl.arms().gaps.falling("main7")) << "the ledge bears him";
  EXPECT_EQ(lvl.arms().traps.failures("gtrapcount5"), 1);

  // The ledge gone, he sinks for the length of the fall, then stands at the start as a failure.
  moveLedge(600, 20);
  rt.advanceMs(60);
  EXPECT_TRUE(lvl.arms().gaps.falling("main7"));
  EXPECT_GT(clipAt("climber")->y(), 300);
  EXPECT_EQ(lvl.arms().traps.failures("gtrapcount5"), 1) << "the failure counts once he has fallen";
  rt.advanceMs(450);
  EXPECT_FALSE(lvl.arms().gaps.falling("main7"));
  EXPECT_EQ(lvl.arms().traps.failures("gtrapcount5"), 2);
  EXPECT_EQ(frameOf("climber"), 1);
  EXPECT_EQ(clipAt("climber")->y(), 300);
  EXPECT_TRUE(visible("txt")) << "the life panel shows the failure";
}

TEST_F(PlatformGapTest, TheFarSideCrossesTheGapForGood) {
  auto& lvl = play();
  go("main7");
  ASSERT_TRUE(tap("go1"));
  untilStill();
  ASSERT_TRUE(tap("go1"));
  untilStill();
  EXPECT_EQ(clipAt("climber")->currentLabel(), "s3");
  EXPECT_EQ(lvl.farRuns, 1);
  EXPECT_TRUE(save().flag("gap_crossed"));
  EXPECT_FALSE(visible("go1"));

  // Each later entry finds him across, his buttons gone.
  go("main1");
  go("main7");
  EXPECT_EQ(frameOf("climber"), 20);
  EXPECT_FALSE(visible("go1"));
  EXPECT_EQ(lvl.arms().traps.failures("gtrapcount5"), 0);
}

class SteppingStonesTest : public ArmsTest {
 protected:
  void SetUp() override {
    ArmsTest::SetUp();
    auto& lvl = play();
    lvl.arms().traps.add({.view = "main6", .failures = "gtrapcount4", .hasSkip = false});
    lvl.arms().gaps.add({.view = "main6",
                         .failures = "gtrapcount4",
                         .hero = "walker",
                         .stands = {"a0", "a1", "a2"},
                         .buttons = {"step"},
                         .due = {1, 1},
                         .supports = {"stone"},
                         .testEveryMs = 10,
                         .testAtPress = true,
                         .wrongPressFails = false,
                         .fromStandOnly = false,
                         .reportMs = {100},
                         .again = "txt.txt1",
                         .end = "cave"});
    go("main6");
    rt.dispatch([&] { lvl.arms().gaps.enter("main6"); });
  }
  engine::arms::PlatformGaps& walks() { return level().arms().gaps; }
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

TEST_F(SteppingStonesTest, AStoneMovedAwayLetsHimFallAndCountsOneFailureForThePress) {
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

TEST_F(SteppingStonesTest, TheFarSideEndsTheCheckAndThePressAfterItTheWalk) {
  ASSERT_TRUE(step());
  ASSERT_TRUE(step());
  EXPECT_EQ(clipAt("walker")->currentLabel(), "a2");
  EXPECT_FALSE(walks().testing("main6"));
  moveStoneAway();
  rt.advanceMs(300);
  EXPECT_EQ(failures(), 0) << "no check runs on the far side";
  ASSERT_TRUE(step());
  EXPECT_EQ(frameOf("cave"), clipAt("cave")->totalFrames());

  // A new arrival starts afresh; leaving for another label ends the check.
  go("main1");
  go("main6");
  rt.dispatch([&] { walks().enter("main6"); });
  EXPECT_TRUE(walks().testing("main6"));
  EXPECT_EQ(walks().presses("main6"), 0);
  EXPECT_EQ(frameOf("walker"), 1);
  go("main1");
  EXPECT_FALSE(walks().testing("main6"));
}

}  // namespace
}  // namespace armstest
