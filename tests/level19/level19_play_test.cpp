// Level 19 hosted by the real shell, downloaded from a storage server of its own: the behaviour
// that is the level's own, as tables: the jump trap's failures (one per step, however long the
// hit lasts), the second way out's redirect from zoom70 to the arrow board, and the ending story's
// subtitle cues.
#include <gtest/gtest.h>

#include <string>

#include "levels/level19/agamecontainer19.h"
#include "levels/level19/level19_data.h"
#include "support/served_game.h"

namespace level19test {
namespace {

using levels::level19::Agamecontainer19;

class Level19Play : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g.app->bootResult());
    ASSERT_TRUE(g.enterLevel(19));
    ASSERT_NE(level(), nullptr);
  }
  Agamecontainer19* level() { return dynamic_cast<Agamecontainer19*>(g.level()); }
  engine::LevelSave& save() { return level()->sharedobj; }
  void go(const std::string& label) {
    g.app->runtime().dispatch([&] { level()->timeline().goTo(label); });
  }
  testing::AssertionResult run(const std::string& script) { return g.app->runScript(script); }
  int failures() { return save().count(levels::level19::TRAP_FAILURES, 0); }
  testsupport::ServedGame g;
};

// The man stands on the first stand while the first blade sweeps over him: the hit, seen on many
// 3 ms polls, counts one failure; after the try button a fresh attempt counts its own.
TEST_F(Level19Play, AHitCountsOneFailurePerStep) {
  go("main6");
  ASSERT_TRUE(run("frames 1"));
  for (int attempt = 1; attempt <= 3; ++attempt) {
    ASSERT_TRUE(run("wait-until game1.gameMc.trap2.s1 frame 2..10 within 4000\n"
                    "tap game1.gameMc.trap2.jump\nframes 3\n"
                    "expect game1.gameMc.trap2.txt visible yes"));
    // The blade stays over him for many polls; the count does not grow.
    ASSERT_TRUE(run("wait 200"));
    EXPECT_EQ(failures(), attempt);
    EXPECT_TRUE(run(std::string("expect game1.gameMc.trap2.tskip1 visible ") + (attempt >= 3 ? "yes" : "no")));
    ASSERT_TRUE(run("tap game1.gameMc.trap2.txt.try_btn\nframes 1\nexpect game1.gameMc.trap2.txt visible no"));
    EXPECT_EQ(level()->jumps(), 0);
  }
  EXPECT_FALSE(save().flag("puzzlesolved80"));
}

// zoom70 with main3 seen: without the arrow board solved it sends the player there 40 ms after
// its test frame; with it solved the clip plays on to the level's end, without the story.
struct Redirect {
  bool arrowBoardSolved;
  const char* to;
};

class Level19Redirect : public Level19Play, public ::testing::WithParamInterface<Redirect> {};

TEST_P(Level19Redirect, Zoom70LeadsOnAfterItsDelay) {
  save().set("puzzlesolved70");
  if (GetParam().arrowBoardSolved) save().set("puzzlesolved88");
  go("zoom70");
  ASSERT_TRUE(run("frames 1\nexpect game1.gameMc label zoom70"));
  EXPECT_TRUE(run(std::string("wait-until game1.gameMc label ") + GetParam().to + " within 3000"));
}

INSTANTIATE_TEST_SUITE_P(Ways, Level19Redirect,
                         ::testing::Values(Redirect{false, "zoom94"}, Redirect{true, "cong"}));

TEST_F(Level19Play, TheRedirectWaitsItsFortyMilliseconds) {
  save().set("puzzlesolved70");
  go("zoom70");
  // From the test frame, 40 ms: still there one frame (33 ms) later, gone within the next two.
  ASSERT_TRUE(run("wait-until game1.gameMc.puz70 label s2 within 1000\nframes 1\nexpect game1.gameMc label zoom70\n"
                  "wait-until game1.gameMc label zoom94 within 70"));
}

// The story on main8: each subtitle comes in at its own cue frame of `promo`, not before.
TEST_F(Level19Play, EachSubtitleComesInAtItsCue) {
  go("main8");
  ASSERT_TRUE(run("frames 1"));
  const auto& cues = levels::level19::storyCues();
  for (size_t k = 0; k < cues.size(); ++k) {
    const std::string txt = "game1.gameMc.promo.txt" + std::to_string(k + 1);
    const int cue = cues[k];
    EXPECT_TRUE(run("wait-until game1.gameMc.promo frame " + std::to_string(cue - 2) + ".." +
                    std::to_string(cue - 1) + " within 60000\nexpect " + txt + " visible no"))
        << "before cue " << k + 1;
    EXPECT_TRUE(run("wait-until game1.gameMc.promo frame " + std::to_string(cue) + ".." + std::to_string(cue + 2) +
                    " within 1000\nexpect " + txt + " visible yes"))
        << "cue " << k + 1;
  }
}

}  // namespace
}  // namespace level19test
