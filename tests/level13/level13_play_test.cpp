// Level 13 hosted by the real shell, downloaded from a storage server of its own: its path trap, as
// a table of presses (the frog's button and the stones) and what they leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level13/agamecontainer13.h"
#include "support/served_game.h"

namespace level13test {
namespace {

using levels::level13::Agamecontainer13;

constexpr int HIT = 0;  // a press of the frog's button in a case's presses

struct Presses {
  const char* why;
  std::vector<int> presses;  // stones 1..10, or HIT
  int route;                 // the route asked for afterwards (0 none)
  int failures;
  bool doorArmed;
};

class Level13Play : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g.app->bootResult());
    ASSERT_TRUE(g.enterLevel(13));
    ASSERT_NE(level(), nullptr);
    g.app->runtime().dispatch([&] { level()->timeline().goTo("main8"); });
    ASSERT_TRUE(run("settle"));
  }
  Agamecontainer13* level() { return dynamic_cast<Agamecontainer13*>(g.level()); }
  testing::AssertionResult run(const std::string& script) { return g.app->runScript(script); }
  void go(const std::string& label) {
    g.app->runtime().dispatch([&] { level()->timeline().goTo(label); });
  }
  // Home to the map with the record written, back into the level and Continue.
  testing::AssertionResult leaveAndContinue() {
    g.app->runtime().dispatch([&] { level()->sharedobj.saveData(); });
    return run(R"(
tap game1.gameMc.mcGamePlayUiContainer.gamePlayUI.Home_btn
settle
expect . label Levels
tap game1.icon_clip1.a13
tap game1.icon_clip2
wait-until game1.gameMc label start within 10000
tap game1.gameMc.btnContinue
settle
)");
  }
  testing::AssertionResult press(int p) {
    const std::string trap = "game1.gameMc.eqypth_trap.";
    if (p == HIT) return run("tap " + trap + "hit\nsettle");
    // A wrong step shows the life panel over the stones: it is closed before the next press.
    auto r = run("tap " + trap + "n" + std::to_string(p));
    if (r && level()->sharedobj.count("gtrapcount1", 0) > failures_) {
      failures_ = level()->sharedobj.count("gtrapcount1", 0);
      return run("tap " + trap + "txt.tarv");
    }
    return r;
  }
  testsupport::ServedGame g;
  int failures_ = 0;
};

class Level13Trap : public Level13Play, public ::testing::WithParamInterface<Presses> {};

TEST_P(Level13Trap, Presses) {
  const Presses& c = GetParam();
  for (int p : c.presses) ASSERT_TRUE(press(p)) << c.why;
  EXPECT_EQ(level()->route(), c.route) << c.why;
  EXPECT_EQ(level()->sharedobj.count("gtrapcount1", 0), c.failures) << c.why;
  EXPECT_EQ(level()->doorArmed(), c.doorArmed) << c.why;
  EXPECT_TRUE(run(std::string("expect game1.gameMc.eqypth_trap.tskip1 visible ") + (c.failures >= 3 ? "yes" : "no")))
      << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Level13Trap,
    ::testing::Values(
        Presses{"a stone before any route is wrong", {5}, 0, 1, false},
        Presses{"route 1 repeated arms the door", {HIT, 1, 2, 4, 6, 5, 8, 6, 8}, 1, 0, true},
        Presses{"the fourth showing is route 1 again", {HIT, HIT, HIT, HIT}, 1, 0, false},
        Presses{"after route 3 the count starts again", {HIT, HIT, HIT, 1, 3, 2, 6, 4, 7, 10, 8}, 0, 0, true},
        Presses{"seven stones of route 2 are not yet the route", {HIT, HIT, 1, 3, 4, 7, 3, 6, 10}, 2, 0, false},
        Presses{"n1 passes where n10 is due, and the next stone fails", {HIT, HIT, 1, 3, 4, 7, 3, 6, 1, 9}, 2, 1,
                false},
        Presses{"a stone past the route's end disarms the door", {HIT, 1, 2, 4, 6, 5, 8, 6, 8, 2}, 1, 1, false},
        Presses{"a new showing keeps the door armed", {HIT, 1, 2, 4, 6, 5, 8, 6, 8, HIT}, 2, 0, true},
        Presses{"three failures bring the skip", {2, 2, 2}, 0, 3, false}));

TEST_F(Level13Play, TheDoorPassesTheTrapAndLeadsToMainNine) {
  for (int p : {HIT, 1, 2, 4, 6, 5, 8, 6, 8}) ASSERT_TRUE(press(p));
  ASSERT_TRUE(run("tap game1.gameMc.eqypth_trap.doorg\nexpect game1.gameMc.eqypth_trap.doorg frame 2"));
  EXPECT_TRUE(level()->sharedobj.flag("puzzlesolved70"));
  EXPECT_TRUE(run("wait-until game1.gameMc label main9 within 1000"));
}

// Failures kept as text bring the skip when there are three or more and the trap is not passed;
// text that is no number reads 0.
TEST_F(Level13Play, SavedFailuresReadBackAsNumbersAndBringTheSkip) {
  struct Case {
    const char* stored;
    bool passed;
    bool skipShown;
  };
  const Case cases[] = {{"4", false, true}, {"2", false, false}, {"four", false, false}, {"4", true, false}};
  for (const auto& c : cases) {
    g.app->runtime().dispatch([&] {
      level()->sharedobj.setText("gtrapcount1", c.stored);
      if (c.passed) level()->sharedobj.set("puzzlesolved70");
    });
    ASSERT_TRUE(leaveAndContinue()) << c.stored;
    go("main8");
    EXPECT_TRUE(run(std::string("settle\nexpect game1.gameMc.eqypth_trap.tskip1 visible ") +
                    (c.skipShown ? "yes" : "no")))
        << c.stored << (c.passed ? " passed" : "");
  }
}

// zoom61's carrier: a reset lays the pictures out afresh and leaves the carrier at its height and
// turn; leaving and coming back finds it where the art places it, the pictures at their start.
TEST_F(Level13Play, TheCarrierKeepsItsPlaceOnResetAndNotOnReentry) {
  go("zoom61");
  const std::string puz = "game1.gameMc.puz61.";
  ASSERT_TRUE(run("settle\ntap " + puz + "scorp\nsettle\ntap " + puz + "l2\nsettle\ntap " + puz +
                  "l2\nsettle\ntap " + puz + "rot\nsettle"));
  const auto start = levels::level13::carrierStart61();
  EXPECT_EQ(level()->carrier().pictures[10], 1) << "the upper pocket took q1's piece";
  EXPECT_TRUE(run("expect " + puz + "scorp.q11 frame 1\nexpect " + puz + "q1 frame 6"));
  ASSERT_TRUE(run("tap game1.gameMc.reset_btn\nsettle"));
  EXPECT_EQ(level()->carrier().pictures, start.pictures);
  EXPECT_EQ(level()->carrier().height, 2);
  EXPECT_TRUE(level()->carrier().turned);
  EXPECT_TRUE(run("expect " + puz + "scorp.q11 frame 6\nexpect " + puz + "q1 frame 1"));
  go("main3");
  ASSERT_TRUE(run("settle"));
  go("zoom61");
  ASSERT_TRUE(run("settle"));
  EXPECT_EQ(level()->carrier(), start);
}

}  // namespace
}  // namespace level13test
