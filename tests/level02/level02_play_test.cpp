// Level 2 hosted by the real shell on its real package, where its walkthroughs do not go: the swap
// board's close-up before the winch is wound, which no way in reaches yet.
#include <gtest/gtest.h>

#include <string>

#include "levels/level02/agamecontainer2.h"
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
  Level02Test() : HostedLevelTest(enterLevel(1)) {}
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
