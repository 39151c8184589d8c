// A gap crossed on sinking platforms, on main7 of the machines' fixture: the due presses, the fall
// where no support bears the hero, and the far side.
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

}  // namespace
}  // namespace armstest
