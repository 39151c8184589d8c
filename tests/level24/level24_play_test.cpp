// Level 24 hosted by the real shell, downloaded from a storage server of its own: zoom95's lever
// sorting as tables: the windows in which each drop lever catches the riding piece (and what it
// drops into), one pick-up at a time, a missed piece lost, and a ride ended by a reset or by
// leaving the view.
#include <gtest/gtest.h>

#include <string>

#include "engine/level_save.h"
#include "levels/level24/agamecontainer24.h"
#include "support/served_game.h"

namespace level24test {
namespace {

using levels::level24::Agamecontainer24;
using levels::level24::LeverSort;

constexpr const char* L = "game1.gameMc";
const std::string P = std::string(L) + ".puz95.";

class Level24Play : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g.app->bootResult());
    ASSERT_TRUE(g.enterLevel(24));
    ASSERT_NE(level(), nullptr);
  }
  Agamecontainer24* level() { return dynamic_cast<Agamecontainer24*>(g.level()); }
  void go(const std::string& label) {
    g.app->runtime().dispatch([&] { level()->timeline().goTo(label); });
  }
  testing::AssertionResult run(const std::string& script) { return g.app->runScript(script); }
  // The frame place q<k> shows: its piece, 9 empty.
  testing::AssertionResult shows(int k, int piece) {
    return run("expect " + P + "q" + std::to_string(k) + " frame " + std::to_string(piece));
  }
  testing::AssertionResult enter95() {
    go("zoom95");
    return run(std::string("settle\nexpect ") + L + " label zoom95\nexpect " + P + "q9 frame 1");
  }
  testsupport::ServedGame g;
};

// Piece 1 picked up at 0 ms: 300 ms of lever and 500 ms of exchange put it on q17, then it stands
// 500 ms on each of q17..q20 and 800 ms on each of q21..q23.
struct Window {
  int lever;
  int afterMs;  // the drop lever pulled this long after the pick-up lever
  bool caught;
};

class Level24Windows : public Level24Play, public ::testing::WithParamInterface<Window> {};

TEST_P(Level24Windows, ADropLeverCatchesThePieceOnlyOnItsPlace) {
  const auto& c = GetParam();
  ASSERT_TRUE(enter95());
  ASSERT_TRUE(run("tap " + P + "s5\nwait " + std::to_string(c.afterMs) + "\ntap " + P + "s" +
                  std::to_string(c.lever)));
  // Caught, the piece lies in the lever's first slot and its place rides on empty.
  EXPECT_TRUE(shows(4 + c.lever, c.caught ? 1 : LeverSort::EMPTY));
  EXPECT_TRUE(shows(c.lever, LeverSort::EMPTY));
  EXPECT_TRUE(shows(LeverSort::leverPlace(c.lever), LeverSort::EMPTY));
  ASSERT_TRUE(run("settle"));
  for (int k = LeverSort::BELT; k <= LeverSort::BELT_END; ++k) EXPECT_TRUE(shows(k, LeverSort::EMPTY)) << k;
  EXPECT_TRUE(shows(4 + c.lever, c.caught ? 1 : LeverSort::EMPTY)) << "missed, the piece is gone";
  EXPECT_TRUE(shows(LeverSort::RING, LeverSort::EMPTY));
  EXPECT_FALSE(level()->leverSort().busy());
}

INSTANTIATE_TEST_SUITE_P(Levers, Level24Windows,
                         ::testing::Values(Window{1, 2150, false}, Window{1, 2450, true}, Window{1, 2950, false},
                                           Window{2, 2650, false}, Window{2, 3050, true}, Window{2, 3450, true},
                                           Window{3, 3750, true}, Window{3, 4550, false}, Window{4, 4550, true},
                                           Window{4, 5100, true}, Window{4, 5350, false}));

// A lever that already holds a piece fills its second slot; the ring turns during a ride, but a
// second pick-up waits for the ride's end.
TEST_F(Level24Play, TheSecondPieceFillsTheSecondSlotAndPickUpsWaitForTheRide) {
  ASSERT_TRUE(enter95());
  ASSERT_TRUE(run("tap " + P + "s5\nwait 2450\ntap " + P + "s1"));
  ASSERT_TRUE(shows(5, 1));
  // Mid-ride: the turn brings piece 8 to the pick-up place, whose lever does nothing yet.
  ASSERT_TRUE(run("tap " + P + "s6\ntap " + P + "s5\nwait 900"));
  EXPECT_TRUE(shows(LeverSort::RING, 8));
  EXPECT_TRUE(shows(LeverSort::BELT, LeverSort::EMPTY));
  ASSERT_TRUE(run("settle\ntap " + P + "s5\nwait 2450\ntap " + P + "s1"));
  EXPECT_TRUE(shows(1, 8));
  EXPECT_TRUE(shows(5, 1));
  // Both slots full: the third piece rides past lever 1.
  ASSERT_TRUE(run("settle\ntap " + P + "s6\ntap " + P + "s5\nwait 2450\ntap " + P + "s1"));
  EXPECT_TRUE(shows(LeverSort::leverPlace(1), 7));
  ASSERT_TRUE(run("settle"));
  EXPECT_TRUE(shows(1, 8));
  EXPECT_TRUE(shows(5, 1));
}

// A reset, or leaving the view, ends a ride: the start layout is back and nothing moves on.
TEST_F(Level24Play, AResetOrALeaveEndsTheRide) {
  for (bool leave : {false, true}) {
    SCOPED_TRACE(leave ? "left" : "reset");
    ASSERT_TRUE(enter95());
    ASSERT_TRUE(run("tap " + P + "s5\nwait 2000"));
    ASSERT_TRUE(level()->leverSort().busy());
    if (leave) {
      ASSERT_TRUE(run(std::string("tap ") + L + ".downbtn2\nsettle\nexpect " + L + " label main7"));
      ASSERT_TRUE(enter95());
    } else {
      ASSERT_TRUE(run(std::string("tap ") + L + ".reset_btn"));
    }
    ASSERT_TRUE(run("wait 6000"));
    EXPECT_FALSE(level()->leverSort().busy());
    for (int k = 1; k <= LeverSort::PLACES; ++k)
      EXPECT_TRUE(shows(k, LeverSort::startLayout()[size_t(k)])) << "q" << k;
    go("main7");
    ASSERT_TRUE(run("settle"));
  }
}

}  // namespace
}  // namespace level24test
