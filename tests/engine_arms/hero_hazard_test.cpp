// The traps' hero paths and hazard cycles on main4 of the machines' fixture.
#include "arms_harness.h"

namespace armstest {
namespace {

class TrapMachinesTest : public ArmsTest {
 protected:
  void putRockOnHero() {
    auto hero = tl().findQuiet("hero");
    auto rock = tl().findQuiet("rock");
    ASSERT_TRUE(hero && rock);
    rt.dispatch([&] { rock->setPosition(hero->x(), hero->y()); });
  }
  void putRockAway() {
    rt.dispatch([&] { tl().findQuiet("rock")->setPosition(600, 20); });
  }
  // Plays until the hero stops, at most `frames` frames.
  void untilStill(int frames = 40) {
    for (int i = 0; i < frames && clipAt("hero")->isPlaying(); ++i) rt.advanceFrames(1);
  }
};

TEST_F(TrapMachinesTest, OnlyTheDueButtonMakesTheHeroJumpAndTheLastStandReportsAllJumps) {
  auto& lvl = play();
  go("main4");
  ASSERT_EQ(label(), "main4");
  ASSERT_EQ(frameOf("hero"), 1);

  // Jump 1 wants the right button: the left one counts nothing and leaves him standing.
  ASSERT_TRUE(tap("jump1"));
  rt.advanceFrames(1);
  EXPECT_EQ(lvl.arms().heroes.presses("main4"), 0);
  EXPECT_FALSE(clipAt("hero")->isPlaying());
  EXPECT_EQ(lvl.stays, std::vector<int>{1});

  ASSERT_TRUE(tap("jump2"));
  rt.advanceFrames(1);
  EXPECT_EQ(lvl.arms().heroes.presses("main4"), 1);
  EXPECT_TRUE(lvl.arms().heroes.jumped("main4", 1));
  EXPECT_TRUE(clipAt("hero")->isPlaying());
  untilStill();
  EXPECT_EQ(clipAt("hero")->currentLabel(), "s2") << "a jump ends on the next stand";

  // A second press of the button of jump 1 is no press of jump 2.
  ASSERT_TRUE(tap("jump2"));
  rt.advanceFrames(1);
  EXPECT_EQ(lvl.arms().heroes.presses("main4"), 1);
  EXPECT_EQ(clipAt("hero")->currentLabel(), "s2");
  ASSERT_TRUE(tap("jump1"));
  untilStill();
  EXPECT_EQ(clipAt("hero")->currentLabel(), "s3");
  EXPECT_EQ(lvl.lastStands, std::vector<bool>{true});
  EXPECT_EQ(lvl.arms().traps.failures("gtrapcount3"), 0);
}

TEST_F(TrapMachinesTest, AHazardStrikesOnlyInsideItsWindowAndSendsTheHeroBackAsAFailure) {
  auto& lvl = play();
  go("main4");
  // Standing on s1 (frame 1) he is outside every window: the rock on him does nothing.
  putRockOnHero();
  rt.advanceMs(200);
  EXPECT_EQ(lvl.arms().traps.failures("gtrapcount3"), 0);
  putRockAway();

  ASSERT_TRUE(tap("jump2"));
  rt.advanceFrames(2);
  ASSERT_TRUE(clipAt("hero")->isPlaying());
  putRockOnHero();
  rt.advanceMs(100);
  EXPECT_EQ(lvl.arms().traps.failures("gtrapcount3"), 1);
  EXPECT_EQ(frameOf("hero"), 1);
  EXPECT_FALSE(clipAt("hero")->isPlaying());
  EXPECT_EQ(lvl.arms().heroes.presses("main4"), 0);
  EXPECT_FALSE(lvl.arms().heroes.jumped("main4", 1));
  EXPECT_TRUE(visible("txt")) << "the life panel shows the failure";

  // The attempt starts over from the first jump.
  putRockAway();
  ASSERT_TRUE(tap("txt.txt1"));
  ASSERT_TRUE(tap("jump2"));
  untilStill();
  EXPECT_EQ(clipAt("hero")->currentLabel(), "s2");
  EXPECT_EQ(lvl.arms().traps.failures("gtrapcount3"), 1);
}

TEST_F(TrapMachinesTest, TheTestsEndWithTheSceneAndComeBackWithIt) {
  auto& lvl = play();
  go("main4");
  EXPECT_TRUE(lvl.arms().heroes.testing("main4"));
  ASSERT_TRUE(tap("jump2"));
  untilStill();
  ASSERT_EQ(clipAt("hero")->currentLabel(), "s2");
  go("main2");
  EXPECT_FALSE(lvl.arms().heroes.testing("main4")) << "the tests end with the scene";
  go("main4");
  // A fresh attempt on the new arrival; one poll only, so one strike counts one failure.
  EXPECT_TRUE(lvl.arms().heroes.testing("main4"));
  EXPECT_EQ(lvl.arms().heroes.presses("main4"), 0);
  ASSERT_TRUE(tap("jump2"));
  rt.advanceFrames(2);
  putRockOnHero();
  rt.advanceMs(60);
  EXPECT_EQ(lvl.arms().traps.failures("gtrapcount3"), 1);
  // Won: no more timed tests.
  rt.dispatch([&] { lvl.arms().heroes.stopTests("main4"); });
  ASSERT_TRUE(tap("txt.txt1"));
  ASSERT_TRUE(tap("jump2"));
  rt.advanceFrames(2);
  rt.advanceMs(200);
  EXPECT_EQ(lvl.arms().traps.failures("gtrapcount3"), 1);
}

TEST_F(TrapMachinesTest, ACycleHaltsWaitsAndStartsOverAndItsWaitsLapseWithTheirArrival) {
  play();
  go("main4");
  auto spike = clipAt("spike");
  ASSERT_TRUE(spike);
  // Milliseconds (in steps of 5) until the spike moves off `frame`, at most `limit`.
  auto heldOn = [&](int frame, int limit = 1000) {
    int ms = 0;
    while (ms < limit && spike->currentFrame() == frame && !spike->isPlaying()) {
      rt.advanceMs(5);
      ms += 5;
    }
    return ms;
  };
  auto until = [&](int frame) {
    for (int ms = 0; ms < 1000 && spike->currentFrame() != frame; ms += 5) rt.advanceMs(5);
    return spike->currentFrame();
  };
  EXPECT_EQ(spike->currentFrame(), 1);
  const int first = heldOn(1);
  EXPECT_GE(first, 100);
  EXPECT_LT(first, 150);
  ASSERT_EQ(until(5), 5);
  const int rest = heldOn(5);
  EXPECT_GE(rest, 200);
  EXPECT_LT(rest, 250);
  // From its last frame straight back to frame 1, which holds again.
  ASSERT_EQ(until(1), 1);
  EXPECT_FALSE(spike->isPlaying());

  // The spike stays across main2: its wait from main4 does nothing there ...
  go("main2");
  EXPECT_EQ(heldOn(1, 300), 300) << "no wait of main4 acts on main2";
  // ... nor on a later arrival at main4, which holds its own 100 ms.
  go("main4");
  rt.advanceMs(30);
  go("main2");
  go("main4");
  const int again = heldOn(1);
  EXPECT_GE(again, 100) << "the wait of the arrival before lapsed";
  EXPECT_LT(again, 150);
}

// main4 with a landing path instead: the leaper's stands are a1..a3, jump 1 wants the right
// button, jump 2 the left; the rock guards jump 1; a jump lands after 200 ms.
class LandingLevel : public ArmsLevel {
 public:
  LandingLevel() {
    path = {.view = "main4",
            .failures = "gtrapcount3",
            .hero = "leaper",
            .body = "",
            .stands = 3,
            .standLabel = "a",
            .jumpLabel = "a",
            .buttons = {"jump1", "jump2"},
            .due = {2, 1},
            .testEveryMs = 20,
            .onLast = [this](bool all) { lastStands.push_back(all); },
            .onStay = [this](int k) { stays.push_back(k); },
            .onRefused = [this](int k, bool wrong) { refusals.push_back({k, wrong}); },
            .landMs = 200,
            .guards = {"rock"},
            .again = "txt.txt1",
            .panel = "txt",
            .still = {"rock"}};
    arms().heroes.add(path);
  }
  // (stand, wrong button) of each press that took no jump.
  std::vector<std::pair<int, bool>> refusals;
};

class LandingPathTest : public TrapMachinesTest {
 protected:
  LandingLevel& playLanding() {
    host->host(std::make_unique<LandingLevel>());
    go("game");
    go("main4");
    return static_cast<LandingLevel&>(level());
  }
  void rockOnLeaper() {
    auto leaper = tl().findQuiet("leaper");
    rt.dispatch([&] { tl().findQuiet("rock")->setPosition(leaper->x(), leaper->y()); });
  }
  std::string stand() { return clipAt("leaper")->currentLabel(); }
  int failures() { return level().arms().traps.failures("gtrapcount3"); }
};

TEST_F(LandingPathTest, AGuardRefusesItsJumpAndFellsTheLeaperPastItOnceAButtonWasPressed) {
  auto& lvl = playLanding();
  ASSERT_EQ(stand(), "a1");
  // The wrong button, and the due one while the guard touches him: he stays, and on a1 with no
  // guard behind him nothing strikes.
  rockOnLeaper();
  ASSERT_TRUE(tap("jump1"));
  ASSERT_TRUE(tap("jump2"));
  rt.advanceMs(100);
  EXPECT_FALSE(clipAt("leaper")->isPlaying());
  EXPECT_EQ(frameOf("leaper"), 1);
  EXPECT_EQ(failures(), 0);

  // Clear of the guard he jumps, and lands after 200 ms, before his clip would reach a2 itself.
  putRockAway();
  ASSERT_TRUE(tap("jump2"));
  rt.advanceMs(100);
  EXPECT_TRUE(clipAt("leaper")->isPlaying());
  EXPECT_EQ(stand(), "a1");
  rt.advanceMs(120);
  EXPECT_EQ(frameOf("leaper"), 12);
  EXPECT_FALSE(clipAt("leaper")->isPlaying());
  EXPECT_EQ(lvl.stays, std::vector<int>{2});

  // Past it the guard fells him.
  rockOnLeaper();
  rt.advanceMs(40);
  EXPECT_EQ(failures(), 1);
  EXPECT_EQ(frameOf("leaper"), 1);

  // After the try button no press counts: on a2 the guard does nothing until any press.
  ASSERT_TRUE(tap("txt.txt1"));
  rt.dispatch([&] { clipAt("leaper")->goTo("a2"); });
  rt.advanceMs(100);
  EXPECT_EQ(failures(), 1);
  ASSERT_TRUE(tap("jump2"));
  rt.advanceMs(40);
  EXPECT_EQ(failures(), 2) << "the wrong button is a press too";
}

// A press that takes no jump is told to the level with its reason, so that the screen can answer
// it; a jump taken, the last stand's press and a press behind the life panel are none.
TEST_F(LandingPathTest, APressTakingNoJumpIsReportedWithItsReason) {
  auto& lvl = playLanding();
  putRockAway();
  ASSERT_TRUE(tap("jump1"));
  rockOnLeaper();
  ASSERT_TRUE(tap("jump2"));
  EXPECT_EQ(lvl.refusals, (std::vector<std::pair<int, bool>>{{1, true}, {1, false}}));
  putRockAway();
  ASSERT_TRUE(tap("jump2"));
  rt.advanceMs(220);
  ASSERT_EQ(stand(), "a2");
  ASSERT_TRUE(tap("jump2"));
  EXPECT_EQ(lvl.refusals.back(), std::make_pair(2, true)) << "jump 2 wants the left button";
  const size_t before = lvl.refusals.size();
  ASSERT_TRUE(tap("jump1"));
  rt.advanceMs(220);
  ASSERT_EQ(stand(), "a3");
  ASSERT_TRUE(tap("jump2"));
  EXPECT_EQ(lvl.refusals.size(), before) << "a jump and the last stand's press refuse nothing";
  EXPECT_FALSE(lvl.lastStands.empty());
}

// Behind the life panel nothing moves on: the buttons take no press and the guard stands still
// until the try button, after which both go on.
TEST_F(LandingPathTest, BehindTheLifePanelTheTrapStandsStillUntilTheTryButton) {
  auto& lvl = playLanding();
  putRockAway();
  ASSERT_TRUE(tap("jump2"));
  rt.advanceMs(220);
  ASSERT_EQ(stand(), "a2");
  rockOnLeaper();
  rt.advanceMs(40);
  ASSERT_EQ(failures(), 1);
  ASSERT_TRUE(visible("txt"));
  EXPECT_FALSE(clipAt("rock")->isPlaying());
  putRockAway();
  ASSERT_TRUE(tap("jump2"));
  rt.advanceMs(100);
  EXPECT_FALSE(clipAt("leaper")->isPlaying()) << "no jump behind the panel";
  EXPECT_EQ(frameOf("leaper"), 1);
  EXPECT_FALSE(clipAt("rock")->isPlaying());

  ASSERT_TRUE(tap("txt.txt1"));
  EXPECT_TRUE(clipAt("rock")->isPlaying());
  ASSERT_TRUE(tap("jump2"));
  rt.advanceMs(220);
  EXPECT_EQ(stand(), "a2");
  EXPECT_EQ(lvl.stays, (std::vector<int>{2, 2}));
}

TEST_F(LandingPathTest, AFallInTheAirCancelsItsLandingAndTheLastStandEndsTheTests) {
  auto& lvl = playLanding();
  putRockAway();
  ASSERT_TRUE(tap("jump2"));
  rt.advanceMs(220);
  ASSERT_EQ(stand(), "a2");
  // Jumping from a2 he still stands under its label: the guard behind him fells him in the air.
  ASSERT_TRUE(tap("jump1"));
  rt.advanceMs(60);
  ASSERT_TRUE(clipAt("leaper")->isPlaying());
  rockOnLeaper();
  rt.advanceMs(40);
  EXPECT_EQ(failures(), 1);
  rt.advanceMs(300);
  EXPECT_EQ(frameOf("leaper"), 1) << "the landing was cancelled";

  putRockAway();
  ASSERT_TRUE(tap("txt.txt1"));
  ASSERT_TRUE(tap("jump2"));
  rt.advanceMs(220);
  ASSERT_TRUE(tap("jump1"));
  rt.advanceMs(220);
  EXPECT_EQ(stand(), "a3");
  EXPECT_EQ(lvl.stays, (std::vector<int>{2, 2, 3}));
  EXPECT_FALSE(lvl.arms().heroes.testing("main4"));
  EXPECT_TRUE(lvl.lastStands.empty());
  ASSERT_TRUE(tap("jump2"));
  EXPECT_EQ(lvl.lastStands, std::vector<bool>{true}) << "a press on the last stand";
}

}  // namespace
}  // namespace armstest
