// Level 6 hosted by the real shell on its real package: the behaviour that is the level's own (the
// two platform traps, the fire, the torches, the maze, the drawing, the dials) and its strict smoke
// test with the flags its code keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level06/agamecontainer6.h"
#include "levels/level06/level06_data.h"
#include "support/level_smoke.h"
#include "support/level_test.h"
#include "support/shell_support.h"

namespace level06test {
namespace {

using levels::level06::Agamecontainer6;
using testsupport::walkthroughPath;

const std::string ENTER_LEVEL =
    testsupport::enterLevelScript("level06", "wait-until game1.gameMc label main1 within 20000\nsettle\n");

class Level06Test : public testsupport::HostedLevelTest<Agamecontainer6> {
 protected:
  Level06Test() : HostedLevelTest(ENTER_LEVEL, "set L game1.gameMc\n") {}
};

// The test program of the walkthroughs plays every variant; this one also reads the file the
// completion leaves behind.
TEST(Level06Walkthrough, PlaysToTheEndAndLeavesAnEmptySave) {
  testsupport::playToTheEndLeavingAnEmptySave("level06.walk", "veskel6.conf");
}

TEST_F(Level06Test, TheFirstGapCountsAWrongPressAsAFailureAndEveryEntryStartsAfresh) {
  go("main5");
  ASSERT_TRUE(run(R"(
tap ${L}.cave2_trap.btn2
expect ${L}.txt visible yes
expect ${L}.txt.lifeCoins text "∞"
expect ${L}.cave2_trap.man label a7
)"));
  EXPECT_EQ(save().count("gtrapcount2", 0), 1);
  EXPECT_EQ(save().count("trapcount", 10), 10) << "lives never run out";
  EXPECT_EQ(level()->trapCount(1), 0);
  // A right first press starts a jump; leaving mid-attempt and coming back starts a fresh one.
  ASSERT_TRUE(run("tap ${L}.txt.btn\nwait 100\ntap ${L}.cave2_trap.btn1\nwait 200"));
  EXPECT_EQ(level()->trapCount(1), 1);
  go("main4");
  go("main5");
  ASSERT_TRUE(run("expect ${L}.cave2_trap.man frame 1\nexpect ${L}.txt visible no"));
  EXPECT_EQ(level()->trapCount(1), 0);
  EXPECT_FALSE(level()->trapFalling(1));
  EXPECT_EQ(save().count("gtrapcount2", 0), 1) << "failures persist";
}

TEST_F(Level06Test, TheSecondGapForgivesAWrongPressButNotAManLeftStanding) {
  go("main12");
  ASSERT_TRUE(run("tap ${L}.cave2_t.btn2\nwait 100\nexpect ${L}.txt1 visible no"));
  EXPECT_EQ(level()->trapCount(2), 0);
  EXPECT_EQ(save().count("gtrapcount1", 0), 0) << "a wrong press costs nothing here";
  // On platform 1 the man stays until it sinks away: one failure, 400 ms later the start again.
  ASSERT_TRUE(run(R"(
wait-until ${L}.cave2_t.i1 frame 22 within 3000
tap ${L}.cave2_t.btn1
wait-until ${L}.cave2_t.cv2_man label a1 within 2000
wait 2000
expect ${L}.txt1 visible yes
expect ${L}.cave2_t.cv2_man frame 1
)"));
  EXPECT_EQ(save().count("gtrapcount1", 0), 1);
  EXPECT_EQ(level()->trapCount(2), 0);
}

TEST_F(Level06Test, TheSixteenButtonPadKeepsItsEntryAcrossLeaving) {
  save().set("puzzlesolved54");
  go("zoom45");
  ASSERT_TRUE(run("tap ${L}.puz45.q1\nwait 300\ntap ${L}.puz45.q7\nwait 300"));
  go("main10");
  go("zoom45");
  ASSERT_TRUE(run(R"(
tap ${L}.puz45.q10
wait 300
tap ${L}.puz45.q16
wait-until ${L}.puz45 frame 10 within 3000
)"));
  EXPECT_TRUE(save().flag("puzzlesolved44"));
}

TEST_F(Level06Test, TheFireBurnsOnceAndThenLeadsOnAtOnce) {
  save().set("puzzlesolved83");
  go("main9");
  ASSERT_TRUE(run("expect ${L}.fire.i2 frame 2\nexpect ${L}.fire.i1 frame 1\nexpect ${L}.fire.i3 frame 1"));
  for (const char* k : {"puzzlesolved82", "puzzlesolved84", "puzzlesolved85"}) save().set(k);
  go("main8");
  go("main9");
  EXPECT_TRUE(save().flag("puzzlesolved86")) << "saved as the fire starts";
  ASSERT_TRUE(run("wait-until ${L} label main12 within 3000"));
  go("main9");
  ASSERT_TRUE(run("expect ${L} label main12"));
}

TEST(Level06Smoke, VisitsEveryLabelWithoutMissingArt) {
  testsupport::LevelSmokeOptions o;
  // The flags the level's code keeps besides its tables.
  o.solvedFlags = {"puzzlesolved1",  "puzzlesolved12", "puzzlesolved17", "puzzlesolved79", "puzzlesolved60",
                   "puzzlesolved61", "puzzlesolved62", "puzzlesolved63", "puzzlesolved64", "puzzlesolved65",
                   "puzzlesolved82", "puzzlesolved83", "puzzlesolved84", "puzzlesolved85", "puzzlesolved86",
                   "puzzlesolved87", "puzzlesolved88", "puzzlesolved41", "puzzlesolved42", "puzzlesolved43",
                   "puzzlesolved2",  "puzzlesolved10", "puzzlesolved20", "puzzlesolved80", "i2_hit",
                   "i27_hit",        "i31_hit",        "i39_hit",        "i51_hit",        "clue_seen7"};
  o.itemCount = levels::level06::ITEM_COUNT;
  testsupport::smokeVisitsEveryTableLabel<Agamecontainer6>(ENTER_LEVEL, o);
}

}  // namespace
}  // namespace level06test
