// A gap crossed on sinking platforms, on main7 of the machines' fixture: the due presses, the fall
// where no support bears the hero, and the far side; and stepping stones on main6, the same machine
// on one button whose fall sinks on until a fresh attempt: try again puts him back, the far side
// ends the tests and the press after it ends the walk.
#include "arms_harness.h"

namespace armstest {
namespace {

class PlatformGapTest : public ArmsTest {
 protected:
  engine::arms::PlatformGaps& gaps() { return level().arms().gaps; }
  int failures(const std::string& counter) { return level().arms().traps.failures(counter); }
  // Plays until the hero stops, at most `frames` frames.
  void untilStill(const std::string& hero, int frames = 40) {
    for (int i = 0; i < frames && clipAt(hero)->isPlaying(); ++i) rt.advanceFrames(1);
  }
  // A press, and the hero's steps played out until he stands.
  ::testing::AssertionResult press(const std::string& button, const std::string& hero) {
    auto r = tap(button);
    untilStill(hero);
    return r;
  }
  void move(const std::string& path, double x, double y) {
    rt.dispatch([&] { tl().findQuiet(path)->setPosition(x, y); });
  }
  // Stepping stones on main6: one button, the walk's fall sinking on, a try button, the cave opened
  // by the press after the far side.
  void stones() {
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
  void enter(const std::string& scene) {
    if (scene == "main6") {
      stones();
    } else {
      play();
      go(scene);
    }
  }
};

// Both falls: the support under his first platform bears him; moved away, he sinks and the failure
// counts only once the fall has run. A gap's fall then stands him at the start; stepping stones'
// fall sinks on until he tries again.
TEST_F(PlatformGapTest, ASupportMovedAwayLetsHimFallAndCountsOneFailureAfterTheFall) {
  struct Case {
    const char* scene;
    const char* counter;
    const char* button;
    const char* hero;
    const char* stand;
    const char* support;
    double awayX, awayY;
    int fallMs;  // from the fall seen to its failure counted
    bool backAtStart;
  };
  const Case cases[] = {{"main7", "gtrapcount5", "go1", "climber", "s2", "ledge", 600, 20, 450, true},
                        {"main6", "gtrapcount4", "step", "walker", "a1", "stone", 400, 340, 400, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    enter(c.scene);
    ASSERT_TRUE(press(c.button, c.hero));
    EXPECT_EQ(clipAt(c.hero)->currentLabel(), c.stand);
    EXPECT_EQ(gaps().presses(c.scene), 1);
    rt.advanceMs(100);
    EXPECT_FALSE(gaps().falling(c.scene)) << "the support bears him";

    move(c.support, c.awayX, c.awayY);
    rt.advanceMs(60);
    EXPECT_TRUE(gaps().falling(c.scene));
    const double fallen = clipAt(c.hero)->y();
    EXPECT_GT(fallen, 300);
    EXPECT_EQ(failures(c.counter), 0) << "the failure counts once he has fallen";
    rt.advanceMs(c.fallMs);
    EXPECT_EQ(failures(c.counter), 1) << "however many tests saw him off";
    EXPECT_TRUE(visible("txt")) << "the life panel shows the failure";
    if (c.backAtStart) {
      EXPECT_FALSE(gaps().falling(c.scene));
      EXPECT_EQ(frameOf(c.hero), 1);
      EXPECT_EQ(clipAt(c.hero)->y(), 300);
    } else {
      EXPECT_TRUE(gaps().falling(c.scene));
      EXPECT_GT(clipAt(c.hero)->y(), fallen) << "he falls on until he tries again";
    }
  }
}

TEST_F(PlatformGapTest, AWrongPressFailsAtOnceAndTheNextPressesFallCountsAgain) {
  play();
  go("main7");
  ASSERT_TRUE(tap("go2"));
  EXPECT_EQ(failures("gtrapcount5"), 1);
  EXPECT_EQ(frameOf("climber"), 1);
  EXPECT_EQ(gaps().presses("main7"), 0);

  ASSERT_TRUE(press("go1", "climber"));
  EXPECT_EQ(clipAt("climber")->currentLabel(), "s2");
  move("ledge", 600, 20);
  rt.advanceMs(510);
  EXPECT_EQ(failures("gtrapcount5"), 2);
}

TEST_F(PlatformGapTest, TheFarSideCrossesTheGapForGood) {
  auto& lvl = play();
  go("main7");
  ASSERT_TRUE(press("go1", "climber"));
  ASSERT_TRUE(press("go1", "climber"));
  EXPECT_EQ(clipAt("climber")->currentLabel(), "s3");
  EXPECT_EQ(lvl.farRuns, 1);
  EXPECT_TRUE(save().flag("gap_crossed"));
  EXPECT_FALSE(visible("go1"));

  // Each later entry finds him across, his buttons gone.
  go("main1");
  go("main7");
  EXPECT_EQ(frameOf("climber"), 20);
  EXPECT_FALSE(visible("go1"));
  EXPECT_EQ(failures("gtrapcount5"), 0);
}

TEST_F(PlatformGapTest, SteppingStonesTryAgainPutsHimBackAndAFallGivenUpCountsNothing) {
  stones();
  ASSERT_TRUE(press("step", "walker"));
  move("stone", 400, 340);
  rt.advanceMs(500);
  ASSERT_EQ(failures("gtrapcount4"), 1);

  ASSERT_TRUE(tap("txt.txt1"));
  EXPECT_FALSE(gaps().falling("main6"));
  EXPECT_EQ(gaps().presses("main6"), 0);
  EXPECT_EQ(frameOf("walker"), 1);
  EXPECT_EQ(clipAt("walker")->y(), 300);

  // A fall whose attempt is given up before its report counts nothing; the next press's fall counts.
  ASSERT_TRUE(press("step", "walker"));
  rt.advanceMs(30);
  ASSERT_TRUE(gaps().falling("main6"));
  ASSERT_TRUE(tap("txt.txt1"));
  rt.advanceMs(300);
  EXPECT_EQ(failures("gtrapcount4"), 1);
  ASSERT_TRUE(press("step", "walker"));
  rt.advanceMs(300);
  EXPECT_EQ(failures("gtrapcount4"), 2);
}

TEST_F(PlatformGapTest, SteppingStonesFarSideEndsTheTestsAndThePressAfterItTheWalk) {
  stones();
  ASSERT_TRUE(press("step", "walker"));
  ASSERT_TRUE(press("step", "walker"));
  EXPECT_EQ(clipAt("walker")->currentLabel(), "a2");
  EXPECT_FALSE(gaps().testing("main6"));
  move("stone", 400, 340);
  rt.advanceMs(300);
  EXPECT_EQ(failures("gtrapcount4"), 0) << "no test runs on the far side";
  ASSERT_TRUE(press("step", "walker"));
  EXPECT_EQ(frameOf("cave"), clipAt("cave")->totalFrames());

  // A new arrival starts afresh; leaving for another label ends the tests.
  go("main1");
  go("main6");
  rt.dispatch([&] { gaps().enter("main6"); });
  EXPECT_TRUE(gaps().testing("main6"));
  EXPECT_EQ(gaps().presses("main6"), 0);
  EXPECT_EQ(frameOf("walker"), 1);
  go("main1");
  EXPECT_FALSE(gaps().testing("main6"));
}

// A fall on the last stone: the press on does not take him onto the far side, which would show him
// across as the failure comes; the failure counts, and a fresh attempt crosses.
TEST_F(PlatformGapTest, SteppingStonesAManSinkingNeverReachesTheFarSide) {
  stones();
  const double homeX = tl().findQuiet("stone")->x(), homeY = tl().findQuiet("stone")->y();
  ASSERT_TRUE(press("step", "walker"));
  move("stone", 400, 340);
  rt.advanceMs(30);
  ASSERT_TRUE(gaps().falling("main6"));
  ASSERT_TRUE(press("step", "walker"));
  EXPECT_EQ(clipAt("walker")->currentLabel(), "a1");
  rt.advanceMs(300);
  EXPECT_EQ(failures("gtrapcount4"), 1);
  EXPECT_TRUE(gaps().falling("main6")) << "he stays caught until he tries again";
  press("step", "walker");
  press("step", "walker");
  EXPECT_EQ(clipAt("walker")->currentLabel(), "a1");
  EXPECT_LT(frameOf("cave"), clipAt("cave")->totalFrames());

  ASSERT_TRUE(tap("txt.txt1"));
  move("stone", homeX, homeY);
  ASSERT_TRUE(press("step", "walker"));
  ASSERT_TRUE(press("step", "walker"));
  ASSERT_TRUE(press("step", "walker"));
  EXPECT_EQ(frameOf("cave"), clipAt("cave")->totalFrames());
  EXPECT_EQ(failures("gtrapcount4"), 1);
}

}  // namespace
}  // namespace armstest
