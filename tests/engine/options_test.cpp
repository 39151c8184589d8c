// The ways levels differ in the shared screens, as level options.
#include "engine_harness.h"

namespace enginetest {
namespace {

TEST_F(EngineTest, InstructionsBackTargetAndHomeFollowTheLevelOptions) {
  auto opts = FixtureLevel::defaults();
  opts.instBackTarget = "intro";
  opts.homeOnInst = false;
  start(opts);
  ASSERT_TRUE(tap("btnPlay"));
  EXPECT_FALSE(tl().child("Home_btn")->hasListener("press", "engine.screens"))
      << "no Home on this level's inst";
  // The tap itself still succeeds. What the option takes away is the engine's listener, so the
  // host is not asked to remove the level.
  ASSERT_TRUE(tap("Home_btn"));
  EXPECT_FALSE(host->removed);
  ASSERT_TRUE(tap("backbtn"));
  EXPECT_EQ(label(), "intro");
  EXPECT_FALSE(level().sharedobj.hasSave()) << "story labels record no resume point";
  ASSERT_TRUE(tap("skipIntro"));
  EXPECT_EQ(label(), "main1");
}

TEST_F(EngineTest, BackButtonRearmsOnItsLastFrameWhereTheLevelAsksForIt) {
  for (bool rearm : {false, true}) {
    SCOPED_TRACE(rearm);
    auto opts = FixtureLevel::defaults();
    opts.rearmBackOnLastFrame = rearm;
    start(opts);
    ASSERT_TRUE(tap("btnPlay"));
    auto back = tl().child("backbtn");
    // Taking the listener off by hand leaves the arrival on the last frame as the one step that
    // can put it back, so the check below sees the option's effect alone.
    rt.dispatch([&] { back->off("press", "engine.screens"); });
    rt.dispatch([&] { back->asClip()->goTo(back->asClip()->totalFrames()); });
    EXPECT_EQ(back->hasListener("press", "engine.screens"), rearm);
    ASSERT_TRUE(tap("Home_btn"));
  }
}

TEST_F(EngineTest, PlayBarTextsBeforeOrAfterTheFirstView) {
  for (bool after : {false, true}) {
    SCOPED_TRACE(after);
    bool seenAtEntry = false;
    auto opts = FixtureLevel::defaults();
    opts.playBarTextsAfterStart = after;
    auto lvl = std::make_unique<FixtureLevel>(opts);
    FixtureLevel* raw = lvl.get();
    // The callback runs on entering main1 and samples whether the coins text exists at that
    // moment. The raw pointer stays usable after the move below, because the host then owns the
    // same object.
    lvl->addLabel("main1", engine::ViewKind::Scene,
                  [raw, &seenAtEntry] { seenAtEntry = raw->control("txtCoins") != nullptr; });
    // Each pass ends with Home, which writes a save. Left in place, it would make Play in the next
    // pass ask its question instead of going on to a new game.
    std::filesystem::remove(dir / "veskel1.conf");
    host->host(std::move(lvl));
    newGameToFirstScene();
    EXPECT_EQ(seenAtEntry, !after);
    EXPECT_EQ(text("txtCoins"), "50") << "the coins are shown either way";
    ASSERT_TRUE(tap("control:Home_btn"));
  }
}

}  // namespace
}  // namespace enginetest
