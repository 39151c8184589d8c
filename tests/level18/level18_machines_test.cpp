// Level 18's own machines on a package of their own (machines18.pkg): the stone-jump trap (the seven
// presses with their tests and timings, falls found by the poll, the skip from the third fall, a
// poll that ends with its scene and with the level), the lamp panels of zoom46 and zoom71, and a
// lock whose right code waits for its clue, its sign saying so meanwhile.
#include <gtest/gtest.h>

#include <map>

#include "levels/level18/agamecontainer18.h"
#include "support/engine_support.h"

namespace level18test {
namespace {

using levels::level18::Agamecontainer18;

class Level18Machines : public testsupport::HostedLevelTest {
 protected:
  // The fixtures' folder is the engine's; the trap's package lives with the level's tests.
  Level18Machines() : HostedLevelTest("level18machines", "../../level18/machines18.pkg") {}

  void SetUp() override {
    HostedLevelTest::SetUp();
    host->host(std::make_unique<Agamecontainer18>());
    go("game");
    go("main9");
    rt.advanceFrames(2);
  }
  Agamecontainer18& level() { return static_cast<Agamecontainer18&>(*host->controller); }
  void go(const std::string& to) {
    rt.dispatch([&] { tl().goTo(to); });
  }
  bool visible(const std::string& path) {
    auto o = tl().findQuiet(path);
    return o && o->visible();
  }
  bool locked() { return !tl().inputEnabled(); }
  int falls() { return level().sharedobj.count("gtrapcount1", 0); }
  // The danger zone put onto stone k's danger area (0: away from every stone).
  void danger(int k) {
    rt.dispatch([&] {
      auto zone = tl().findQuiet("trap1.hit");
      if (k == 0) {
        zone->setPosition(400, 40);
        return;
      }
      auto stone = tl().findQuiet("trap1.s" + std::to_string(k));
      zone->setPosition(stone->x(), stone->y());
    });
  }
  // A press of the jump button (by its listener: input may be locked, as a player's tap is not).
  ::testing::AssertionResult press() { return tap("trap1.jump"); }
};

TEST_F(Level18Machines, SevenPressesCrossWithTheirTimings) {
  ASSERT_TRUE(press());
  EXPECT_EQ(level().trapStep(), 1);
  EXPECT_TRUE(locked());
  rt.advanceMs(520);
  EXPECT_FALSE(visible("trap1.man1"));
  EXPECT_TRUE(visible("trap1.s1.ss.man1")) << "the figure stands on stone 1 500 ms after the press";
  EXPECT_TRUE(locked());
  rt.advanceMs(200);
  EXPECT_FALSE(locked()) << "input comes back 700 ms after the press";
  for (int k = 2; k <= 6; ++k) {
    ASSERT_TRUE(press()) << k;
    rt.advanceMs(720);
    EXPECT_TRUE(visible("trap1.s" + std::to_string(k) + ".ss.man1")) << k;
    EXPECT_FALSE(visible("trap1.s" + std::to_string(k - 1) + ".ss.man1")) << k;
  }
  EXPECT_FALSE(level().sharedobj.flag("puzzlesolved75"));
  ASSERT_TRUE(press());
  EXPECT_TRUE(level().sharedobj.flag("puzzlesolved75")) << "the seventh press records the crossing at once";
  EXPECT_EQ(label(), "main9");
  rt.advanceMs(520);
  EXPECT_EQ(label(), "main10");
  EXPECT_EQ(falls(), 0);
}

TEST_F(Level18Machines, AShortJumpOrAStoneInDangerCostsNoFall) {
  // Stone 1 away from the start's reach: input off for 600 ms, the figure stays on the bank.
  rt.dispatch([&] { tl().findQuiet("trap1.s1")->setPosition(100, 200); });
  ASSERT_TRUE(press());
  EXPECT_TRUE(locked());
  rt.advanceMs(620);
  EXPECT_FALSE(locked());
  EXPECT_EQ(level().trapStep(), 0);
  EXPECT_TRUE(visible("trap1.man1"));
  EXPECT_EQ(falls(), 0);
  // Back in reach, onto stone 1; a press while the stone it stands on is in danger only moves the
  // watch on: the figure stays and the next poll watches stone 2.
  rt.dispatch([&] { tl().findQuiet("trap1.s1")->setPosition(100, 300); });
  ASSERT_TRUE(press());
  rt.advanceMs(720);
  danger(1);
  ASSERT_TRUE(press());
  EXPECT_FALSE(locked());
  EXPECT_EQ(level().trapStep(), 2);
  rt.advanceMs(50);
  EXPECT_EQ(falls(), 0) << "stone 1 is no longer watched";
  EXPECT_TRUE(visible("trap1.s1.ss.man1"));
}

TEST_F(Level18Machines, FallsAreCountedAndTheThirdBringsTheFreeSkip) {
  EXPECT_FALSE(visible("trap1.tskip1"));
  for (int fall = 1; fall <= 3; ++fall) {
    danger(0);
    ASSERT_TRUE(press());
    rt.advanceMs(720);
    danger(1);
    rt.advanceMs(20);
    EXPECT_EQ(falls(), fall);
    EXPECT_EQ(level().trapStep(), 0);
    EXPECT_TRUE(visible("trap1.man1")) << "the figure stands on the bank again at once";
    EXPECT_TRUE(visible("trap1.txt"));
    EXPECT_EQ(visible("trap1.tskip1"), fall >= 3) << fall;
    ASSERT_TRUE(tap("trap1.txt.tryagain"));
    EXPECT_FALSE(visible("trap1.txt"));
  }
  EXPECT_EQ(level().sharedobj.text("gtrapcount1"), "3") << "the count is kept as text";
  // The skip, taken standing on stone 1: no fall is counted in the 500 ms before the move.
  danger(0);
  ASSERT_TRUE(press());
  rt.advanceMs(720);
  ASSERT_TRUE(tap("trap1.tskip1"));
  EXPECT_TRUE(level().sharedobj.flag("puzzlesolved75"));
  danger(1);
  rt.advanceMs(200);
  EXPECT_EQ(falls(), 3);
  rt.advanceMs(400);
  EXPECT_EQ(label(), "main10");
  // Every arrival restarts the trap, the skip hidden once passed.
  go("main9");
  rt.advanceFrames(2);
  EXPECT_EQ(level().trapStep(), 0);
  EXPECT_FALSE(visible("trap1.tskip1"));
}

TEST_F(Level18Machines, ThePollEndsWithItsSceneAndWithTheLevel) {
  ASSERT_TRUE(press());
  rt.advanceMs(720);
  // Stone 1 in danger as the scene is left: the poll has gone with main9.
  rt.dispatch([&] {
    auto stone = tl().findQuiet("trap1.s1");
    tl().findQuiet("trap1.hit")->setPosition(stone->x(), stone->y());
    tl().goTo("main10");
  });
  rt.advanceMs(100);
  EXPECT_EQ(falls(), 0) << "no poll runs off main9";
  EXPECT_FALSE(locked());
  // Input comes back even when main9 is left during a jump.
  go("main9");
  rt.advanceFrames(2);
  danger(0);
  ASSERT_TRUE(press());
  go("main10");
  rt.advanceMs(720);
  EXPECT_FALSE(locked());
  // Removed mid-jump: nothing of the trap runs on (the sanitizer sees any stray callback).
  go("main9");
  rt.advanceFrames(2);
  ASSERT_TRUE(press());
  rt.dispatch([&] { host->removeLevel(); });
  host->controller.reset();
  rt.advanceMs(1000);
}

TEST_F(Level18Machines, EachLampPressLightsItsCountTillTheNextAndOnlyTheFourthIsTheClue) {
  level().sharedobj.set("i34_hit1");
  go("zoom46");
  rt.advanceFrames(2);
  auto litCount = [&] {
    int n = 0;
    for (int l = 1; l <= 8; ++l) {
      auto c = std::dynamic_pointer_cast<platform::Clip>(tl().findQuiet("puzz46.l" + std::to_string(l)));
      n += c && c->currentFrame() == 2;
    }
    return n;
  };
  EXPECT_FALSE(visible("mcHint_25")) << "the sockets are filled: the panel's hint goes";
  EXPECT_EQ(litCount(), 0);
  // Each button's count stays lit long after its press (a player reads it at leisure), and the
  // next press shows its own count alone, fewer lamps too.
  const std::map<int, int> count = {{1, 5}, {2, 8}, {3, 7}};
  for (int b : {2, 1, 3}) {
    ASSERT_TRUE(tap("puzz46.b" + std::to_string(b)));
    rt.advanceMs(5000);
    EXPECT_EQ(litCount(), count.at(b)) << "b" << b;
  }
  EXPECT_FALSE(level().sharedobj.flag("puzzlesolved46"));
  ASSERT_TRUE(tap("puzz46.b4"));
  EXPECT_TRUE(level().sharedobj.flag("puzzlesolved46"));
  EXPECT_EQ(litCount(), 3);
  EXPECT_FALSE(locked()) << "input stays on";
}

TEST_F(Level18Machines, TheFourLampsOfZoom71AreTheClueOfLock72) {
  go("zoom71");
  rt.advanceFrames(2);
  auto frame = [&](int l) {
    auto c = std::dynamic_pointer_cast<platform::Clip>(tl().findQuiet("puzz71.l" + std::to_string(l)));
    return c ? c->currentFrame() : 0;
  };
  // Each button lights one lamp of the twelve: b1 l12, b2 l8, b3 l10, b4 l1. In any order, with
  // repeats, the fourth button marked is the clue.
  const std::map<int, int> lamp = {{1, 12}, {2, 8}, {3, 10}, {4, 1}};
  for (int b : {3, 1, 3, 4, 2}) {
    ASSERT_TRUE(tap("puzz71.b" + std::to_string(b)));
    for (int l = 1; l <= 12; ++l)
      EXPECT_EQ(frame(l), l == lamp.at(b) ? 2 : 1)
          << "b" << b << " lights l" << lamp.at(b) << " alone; l" << l;
    rt.advanceMs(3000);
    EXPECT_EQ(frame(lamp.at(b)), 2) << "a lamp stays lit till the next press";
    EXPECT_EQ(level().sharedobj.flag("open7"), b == 2) << "b" << b;
  }
  // The marks live in memory only.
  EXPECT_TRUE(level().lampMark(2));
  EXPECT_FALSE(level().sharedobj.flag("var2"));
}

TEST_F(Level18Machines, ALockOpensOnItsCodeOnlyOnceItsClueIsSeen) {
  auto frame = [&](const std::string& path) {
    auto c = std::dynamic_pointer_cast<platform::Clip>(tl().findQuiet(path));
    return c ? c->currentFrame() : 0;
  };
  // Lock 2's code 6, 2, 4: each wheel pressed from its frame 1 to the code's frame.
  auto enter = [&] {
    const std::pair<const char*, int> turns[] = {{"puzz2.q1", 5}, {"puzz2.q2", 1}, {"puzz2.q3", 3}};
    for (auto [wheel, n] : turns)
      for (int i = 0; i < n; ++i) ASSERT_TRUE(tap(wheel));
    ASSERT_TRUE(tap("lock1"));
  };
  go("zoom2");
  rt.advanceFrames(2);
  EXPECT_FALSE(visible("mcHint_01")) << "no hint before the clue";
  EXPECT_TRUE(visible("puzz2_unarmed")) << "the sign says the lock waits for its code";
  enter();
  rt.advanceMs(500);
  EXPECT_FALSE(level().sharedobj.flag("puzzlesolved2")) << "the right code before the clue does nothing";
  EXPECT_EQ(frame("lock1"), 1);
  EXPECT_EQ(frame("puzz2.q1"), 6);

  go("zoom1");
  rt.advanceFrames(2);
  EXPECT_TRUE(level().sharedobj.flag("puzzlesolved1"));
  go("zoom2");
  rt.advanceFrames(2);
  EXPECT_EQ(frame("puzz2.q1"), 1) << "the wheels start over at every entry";
  EXPECT_TRUE(visible("mcHint_01"));
  EXPECT_FALSE(visible("puzz2_unarmed")) << "the sign goes once the lock is armed";
  enter();
  EXPECT_TRUE(level().sharedobj.flag("puzzlesolved2"));
  EXPECT_EQ(frame("lock1"), 2);
  rt.advanceMs(1000);
  EXPECT_EQ(frame("puzz2"), 6);
  EXPECT_FALSE(visible("mcHint_01")) << "the opened lock hides its hint";
  EXPECT_FALSE(locked());
  ASSERT_TRUE(tap("puzz2.obj1"));
  rt.advanceMs(2000);
  EXPECT_TRUE(level().sharedobj.flag("obj_taken1"));
}

}  // namespace
}  // namespace level18test
