// The ending on "cong": score, bookkeeping with the map, reward, wipe, play again and home.
#include "engine_harness.h"
#include "platform/storage/record_read.h"

namespace enginetest {
namespace {

// Each case is a full run on the same host, from the title to the ending and home again, so the
// level-complete calls add up to five over the loop.
TEST_F(EngineTest, CongShowsTheScoreAndWipesTheSave) {
  const std::pair<int, const char*> cases[] = {
      {3, "333333"}, {7, "142857"}, {100, "10000"}, {128, "7813"}, {0, "1000000"}};
  for (auto [seconds, score] : cases) {
    SCOPED_TRACE(seconds);
    start();
    newGameToFirstScene();
    ASSERT_TRUE(tap("toZoom1"));
    // The clock already runs here, so the wait sets the time to be scored. The zero case adds no
    // time and gets the score of one second, 1000000.
    rt.advanceMs(int64_t(seconds) * 1000);
    // Drops the calls made while starting and playing, so that the exact comparison below sees
    // just those of the completion.
    host->calls.clear();
    ASSERT_TRUE(tap("finish"));
    ASSERT_EQ(label(), "cong");
    EXPECT_EQ(text("score"), score);
    EXPECT_EQ(text("txtLCoins"), "0");
    EXPECT_EQ(text("txtCoins"), "50");
    EXPECT_FALSE(shown("msgtext"));
    // A level without challenges shows no challenges line, rather than one without a value.
    EXPECT_FALSE(shown("achivetxt2"));
    EXPECT_FALSE(shown("txtChallenges"));
    // The fallback is true, so a property that was never set fails here: the ending has to set it
    // to false.
    EXPECT_FALSE(tl().propOr<bool>(engine::PROP_SOUNT, true));
    EXPECT_EQ(host->calls,
              (std::vector<std::string>{"checkThisLevelAlreadyPlayed",
                                        "getCoinsFromTime " + std::to_string(seconds) + " 3600 false"}));
    ASSERT_TRUE(fileRecord());
    EXPECT_EQ(fileRecord()->size(), 0u) << "the completion leaves an empty record";
    // The clock no longer counts on the final screen.
    rt.advanceMs(5000);
    // The count below is already back at 0, and a score worked out from it now would read 1000000;
    // the text must keep the value taken at the finish.
    EXPECT_EQ(text("score"), score);
    EXPECT_EQ(level().timeCount(), 0);
    ASSERT_TRUE(tap("control:Homebtn"));
    EXPECT_TRUE(host->removed);
  }
  EXPECT_EQ(host->levelCompleteCalls, 5) << "home from the panel runs the map's level-complete step";
}

TEST_F(EngineTest, RepeatedCompletionShowsTheMessageAndPaysTheRepeatReward) {
  host->playedBefore = true;
  // The two rewards differ so that a mix-up shows: 50 + 3 = 53 for a repeat, where the first-time
  // reward would give 57.
  host->firstReward = 7;
  host->repeatReward = 3;
  start();
  newGameToFirstScene();
  rt.advanceMs(4000);
  ASSERT_TRUE(tap("toZoom1"));
  ASSERT_TRUE(tap("finish"));
  EXPECT_TRUE(shown("msgtext"));
  EXPECT_EQ(root->coins, 53);
  EXPECT_EQ(text("txtLCoins"), "3");
  EXPECT_EQ(text("txtCoins"), "53");
  EXPECT_GE(root->updateCoinsCalls, 1);
  EXPECT_TRUE(level().gameEnterFin);
  EXPECT_EQ(host->controller->control("achivetxt2")->asClip()->currentLabel(), "french");
}

TEST_F(EngineTest, PlayAgainLeadsToAFreshGame) {
  host->firstReward = 7;
  start();
  newGameToFirstScene();
  ASSERT_TRUE(tap("toZoom1"));
  rt.advanceMs(9000);
  ASSERT_TRUE(tap("finish"));
  EXPECT_EQ(root->coins, 57);
  ASSERT_TRUE(tap("control:playagnbtn"));
  EXPECT_EQ(label(), "start");
  // Continue has nothing to resume, because the completion left the record empty.
  EXPECT_FALSE(tl().child("btnContinue")->visible());
  EXPECT_EQ(fileRecord()->size(), 0u);
  ASSERT_TRUE(tap("btnPlay"));
  EXPECT_EQ(label(), "inst") << "no save: Play goes straight to the instructions";
  ASSERT_TRUE(tap("backbtn"));
  EXPECT_EQ(label(), "main1");
  // The field holds the unpadded 0:0 until the first tick writes the clock's own two-digit format.
  // The nine seconds of the finished game are not carried over.
  EXPECT_EQ(text("timeText"), "0:0");
  rt.advanceMs(1000);
  EXPECT_EQ(text("timeText"), "00:01");
  // Playing again does not run the map's level-complete step; going home from the panel does.
  EXPECT_EQ(host->levelCompleteCalls, 0);
}

}  // namespace
}  // namespace enginetest
