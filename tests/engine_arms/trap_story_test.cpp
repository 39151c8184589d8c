// Trap lives glue and story clips.
#include "arms_harness.h"

namespace armstest {
namespace {

std::string textOf(platform::Clip& tl, const std::string& path) {
  auto f = std::dynamic_pointer_cast<platform::TextField>(tl.findQuiet(path));
  return f ? f->text() : "<none>";
}

TEST_F(ArmsTest, ThreeFailuresBringTheFreeSkipAndTheCountSurvivesAReloadAsText) {
  auto& lvl = play();
  go("main2");
  EXPECT_FALSE(visible("txt"));
  EXPECT_FALSE(visible("tskip1"));
  EXPECT_EQ(clipAt("txt.Rlife")->currentLabel(), "french");
  for (int i = 1; i <= 3; ++i) {
    rt.dispatch([&] { lvl.arms().traps.fail("gtrapcount1"); });
    EXPECT_TRUE(visible("txt"));
    EXPECT_EQ(textOf(tl(), "txt.lifeCoins"), "∞");
    EXPECT_EQ(textOf(tl(), "txt.txtCoins"), "50");
    EXPECT_EQ(visible("tskip1"), i >= 3) << i;
    ASSERT_TRUE(tap("txt.txt1"));
    EXPECT_FALSE(visible("txt"));
  }
  EXPECT_EQ(lvl.arms().traps.lives("gtrapcount1"), 10) << "lives never run out";

  // Saved, left and continued: the count comes back from its text and the skip shows on arrival.
  rt.dispatch([&] {
    lvl.saveData();
    host->removeLevel();
  });
  {
    platform::Storage probe(dir);
    auto rec = probe.read("veskel1.conf");
    ASSERT_TRUE(rec && *rec);
    const std::string* stored = (*rec)->get("gtrapcount1").stringValue();
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, "3");
  }
  host->host(std::make_unique<ArmsLevel>());
  rt.dispatch([&] { level().sharedfun(); });
  go("game");
  ASSERT_EQ(label(), "main2");
  EXPECT_EQ(level().arms().traps.failures("gtrapcount1"), 3);
  EXPECT_TRUE(visible("tskip1"));
  ASSERT_TRUE(tap("tskip1"));
  EXPECT_EQ(level().trapSkips, 1);
  EXPECT_TRUE(save().flag("i29_hit"));
  EXPECT_FALSE(visible("tskip1"));
  EXPECT_EQ(root->coins, 50) << "trap skips are free";
  // Once passed, no skip shows again, whatever the count.
  rt.dispatch([&] { level().arms().traps.fail("gtrapcount1"); });
  EXPECT_FALSE(visible("tskip1"));
}

TEST_F(ArmsTest, StoryPlaysWithSubtitlesAndAnEnglishVoiceThenLeadsOn) {
  root->language = "english";
  auto& lvl = play();
  go("main10");
  EXPECT_EQ(frameOf("pr1"), 2);
  EXPECT_EQ(clipAt("pr1.dia1")->currentLabel(), "english");
  EXPECT_EQ(clipAt("promoskip")->currentLabel(), "english");
  EXPECT_EQ(played("voice"), 1);
  rt.advanceFrames(17);
  EXPECT_EQ(frameOf("pr1"), 19);
  EXPECT_FALSE(save().flag("i32_hit"));
  rt.advanceFrames(1);
  EXPECT_TRUE(save().flag("i32_hit"));
  EXPECT_TRUE(lvl.inputLocked());
  EXPECT_EQ(label(), "main10");
  rt.advanceMs(120);
  EXPECT_EQ(label(), "cong");
  EXPECT_FALSE(lvl.inputLocked());
}

TEST_F(ArmsTest, StoryIsSilentInOtherLanguagesAndItsSkipEndsItOnce) {
  root->language = "danish";
  auto& lvl = play();
  go("main10");
  EXPECT_EQ(clipAt("pr1.dia1")->currentLabel(), "danish");
  EXPECT_EQ(played("voice"), 0);
  ASSERT_TRUE(tap("promoskip"));
  EXPECT_EQ(frameOf("pr1"), 20);
  EXPECT_TRUE(save().flag("i32_hit"));
  EXPECT_FALSE(tap("promoskip")) << "input is locked until the move on";
  rt.advanceMs(120);
  EXPECT_EQ(label(), "cong");
  (void)lvl;
}

TEST_F(ArmsTest, SeenStoryGoesStraightToItsEnd) {
  play();
  save().set("i32_hit");
  go("main10");
  EXPECT_EQ(frameOf("pr1"), 20);
  EXPECT_EQ(played("voice"), 0);
  rt.advanceMs(120);
  EXPECT_EQ(label(), "cong");
}

TEST_F(ArmsTest, AStoryWaitingForItsFlagStaysOnItsFirstFrameAndItsSkipStillEndsIt) {
  auto& lvl = play();
  lvl.story.playWhen = "i33_hit";
  go("main10");
  rt.advanceFrames(5);
  EXPECT_EQ(frameOf("pr1"), 1) << "no flag: the story waits";
  EXPECT_EQ(played("voice"), 0);
  ASSERT_TRUE(tap("promoskip"));
  EXPECT_TRUE(save().flag("i32_hit"));
  rt.advanceMs(120);
  EXPECT_EQ(label(), "cong");
}

}  // namespace
}  // namespace armstest
