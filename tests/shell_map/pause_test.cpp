// The root's pause and resume of the level on screen: background, the popup's continue, and the
// level save while a level is shown.
#include <gtest/gtest.h>

#include "engine/agamecontainer.h"
#include "map_fixture.h"

namespace maptest {
namespace {

::testing::AssertionResult hostLevel(MapStart& s, int level) {
  // Suits bundled levels only, such as 3, 4, 7 and 8 here: the 4000 ms cover the loading
  // animation, and no answer is queued for a download.
  if (auto r = s.choose(level); !r) return r;
  s.app->advanceMs(4000);
  if (!s.timeline()) return ::testing::AssertionFailure() << "not hosted";
  return ::testing::AssertionSuccess();
}

// Counts over the whole session, so a caller compares the number before and after a step.
int stopAlls(MapStart& s) {
  int n = 0;
  for (auto& e : s.app->sound()->entries())
    if (e.kind == platform::RecordingSoundBackend::Entry::Kind::StopAll) ++n;
  return n;
}

// Gives null when the hosted level is not an Agamecontainer. The tests dereference the result
// unchecked, so call it only once hostLevel() has succeeded.
engine::Agamecontainer* level(MapStart& s) {
  return dynamic_cast<engine::Agamecontainer*>(s.map->hostedLevel());
}

TEST(PauseTest, BackgroundDuringPlayPausesSavesAndContinueResumes) {
  MapStart s;
  ASSERT_TRUE(s.toHub());
  ASSERT_TRUE(hostLevel(s, 7));
  ASSERT_TRUE(s.playToFirstScene());
  // With the old save gone, the file found after deactivate() must have been written by the pause.
  std::filesystem::remove(s.file("veskel7.conf"));
  int stopsBefore = stopAlls(s);

  s.app->deactivate();
  EXPECT_GT(stopAlls(s), stopsBefore);
  EXPECT_TRUE(s.app->expectVisible("game1.popupmc", true));
  EXPECT_TRUE(s.app->expectFrame("game1.popupmc", 1));
  EXPECT_TRUE(s.app->expectLabel("game1.popupmc.resume_btn", s.root->f.languge));
  EXPECT_TRUE(std::filesystem::exists(s.file("veskel7.conf")));
  EXPECT_TRUE(s.pausevar());
  // Read after the pause has begun, so the five seconds that follow must add nothing to it.
  const int pausedAt = level(s)->timeCount();
  s.app->advanceMs(5000);
  EXPECT_EQ(level(s)->timeCount(), pausedAt) << "the level clock honours the pause";

  // Coming back leaves the popup up until continue.
  s.app->activate();
  EXPECT_TRUE(s.app->expectVisible("game1.popupmc", true));
  ASSERT_TRUE(s.app->tap("game1.popupmc.continu"));
  EXPECT_TRUE(s.app->expectVisible("game1.popupmc", false));
  EXPECT_FALSE(s.pausevar());
  s.app->advanceMs(3000);
  // Three seconds have to add at least 2, not 3, which leaves room for a second already partly
  // elapsed at the pause.
  EXPECT_GE(level(s)->timeCount(), pausedAt + 2);
}

TEST(PauseTest, AFocusLossDuringPlayPausesLikeTheBackground) {
  MapStart s;
  ASSERT_TRUE(s.toHub());
  ASSERT_TRUE(hostLevel(s, 7));
  ASSERT_TRUE(s.playToFirstScene());
  std::filesystem::remove(s.file("veskel7.conf"));
  // The focus loss enters through the input, without deactivate(), and must still pause and save,
  // but not ask the game to quit.
  s.app->session().runtime().input().focusOut();
  EXPECT_TRUE(s.app->expectVisible("game1.popupmc", true));
  EXPECT_TRUE(s.pausevar());
  EXPECT_TRUE(std::filesystem::exists(s.file("veskel7.conf")));
  EXPECT_FALSE(s.app->session().environment().quitRequested());
  ASSERT_TRUE(s.app->tap("game1.popupmc.continu"));
  EXPECT_FALSE(s.pausevar());
}

TEST(PauseTest, AContinueAfterAPauseOnTheTitleLetsTheClockCountInPlay) {
  MapStart s;
  ASSERT_TRUE(s.toHub());
  ASSERT_TRUE(hostLevel(s, 8));
  // Makes sure the pause falls on the title, before play has begun. If continue left the pause
  // set, the clock would stand still in the first scene.
  ASSERT_TRUE(s.app->expectLabel("game1.gameMc", "start"));
  s.app->deactivate();
  ASSERT_TRUE(s.pausevar());
  ASSERT_TRUE(s.app->tap("game1.popupmc.continu"));
  EXPECT_FALSE(s.pausevar());
  ASSERT_TRUE(s.playToFirstScene());
  s.app->advanceMs(4000);
  EXPECT_GE(level(s)->timeCount(), 3);
}

TEST(PauseTest, TheLevelsPauseButtonGoesThroughTheMap) {
  MapStart s;
  ASSERT_TRUE(s.toHub());
  // A level whose instructions lead straight into play.
  ASSERT_TRUE(hostLevel(s, 4));
  ASSERT_TRUE(s.playToFirstScene());
  // This pause starts from the level's own button, with no background or focus event, and must end
  // at the same popup and flag.
  ASSERT_TRUE(s.app->tap("game1.gameMc.mcGamePlayUiContainer.gamePlayUI.pausebut"));
  EXPECT_TRUE(s.pausevar());
  EXPECT_TRUE(s.app->expectVisible("game1.popupmc", true));
  ASSERT_TRUE(s.app->tap("game1.popupmc.continu"));
  EXPECT_FALSE(s.pausevar());
}

TEST(PauseTest, WithoutALevelBackgroundAndContinueChangeNothing) {
  MapStart s;
  ASSERT_TRUE(s.toHub());
  s.app->deactivate();
  EXPECT_FALSE(s.root->popupmc->visible());
  // The root must also stay on the hub's frame, not merely keep the popup hidden.
  EXPECT_EQ(s.root->currentFrame(), 10);
  // After a level has left, the root still refers to its timeline, detached: still no pause.
  ASSERT_TRUE(hostLevel(s, 3));
  ASSERT_TRUE(s.app->tap("game1.gameMc.Home_btn"));
  // Confirms the reference is still set after Home. A null check on it therefore cannot tell
  // whether a level is on screen, and the second deactivate() covers exactly that state.
  ASSERT_TRUE(s.root->currentGameMc);
  s.app->deactivate();
  EXPECT_FALSE(s.root->popupmc->visible());
}

}  // namespace
}  // namespace maptest
