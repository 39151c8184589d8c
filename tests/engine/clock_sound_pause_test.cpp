// Level clock, score, pause, mute and the sound loop.
#include "engine/level_clock.h"
#include "engine_harness.h"

namespace enginetest {
namespace {

// Minutes are never carried into hours: 3600 seconds read 60:00, and 6005 = 100 * 60 + 5 reads
// 100:05, so the text grows to three minute digits. Below ten, both parts are padded with a zero.
TEST(LevelClockText, MinutesAndSecondsTwoDigitsMinutesUncapped) {
  const std::pair<int, const char*> cases[] = {
      {0, "00:00"},    {59, "00:59"},   {60, "01:00"},    {125, "02:05"},
      {3599, "59:59"}, {3600, "60:00"}, {6005, "100:05"},
  };
  for (auto [seconds, expected] : cases) EXPECT_EQ(engine::LevelClock::text(seconds), expected) << seconds;
}

// The score is 1000000 / seconds rounded to the nearest whole: 1000000 / 128 = 7812.5 gives 7813,
// where plain integer division would give 7812. Zero seconds score like one second, which also
// keeps the division defined.
TEST(LevelScore, RoundedMillionOverSecondsWithZeroCountedAsOne) {
  const std::pair<int, int> cases[] = {{3, 333333}, {7, 142857}, {100, 10000},
                                       {125, 8000}, {128, 7813}, {0, 1000000}};
  for (auto [seconds, score] : cases) EXPECT_EQ(engine::scoreFor(seconds), score) << seconds;
}

// Counts over the whole recording, so a result is a running total: tests compare it before and
// after a step instead of expecting it to start again from zero.
int plays(const platform::RecordingSoundBackend& rec, const std::string& name) {
  int n = 0;
  for (auto& p : rec.played()) n += p == name;
  return n;
}

TEST_F(EngineTest, PauseStopsTheClockAndResumeContinuesFromTheSameValue) {
  start();
  newGameToFirstScene();
  rt.advanceMs(3000);
  ASSERT_EQ(level().timeCount(), 3);
  ASSERT_TRUE(tap("control:pausebut"));
  EXPECT_TRUE(tl().propOr<bool>(engine::PROP_PAUSEVAR, false));
  EXPECT_TRUE(host->popupShown);
  // The fallback -1 is no possible time, so a record without the field cannot pass as a saved one.
  EXPECT_EQ(platform::amf::asInt(*fileRecord(), "timeCount", -1), 3) << "the pause saves the level";
  rt.advanceMs(10000);
  EXPECT_EQ(level().timeCount(), 3);
  EXPECT_EQ(text("timeText"), "00:03");

  // Resuming goes on from 3 and reaches 4 after one more second; the ten paused seconds are not
  // made up.
  rt.dispatch([&] { host->soundreset(); });
  EXPECT_FALSE(tl().propOr<bool>(engine::PROP_PAUSEVAR, false));
  rt.advanceMs(1000);
  EXPECT_EQ(level().timeCount(), 4);
  EXPECT_EQ(text("timeText"), "00:04");
}

TEST_F(EngineTest, APauseTakenOnTheTitleEndsWithItsResume) {
  start();
  // The application went to the background on the title and came back: the resume clears
  // pausevar there too, so the clock of the game started next counts from its first second.
  rt.dispatch([&] { host->popMcFun(); });
  // Shows that popMcFun really set the flag on the title. Without this the later check for false
  // would pass even if no pause had been taken, since false is also the fallback.
  ASSERT_TRUE(tl().propOr<bool>(engine::PROP_PAUSEVAR, false));
  rt.dispatch([&] { host->soundreset(); });
  EXPECT_FALSE(tl().propOr<bool>(engine::PROP_PAUSEVAR, false));
  newGameToFirstScene();
  rt.advanceMs(3000);
  EXPECT_EQ(level().timeCount(), 3);
  EXPECT_EQ(text("timeText"), "00:03");
}

TEST_F(EngineTest, SoundLoopStartsWithPlayStopsOnPauseAndRestartsOnResume) {
  start();
  newGameToFirstScene();
  // Title, instructions and first scene together start the loop once.
  EXPECT_EQ(plays(*sounds, "bgloop"), 1);
  EXPECT_TRUE(level().sound().loopPlaying());
  ASSERT_TRUE(tap("control:pausebut"));
  EXPECT_FALSE(level().sound().loopPlaying()) << "the pause stops every sound";
  rt.dispatch([&] { host->soundreset(); });
  // The pause ended the first play, so the resume shows up as a second start of the loop in the
  // recording.
  EXPECT_EQ(plays(*sounds, "bgloop"), 2);
  EXPECT_TRUE(level().sound().loopPlaying());
  // A second restart while the loop plays does not start another one.
  rt.dispatch([&] { level().Soundinit(); });
  EXPECT_EQ(plays(*sounds, "bgloop"), 2);
}

TEST_F(EngineTest, MutePanelSwitchesMusicAndEffects) {
  start();
  newGameToFirstScene();
  auto panel = host->controller->control("_soundmc");
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->visible());
  ASSERT_TRUE(tap("control:btnMute"));
  EXPECT_TRUE(panel->visible());
  EXPECT_EQ(panel->asContainer()->child("effectMc")->asClip()->currentLabel(), "french");

