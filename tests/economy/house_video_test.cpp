// The desktop's house rewarded video, played for real on the application package: the player
// watches the countdown, closes the clip and earns 5 coins.
#include "economy_fixture.h"

namespace economytest {
namespace {

TEST(HouseVideo, TheEarnPanelsVideoPlaysAndPaysFive) {
  GameOptions o;
  o.houseVideo = true;
  Game g(o);
  g.toHub();
  ASSERT_TRUE(g.app->tap("earnbtn"));
  ASSERT_TRUE(g.app->tap("mcEarnCoinsContainer.mcEarnCoins.mcWatchVideo"));
  g.app->frames(1);
  auto* house = g.shellApp().economy()->houseVideo();
  ASSERT_TRUE(house);
  auto clip = house->clip();
  ASSERT_TRUE(clip) << "the video is on screen";
  EXPECT_TRUE(clip->onStage());
  // The clip lies on the stage beside the root clip; scripts reach it from the stage.
  EXPECT_TRUE(g.app->expectText("stage:houseVideo.countdown", "5"));
  EXPECT_FALSE(g.app->tap("mcEarnCoinsContainer.mcEarnCoins.btnClose")) << "the video covers the game";

  g.app->advanceMs(2000);
  EXPECT_TRUE(g.app->expectText("stage:houseVideo.countdown", "3"));
  EXPECT_EQ(g.coins(), 50);
  g.app->advanceMs(3000);
  EXPECT_EQ(g.coins(), 55) << "the reward comes when the countdown runs out";
  ASSERT_TRUE(g.app->tap("stage:houseVideo.closeBtn"));
  g.app->frames(1);
  EXPECT_FALSE(house->clip());
  EXPECT_FALSE(clip->onStage());
  EXPECT_EQ(g.coins(), 55);
  EXPECT_TRUE(g.app->expectText("mcEarnCoinsContainer.mcEarnCoins.txtCoins", "55"));
  EXPECT_TRUE(g.app->expectSave(shell::SAVED_STATE_FILE, "tcoin", "55"));

  // The next video was loaded on dismissal; closing this one early pays nothing.
  ASSERT_TRUE(g.app->tap("mcEarnCoinsContainer.mcEarnCoins.mcWatchVideo"));
  g.app->frames(1);
  ASSERT_TRUE(house->clip());
  g.app->advanceMs(1000);
  ASSERT_TRUE(g.app->tap("stage:houseVideo.closeBtn"));
  g.app->advanceMs(6000);
  EXPECT_EQ(g.coins(), 55);
}

}  // namespace
}  // namespace economytest
