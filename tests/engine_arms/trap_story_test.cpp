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

// A trap passed only by play: its skip leaves without passing it, so the skip comes back.
TEST_F(ArmsTest, ASkipThatDoesNotPassTheTrapShowsAgainOnTheNextFailure) {
  auto& lvl = play();
  go("main2");
  auto unpassed = lvl.trap1;
  unpassed.skipPasses = false;
  rt.dispatch([&] { lvl.arms().traps.add(unpassed); });
  for (int i = 0; i < 3; ++i) rt.dispatch([&] { lvl.arms().traps.fail("gtrapcount1"); });
  ASSERT_TRUE(tap("tskip1"));
  EXPECT_EQ(lvl.trapSkips, 1);
  EXPECT_FALSE(save().flag("i29_hit"));
  rt.dispatch([&] { lvl.arms().traps.fail("gtrapcount1"); });
  EXPECT_TRUE(visible("tskip1"));
}

// On continue a trap that repairs its counters writes a damaged or missing one back as its
// new-game value and keeps a sound one; a trap that does not leaves its counters as saved.
TEST_F(ArmsTest, ContinueRepairsOnlyTheCountersATrapRepairs) {
  struct Case {
    const char* saved;  // nullptr: the key is absent
    bool repaired;
  };
  const Case cases[] = {{nullptr, true}, {"", true},   {"x", true}, {"2x", true},
                        {"-1", true},    {"0", false}, {"4", false}};
  for (const Case& c : cases) {
    const std::string shown = c.saved ? std::string("\"") + c.saved + "\"" : "absent";
    auto& lvl = play();
    auto& s = save();
    for (const char* k : {"gtrapcount1", "trapcount", "gtrapcount2", "trapcount2"}) {
      if (c.saved)
        s.setText(k, c.saved);
      else
        s.data().erase(k);
    }
    rt.dispatch([&] { lvl.sharedfun(); });
    for (const char* k : {"gtrapcount1", "trapcount"}) {
      if (c.saved)
        EXPECT_EQ(s.text(k, "<none>"), c.saved) << k << " " << shown;
      else
        EXPECT_FALSE(s.data().has(k)) << k << " " << shown;
    }
    const std::string failures = c.repaired ? "0" : c.saved;
    const std::string lives = c.repaired ? "7" : c.saved;
    EXPECT_EQ(s.text("gtrapcount2", "<none>"), failures) << shown;
    EXPECT_EQ(s.text("trapcount2", "<none>"), lives) << shown;
    EXPECT_EQ(lvl.arms().traps.failures("gtrapcount2"), std::stoi(failures)) << shown;
    EXPECT_EQ(lvl.arms().traps.lives("gtrapcount2"), std::stoi(lives)) << shown;
    rt.dispatch([&] { host->removeLevel(); });
  }
}

// A new game writes the lives of a trap whose record keeps them, over whatever was saved, and no
// other trap's.
TEST_F(ArmsTest, ANewGameWritesOnlyTheLivesATrapKeeps) {
  auto& lvl = play();
  auto& s = save();
  s.setText("trapcount3", "x");
  s.setText("trapcount", "4");
  rt.dispatch([&] { lvl.resets(); });
  EXPECT_EQ(s.text("trapcount3", "<none>"), "10");
  EXPECT_EQ(s.text("trapcount", "<none>"), "4");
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