  // One audible click first: the total staying at 1 after the effects are switched off then proves
  // silence, not a sound that never worked.
  rt.dispatch([&] { level().playsound("click"); });
  EXPECT_EQ(plays(*sounds, "click"), 1);
  ASSERT_TRUE(tap("control:_soundmc.effectBtn"));
  rt.dispatch([&] { level().playsound("click"); });
  EXPECT_EQ(plays(*sounds, "click"), 1) << "effects off: silent";
  EXPECT_EQ(panel->asContainer()->child("effectBtn")->asClip()->currentFrame(), 2);

  ASSERT_TRUE(tap("control:_soundmc.musicBtn"));
  EXPECT_FALSE(level().sound().loopPlaying());
  // A pause and resume normally restart the loop, so this pair checks that the resume respects the
  // music switch.
  ASSERT_TRUE(tap("control:pausebut"));
  rt.dispatch([&] { host->soundreset(); });
  EXPECT_FALSE(level().sound().loopPlaying()) << "music off: the resume starts no loop";
  ASSERT_TRUE(tap("control:_soundmc.closeBtn"));
  EXPECT_FALSE(panel->visible());

  // An unknown sound name plays nothing and the caller goes on.
  rt.dispatch([&] { level().playsound("nosuchsound"); });
}

TEST_F(EngineTest, RemovelStopsClockPauseAndMuteButLeavesHome) {
  start();
  newGameToFirstScene();
  rt.advanceMs(2000);
  rt.dispatch([&] { level().removel(); });
  EXPECT_FALSE(level().sound().loopPlaying());
  rt.advanceMs(3000);
  EXPECT_EQ(level().timeCount(), 2);
  // The taps still land on the buttons after removel, so what is checked is that their handlers do
  // nothing: no popMcFun call reaches the host and the sound panel stays hidden. Home keeps
  // working, as the player must still be able to leave.
  ASSERT_TRUE(tap("control:pausebut"));
  ASSERT_TRUE(tap("control:btnMute"));
  EXPECT_TRUE(std::find(host->calls.begin(), host->calls.end(), "popMcFun") == host->calls.end());
  EXPECT_FALSE(host->controller->control("_soundmc")->visible());
  ASSERT_TRUE(tap("control:Home_btn"));
  EXPECT_TRUE(host->removed);
}

TEST_F(EngineTest, InputLockIsOneFlagOverTheWholeTimeline) {
  start();
  newGameToFirstScene();
  // Two locks are followed by a single unlock. A nested count would still stand at one and keep
  // the level locked; a flag is cleared at once.
  rt.dispatch([&] {
    level().enablefalse();
    level().enablefalse();
  });
  EXPECT_TRUE(level().inputLocked());
  EXPECT_FALSE(tap("toMain2")) << "locked: the scene's buttons cannot be hit";
  EXPECT_FALSE(tap("control:Home_btn")) << "the play bar is inside the timeline too";
  rt.dispatch([&] { level().enabletrue(); });
  EXPECT_FALSE(level().inputLocked());
  EXPECT_TRUE(tap("toMain2"));
  EXPECT_EQ(label(), "main2");
}

}  // namespace
}  // namespace enginetest
