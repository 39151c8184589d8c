// Level 21 hosted by the real shell, downloaded from a storage server of its own: the behaviour
// that is the level's own, as tables: the walking trap's presses and failures, the move challenge
// of the ring of five, and the emptied box taken out of the strip.
#include <gtest/gtest.h>

#include <string>

#include "engine/level_save.h"
#include "levels/level21/agamecontainer21.h"
#include "levels/level21/level21_data.h"
#include "support/served_game.h"

namespace level21test {
namespace {

using levels::level21::Agamecontainer21;

class Level21Play : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g.app->bootResult());
    ASSERT_TRUE(g.enterLevel(21));
    ASSERT_NE(level(), nullptr);
  }
  Agamecontainer21* level() { return dynamic_cast<Agamecontainer21*>(g.level()); }
  engine::LevelSave& save() { return level()->sharedobj; }
  void go(const std::string& label) {
    g.app->runtime().dispatch([&] { level()->timeline().goTo(label); });
  }
  testing::AssertionResult run(const std::string& script) { return g.app->runScript(script); }
  // One failure: a press while the first hazard sweeps across the first step.
  testing::AssertionResult failOnce() {
    return run(
        "wait-until game1.gameMc.trap2.s1 frame 85..95 within 8000\ntap game1.gameMc.trap2.jump\nframes 3\n"
        "expect game1.gameMc.trap2.txt visible yes\nexpect game1.gameMc.trap2.man label a1");
  }
  testsupport::ServedGame g;
};

TEST_F(Level21Play, NoHazardStrikesBeforeTheFirstPress) {
  go("main9");
  // Two full rounds of every hazard with the man at the start: nothing is counted.
  ASSERT_TRUE(run("frames 330"));
  EXPECT_EQ(level()->trapPresses(), 0);
  EXPECT_TRUE(run("expect game1.gameMc.trap2.txt visible no"));
  EXPECT_EQ(save().count("gtrapcount1", 0), 0);
}

TEST_F(Level21Play, AStrikeCountsOneFailurePerAttemptAndTheSkipComesAtTheThird) {
  go("main9");
  ASSERT_TRUE(failOnce());
  // The man stands in the hazard's path as it sweeps on: still one failure.
  ASSERT_TRUE(run("frames 20"));
  EXPECT_EQ(save().count("gtrapcount1", 0), 1);
  EXPECT_TRUE(run("expect game1.gameMc.trap2.tskip1 visible no"));
  for (int k = 2; k <= 3; ++k) {
    ASSERT_TRUE(run("tap game1.gameMc.trap2.txt.tryagain\nsettle"));
    EXPECT_EQ(level()->trapPresses(), 0);
    ASSERT_TRUE(failOnce());
    EXPECT_EQ(save().count("gtrapcount1", 0), k);
  }
  EXPECT_TRUE(run("expect game1.gameMc.trap2.tskip1 visible yes"));
  // Entered again, the skip shows from the start; it passes the trap at once, free.
  go("main10");
  ASSERT_TRUE(run("frames 2"));
  go("main9");
  ASSERT_TRUE(run("frames 2\nexpect game1.gameMc.trap2.tskip1 visible yes\ntap game1.gameMc.trap2.tskip1"));
  EXPECT_TRUE(save().flag("puzzlesolved80"));
  EXPECT_FALSE(level()->trapPolling());
  EXPECT_TRUE(run("wait-until game1.gameMc label main10 within 1000"));
}

TEST_F(Level21Play, NothingOfTheTrapOutlivesHome) {
  go("main9");
  ASSERT_TRUE(run("frames 5\ntap game1.gameMc.mcGamePlayUiContainer.gamePlayUI.Home_btn\nsettle\nexpect . label Levels"));
  EXPECT_EQ(g.level(), nullptr);
  ASSERT_TRUE(run("frames 60"));
}

// The ring of five with the move challenge accepted: `presses` of its tiles, then whether the
// challenge paid and the count it left.
struct MoveCase {
  std::string presses;
  bool paid;
};

class Level21Moves : public Level21Play, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Level21Moves, TheChallengePaysOnlyWithinFiveMoves) {
  save().set("puzzlesolved25");
  go("zoom61");
  ASSERT_TRUE(run("frames 2\nexpect game1.gameMc.challenge_mc visible yes\n"
                  "tap game1.gameMc.challenge_mc.accept_btn\nsettle"));
  std::string script;
  for (char c : GetParam().presses) script += std::string("tap game1.gameMc.puzz61.n") + c + "\nsettle\n";
  ASSERT_TRUE(run(script));
  EXPECT_TRUE(save().flag("puzzlesolved61"));
  EXPECT_TRUE(run("wait-until game1.gameMc label zoom26 within 5000\nsettle"));
  EXPECT_EQ(save().flag("chall_var5"), !GetParam().paid);
  EXPECT_TRUE(run(std::string("expect save 02-cryptworkle.conf tcoin ") + (GetParam().paid ? "75" : "25")));
}

// The fewest moves, and the same with a slide undone on the way (seven: lost at the sixth).
INSTANTIATE_TEST_SUITE_P(Ways, Level21Moves,
                         ::testing::Values(MoveCase{"12435", true}, MoveCase{"1512435", false}));

}  // namespace
}  // namespace level21test
