// Level 2 hosted by the real shell on its real package, where its walkthroughs do not go: the swap
// board's close-up before the winch is wound, which no way in reaches yet, the seal's sign in the
// vault at every stage, the winch's hint and its wind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level02/agamecontainer2.h"
#include "levels/level02/level02_data.h"
#include "support/level_test.h"
#include "support/shell_support.h"

namespace level02test {
namespace {

using levels::level02::Agamecontainer2;

// From a first start in the language at `lang` of the picker past the title story to main1.
std::string enterLevel(int lang) {
  return "wait-until . label Title within 20000\ntap Titlecontinue\ntap langPicker.l" + std::to_string(lang) +
         "\ntap Titlecontinue\ntap game1.icon_clip1.a2\ntap game1.icon_clip2\n"
         "wait-until game1.gameMc label start within 6000\ntap game1.gameMc.btnPlay\ntap game1.gameMc.backbtn\n"
         "tap game1.gameMc.promoskip\nwait-until game1.gameMc label main1 within 5000\nsettle\n";
}

class Level02Test : public testsupport::HostedLevelTest<Agamecontainer2> {
 protected:
  Level02Test() : HostedLevelTest(enterLevel(1), "set L game1.gameMc\n") {}

  // Arrives at the vault afresh, from the library.
  void enterVault() {
    go("main2");
    go("main3");
  }
};

// The swap board asleep under the winch's cover says what wakes it, and says nothing once wound.
TEST_F(Level02Test, TheSleepingSwapBoardSaysWhatWakesIt) {
  go("zoom11");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.puz11_unarmed seen yes\nscreenshot l2-asleep11.png"));
  save().set("i8_hit");
  go("main3");
  go("zoom11");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.puz11_unarmed visible no"));
}

// The seal's sign in the vault says what it waits for while it waits, and is gone for good once the
// window board is solved: at every later arrival, the seal filled and the door open too.
TEST_F(Level02Test, TheSealsSignShowsOnlyWhileTheSealWaits) {
  struct Case {
    const char* what;
    std::vector<std::string> flags;  // set on top of the cases before
    bool shown;
  } cases[] = {
      {"a new game", {}, true},
      {"the winch wound", {"i8_hit"}, true},
      {"the window board solved", {"puzzlesolved11"}, false},
      {"the seal filled and the door open", {"sd_hit1", "sd_hit2", "sd_hit3", "sd_hit4", "puzzlesolved7"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& f : c.flags) save().set(f);
    enterVault();
    ASSERT_TRUE(run(std::string("settle\nexpect ${L}.puz7_unarmed ") + (c.shown ? "seen yes" : "visible no")));
  }
}

// Until the winch is wound nothing else in the vault answers: the vault and the winch both offer
// the winch's hint, whose card opens at a press, and neither offers it once the winch is wound,
// at the end of its wind as at a later arrival.
TEST_F(Level02Test, TheVaultAndTheWinchOfferTheWinchsHintUntilItIsWound) {
  for (const char* view : {"main3", "zoom6"}) {
    SCOPED_TRACE(view);
    enterVault();
    go(view);
    ASSERT_TRUE(run("settle\nexpect ${L}.mcHint_05 seen yes\ntap ${L}.mcHint_05\n"
                    "expect ${L}.mcHintContainer visible yes\nexpect ${L}.mcHintContainer frame 5\n"
                    "screenshot l2-hint-" + std::string(view) + ".png\ntap ${L}.mcHintContainer\nsettle"));
  }
  ASSERT_TRUE(give(levels::level02::GEAR, "obj_taken6"));
  ASSERT_TRUE(give(levels::level02::CRANK, "obj_taken8"));
  ASSERT_TRUE(run("drag item:6 to ${L}.puz6\ndrag item:8 to ${L}.puz6\nwait-until ${L}.puz6 frame 10 within 1500\n"
                  "settle\nexpect ${L}.mcHint_05 visible no"));
  enterVault();
  ASSERT_TRUE(run("settle\nexpect ${L}.mcHint_05 visible no"));
}

// The crank put on the geared winch turns it round where the player sees it, over several frames
// shown long enough to follow, before the winch stands wound and input is back.
TEST_F(Level02Test, TheWinchIsSeenWinding) {
  ASSERT_TRUE(give(levels::level02::GEAR, "obj_taken6"));
  ASSERT_TRUE(give(levels::level02::CRANK, "obj_taken8"));
  enterVault();
  go("zoom6");
  ASSERT_TRUE(run("settle\ndrag item:6 to ${L}.puz6\nexpect ${L}.puz6 label geared\ndrag item:8 to ${L}.puz6\n"
                  "wait 300\nexpect ${L}.puz6 frame 4..6\nscreenshot l2-winding.png\nwait 300\n"
                  "expect ${L}.puz6 frame 5..8\nwait-until ${L}.puz6 frame 10 within 1500\nsettle"));
  EXPECT_TRUE(save().flag("i8_hit"));
}

// The winch takes the gear, then the crank: a refused drop and a tap name the one it takes now,
// the gear while the axle is bare (the crank refused there), the crank once the gear is on, and
// so at a later arrival too; held in the bag, a tap says to drag it there.
TEST_F(Level02Test, TheWinchsSignsNameTheGearFirstThenTheCrank) {
  ASSERT_TRUE(give(levels::level02::GEAR, "obj_taken6"));
  ASSERT_TRUE(give(levels::level02::CRANK, "obj_taken8"));
  enterVault();
  go("zoom6");
  ASSERT_TRUE(
      run("settle\ndrag item:8 to ${L}.puz6\nexpect ${L}.puz6 frame 1\nexpect ${L}.puz6_refused seen yes\n"
          "expect ${L}.puz6_refused frame 1\nexpect ${L}.puz6_held frame 1\nsettle\n"
          "drag item:6 to ${L}.puz6\nexpect ${L}.puz6 label geared\nexpect ${L}.puz6_refused frame 2\n"
          "expect ${L}.puz6_waiting frame 2\nsettle"));
  enterVault();
  go("zoom6");
  ASSERT_TRUE(
      run("settle\nexpect ${L}.puz6_refused frame 2\nexpect ${L}.puz6_waiting frame 2\n"
          "expect ${L}.puz6_held frame 2\ntap ${L}.puz6\nexpect ${L}.puz6_held seen yes\n"
          "screenshot l2-winch-held.png"));
}

// Each right press of the stones' order is seen taken: the stone stays in; a wrong press lets
// them all up, and the order starts again.
TEST_F(Level02Test, TheStonesShowEachPressTaken) {
  save().set("i7_read");
  go("main2");
  go("zoom5");
  ASSERT_TRUE(
      run("settle\ntap ${L}.puz5.q2\ntap ${L}.puz5.q4\nwait 400\nexpect ${L}.puz5.q2 frame 2\n"
          "expect ${L}.puz5.q4 frame 2\nexpect ${L}.puz5.q1 frame 1\ntap ${L}.puz5.q3\nwait 400\n"
          "expect ${L}.puz5.q2 frame 1\nexpect ${L}.puz5.q4 frame 1\nexpect ${L}.puz5.q3 frame 1\n"
          "tap ${L}.puz5.q2\nwait 400\nexpect ${L}.puz5.q2 frame 2"));
  EXPECT_FALSE(save().flag("puzzlesolved5"));
}

class Level02ArabicTest : public testsupport::HostedLevelTest<Agamecontainer2> {
 protected:
  Level02ArabicTest() : HostedLevelTest(enterLevel(2)) {}
};

TEST_F(Level02ArabicTest, TheSleepingSwapBoardsSignReadsInThePlayersLanguage) {
  go("zoom11");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.puz11_unarmed label arabic\nscreenshot l2-asleep11-ar.png"));
}

}  // namespace
}  // namespace level02test
