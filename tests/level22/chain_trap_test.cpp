// Level 22's chain trap on a fixture of its scene (tests/level22/chain_trap.pkg): the controller as
// the map makes it, the runner's clips on one spot and the hazards' areas away from him until a
// case moves one onto him.
#include <gtest/gtest.h>

#include "engine/level_save.h"
#include "levels/level22/agamecontainer22.h"
#include "support/engine_support.h"

namespace {

using levels::level22::Agamecontainer22;

class ChainTrap : public testsupport::HostedLevelTest {
 protected:
  ChainTrap() : HostedLevelTest("level22-trap", "../../level22/chain_trap.pkg") {}

  Agamecontainer22& enter() {
    host->host(std::make_unique<Agamecontainer22>());
    go("game");
    go("main4");
    return level();
  }
  Agamecontainer22& level() { return static_cast<Agamecontainer22&>(*host->controller); }
  void go(const std::string& to) {
    rt.dispatch([&] { tl().goTo(to); });
  }
  bool visible(const std::string& path) {
    auto o = tl().findQuiet(path);
    return o && o->visible();
  }
  // Presses a side and lets its run play out.
  void side(int s) {
    ASSERT_TRUE(tap("under2.n" + std::to_string(s)));
    rt.advanceFrames(45);
  }
  // The area of `hazard` (b1, c1 ...) put over the runner.
  void catchWith(const std::string& hazard) {
    const bool chain = hazard[0] == 'b';
    auto hit = tl().findQuiet("under2." + hazard + (chain ? ".chain.hit" : ".ring.hit"));
    ASSERT_TRUE(hit);
    auto parent = tl().findQuiet("under2." + hazard);
    hit->setPosition(100 - parent->x(), 100 - parent->y());
  }
  int failures() { return level().sharedobj.count(levels::level22::TRAP_FAILURES, 0); }
};

TEST_F(ChainTrap, OnlyTheRightSideMovesTheRunnerAndEveryArrivalArmsTheTrapAgain) {
  auto& l = enter();
  ASSERT_EQ(label(), "main4");
  EXPECT_FALSE(visible("zoom93")) << "the rings' way shows only after a crossing";
  EXPECT_TRUE(l.trapLoopRunning());
  side(1);
  EXPECT_EQ(l.countg(), 0) << "step 1 wants side 2: n1 does nothing";
  side(2);
  EXPECT_EQ(l.countg(), 1);
  EXPECT_FALSE(visible("under2.q1"));
  EXPECT_TRUE(visible("under2.q2")) << "the runner waits at the end of step 1";
  for (int s : {1, 2, 1, 2}) side(s);
  EXPECT_EQ(l.countg(), 5);
  side(1);  // either side for the last step
  EXPECT_EQ(label(), "main5");
  EXPECT_EQ(l.puzl(), 1);
  EXPECT_FALSE(l.trapLoopRunning());
  EXPECT_EQ(failures(), 0);
  // Every later arrival arms the trap from its start, the rings' way shown while this controller
  // lives, and it is crossed again the same way.
  for (int arrival = 1; arrival <= 2; ++arrival) {
    go("main3");
    go("main4");
    EXPECT_EQ(l.countg(), 0) << "arrival " << arrival;
    EXPECT_TRUE(l.trapLoopRunning()) << "arrival " << arrival;
    EXPECT_TRUE(visible("under2.n1")) << "arrival " << arrival;
    EXPECT_TRUE(visible("under2.n2")) << "arrival " << arrival;
    EXPECT_TRUE(visible("under2.q1")) << "arrival " << arrival;
    EXPECT_FALSE(visible("under2.q7")) << "arrival " << arrival;
    EXPECT_TRUE(visible("zoom93")) << "arrival " << arrival;
    EXPECT_FALSE(visible("main5")) << "no way on past it but the crossing";
    for (int s : {2, 1, 2, 1, 2, 1}) side(s);
    EXPECT_EQ(label(), "main5") << "arrival " << arrival;
  }
  EXPECT_EQ(failures(), 0);
  // Nothing marks the crossing in the record: a controller made anew on it (a Continue) finds the
  // trap armed and the rings' way hidden.
  ASSERT_TRUE(l.sharedobj.saveData());
  auto& again = enter();
  EXPECT_EQ(again.puzl(), 0);
  EXPECT_TRUE(again.trapLoopRunning());
  EXPECT_TRUE(visible("under2.q1"));
  EXPECT_FALSE(visible("zoom93"));
}

// The guide says what counts now: on frame k while the runner waits for step k's press (the lamp
// that decides it, its arrow), on TRAP_STEPS + k while he runs step k; a wrong press leaves it, a
// hit brings it back to step 1, and the crossing hides it.
TEST_F(ChainTrap, TheGuideShowsTheStepTheRunnerWaitsFor) {
  auto& l = enter();
  ASSERT_EQ(l.countg(), 0);
  auto frame = [&] {
    auto g = std::dynamic_pointer_cast<platform::Clip>(tl().findQuiet("under2.guide"));
    return g && g->visible() ? g->currentFrame() : 0;
  };
  const int steps = levels::level22::TRAP_STEPS;
  EXPECT_EQ(frame(), 1);
  side(1);
  EXPECT_EQ(frame(), 1) << "a wrong press: still step 1";
  ASSERT_TRUE(tap("under2.n2"));
  rt.advanceFrames(2);
  EXPECT_EQ(frame(), steps + 1) << "running step 1";
  rt.advanceFrames(43);
  EXPECT_EQ(frame(), 2) << "waiting for step 2";
  catchWith("b1");
  rt.advanceMs(20);
  ASSERT_EQ(failures(), 1);
  EXPECT_EQ(frame(), 1) << "knocked back to the start";
  ASSERT_TRUE(tap("under2.txt1.try_btn"));
  auto hit = tl().findQuiet("under2.b1.chain.hit");
  hit->setPosition(1000, 1000);
  const int sides[] = {2, 1, 2, 1, 2};
  for (int k = 1; k <= 5; ++k) {
    side(sides[k - 1]);
    EXPECT_EQ(frame(), k + 1) << "waiting for step " << k + 1;
  }
  ASSERT_TRUE(tap("under2.n1"));
  rt.advanceFrames(2);
  EXPECT_EQ(frame(), 2 * steps) << "running the last step";
  rt.advanceFrames(43);
  EXPECT_EQ(label(), "main5");
  go("main4");
  EXPECT_EQ(frame(), 1) << "armed again: the guide waits for step 1";
}

TEST_F(ChainTrap, WaitingUnderAHazardIsAHitThatSendsTheRunnerBackWithOneLoop) {
  auto& l = enter();
  EXPECT_FALSE(visible("under2.txt1"));
  side(2);
  ASSERT_EQ(l.countg(), 1);
  // The runner waits on q1's last frame, inside its window: the chain over him catches him.
  catchWith("b1");
  rt.advanceMs(20);
  EXPECT_EQ(l.countg(), 0);
  EXPECT_EQ(failures(), 1);
  EXPECT_TRUE(visible("under2.txt1"));
  EXPECT_TRUE(visible("under2.q1"));
  EXPECT_TRUE(l.trapLoopRunning());
  const size_t timers = rt.timers().size();
  // While the panel is up the arrows go nowhere.
  side(2);
  EXPECT_EQ(l.countg(), 0) << "a press under the knock-back panel";
  // Further hits: each counts once, one loop runs, the skip shows from the third.
  EXPECT_FALSE(visible("under2.tskip1"));
  for (int k = 0; k < 2; ++k) {
    ASSERT_TRUE(tap("under2.txt1.try_btn"));
    side(2);
    rt.advanceMs(20);
  }
  EXPECT_EQ(failures(), 3);
  EXPECT_EQ(rt.timers().size(), timers) << "a hit replaces the loop, it adds none";
  EXPECT_TRUE(visible("under2.tskip1"));
  ASSERT_TRUE(tap("under2.txt1.try_btn"));
  EXPECT_FALSE(visible("under2.txt1"));
  // The skip leaves for main5 at once and marks nothing.
  ASSERT_TRUE(tap("under2.tskip1"));
  EXPECT_EQ(label(), "main5");
  EXPECT_EQ(l.puzl(), 0);
  EXPECT_FALSE(l.trapLoopRunning());
  // Skipped, it is not crossed: the next arrival arms it again, its skip at hand.
  go("main4");
  EXPECT_TRUE(l.trapLoopRunning());
  EXPECT_TRUE(visible("under2.q1"));
  EXPECT_FALSE(visible("zoom93"));
  EXPECT_TRUE(visible("under2.tskip1"));
}

TEST_F(ChainTrap, LeavingTheSceneEndsTheLoopAndStepSixIsNeverHit) {
  auto& l = enter();
  go("main3");
  EXPECT_FALSE(l.trapLoopRunning()) << "the loop belongs to main4";
  go("main4");
  for (int s : {2, 1, 2, 1, 2}) side(s);
  ASSERT_EQ(l.countg(), 5);
  // Every hazard over the runner: the last run is never tested.
  for (const char* h : {"b1", "b2", "b3", "c1", "c2"}) catchWith(h);
  ASSERT_TRUE(tap("under2.n2"));
  rt.advanceFrames(45);
  EXPECT_EQ(label(), "main5");
  EXPECT_EQ(failures(), 0);
}

// An arrow pressed while the runner walks reaches nothing (input is off till he stops): the guide's
// plate says it came too early, for a moment, and the walk and the step it waits for go on as
// before. At rest a press says nothing of the kind, nor does one during the walk out.
TEST_F(ChainTrap, APressWhileHeWalksSaysItCameTooEarly) {
  auto& l = enter();
  auto pressAt = [&](const std::string& button) {
    const auto b = tl().findQuiet("under2." + button)->bounds();
    rt.input().pointerDown(b.x + b.w / 2, b.y + b.h / 2);
    rt.input().pointerUp(b.x + b.w / 2, b.y + b.h / 2);
  };
  side(1);  // a wrong side at rest: ignored, and not early
  EXPECT_FALSE(visible("under2.early"));
  ASSERT_TRUE(tap("under2.n2"));
  EXPECT_FALSE(visible("under2.early")) << "the press that set him off is none too early";
  rt.advanceFrames(5);
  ASSERT_TRUE(l.inputLocked()) << "he walks step 1";
  for (const char* b : {"n1", "n2"}) {
    SCOPED_TRACE(b);
    pressAt(b);
    EXPECT_TRUE(visible("under2.early"));
    EXPECT_EQ(l.countg(), 1) << "the press moved nothing";
  }
  rt.advanceFrames(40);
  EXPECT_EQ(l.countg(), 1);
  EXPECT_TRUE(visible("under2.q2")) << "he waits at the end of step 1, as ever";
  rt.advanceMs(2000);
  EXPECT_FALSE(visible("under2.early")) << "the sign goes after a moment";
  for (int s : {1, 2, 1, 2}) side(s);
  ASSERT_EQ(l.countg(), 5);
  ASSERT_TRUE(tap("under2.n1"));
  rt.advanceFrames(5);
  pressAt("n1");
  EXPECT_FALSE(visible("under2.early")) << "the walk out takes no press";
}

// A knock-back names, in the life panel, the lamp of the step whose hazard struck him: the runner
// waiting at the end of each step (the sides that lead there) under that step's hazard.
TEST_F(ChainTrap, AKnockBackNamesTheLampOfTheHazardThatStruck) {
  struct Case {
    std::vector<int> sides;
    const char* hazard;
    int lamp;
  };
  for (const Case& c : {Case{{2}, "b1", 1}, Case{{2, 1}, "c1", 2}, Case{{2, 1, 2}, "b2", 3}, Case{{2, 1, 2, 1}, "c2", 4},
                        Case{{2, 1, 2, 1, 2}, "b3", 5}}) {
    SCOPED_TRACE(c.hazard);
    auto& l = enter();
    for (int s : c.sides) side(s);
    ASSERT_EQ(l.countg(), int(c.sides.size()));
    catchWith(c.hazard);
    rt.advanceMs(20);
    ASSERT_TRUE(visible("under2.txt1"));
    auto why = std::dynamic_pointer_cast<platform::Clip>(tl().findQuiet("under2.txt1.why"));
    ASSERT_TRUE(why);
    EXPECT_EQ(why->currentFrame(), c.lamp);
    go("main3");
  }
}

}  // namespace
