// Nothing a level created survives it: its clock, delayed steps, tweens and listeners end with it.
// Run under AddressSanitizer, a callback left behind would touch a destroyed controller.
#include "engine_harness.h"

namespace enginetest {
namespace {

// The callbacks hold this by reference, so it has to outlive the last moment they could run. The
// test keeps it in the loop body, past the final advance.
struct Counters {
  int delayed = 0, tweenDone = 0, frames = 0;
};

// The 5000 ms step and the 3 s tween both outlast the one second the test plays before the level
// goes, so they are still pending at that point. The tween and the frame callback are registered
// under level.owner(), the step through the level's own later().
void armEverything(engine::Agamecontainer& level, platform::Runtime& rt, Counters& n) {
  rt.dispatch([&] {
    level.later(5000, "toMain2", [&n](platform::DisplayObject&) { ++n.delayed; });
    auto obj = level.timeline().child("toMain2");
    rt.to(level.owner(), obj, 3.0, {{platform::TweenProp::X, 10}}, platform::ease::linear,
          [&n] { ++n.tweenDone; });
    rt.onEnterFrame(level.owner(), [&n] { ++n.frames; });
  });
}

TEST_F(EngineTest, RemovingALevelCancelsEverythingItOwns) {
  for (bool destroyWhileShown : {false, true}) {
    SCOPED_TRACE(destroyWhileShown ? "destroyed while on screen" : "removed by the host, then destroyed");
    std::filesystem::remove(dir / "veskel1.conf");
    start();
    newGameToFirstScene();
    Counters n;
    armEverything(level(), rt, n);
    rt.advanceMs(1000);
    ASSERT_EQ(level().timeCount(), 1);
    // Shows that the frame callback really was running; without this, an unchanged count after the
    // removal would prove nothing.
    ASSERT_GT(n.frames, 0);
    const int framesBefore = n.frames;

    if (!destroyWhileShown) {
      ASSERT_TRUE(tap("control:Home_btn"));
    }
    host->controller.reset();
    EXPECT_EQ(rt.timers().size(), 0u);
    EXPECT_EQ(rt.tweens().size(), 0u);

    // Ten seconds go past both the tween's end at 3 s and the step at 5 s, so either one would
    // have fired by now had it been left behind.
    rt.advanceMs(10000);
    EXPECT_EQ(n.delayed, 0);
    EXPECT_EQ(n.tweenDone, 0);
    EXPECT_EQ(n.frames, framesBefore);
    // The old timeline's buttons and frame scripts no longer reach the controller.
    auto oldTimeline = host->timeline;
    rt.dispatch([&] {
      oldTimeline->goTo("start");
      oldTimeline->goTo("main1");
      oldTimeline->goTo("cong");
    });
    for (auto& c : oldTimeline->children()) EXPECT_NE(c->name(), "gameCongUI");
    if (destroyWhileShown) rt.dispatch([&] { oldTimeline->removeFromParent(); });
  }
}

TEST_F(EngineTest, TheHostsRewindOnRemovalRunsNoTitleBehaviour) {
  start();
  newGameToFirstScene();
  const int resetsBefore = level().resetsCalls;
  // Holding this pointer keeps the old panel alive, so a new panel could not take over its address
  // and pass the identity check below.
  auto question = tl().child("mc_Indication");
  ASSERT_TRUE(tap("control:Home_btn"));
  EXPECT_EQ(label(), "start");
  EXPECT_EQ(level().resetsCalls, resetsBefore);
  EXPECT_EQ(tl().child("mc_Indication"), question) << "no new question panel";
}

TEST_F(EngineTest, DelayedStepsFindTheirClipWhenTheyFire) {
  start();
  newGameToFirstScene();
  std::vector<std::string> seen;
  rt.dispatch([&] {
    level().later(500, "toMain2", [&](platform::DisplayObject& o) { seen.push_back(o.path()); });
    // Asked for on main1 but found on zoom1: the name is looked up when the 500 ms are over, not
    // when the step is set up. A name that finds nothing then is skipped without a call.
    level().later(500, "puz1", [&](platform::DisplayObject& o) { seen.push_back(o.path()); });
  });
  ASSERT_TRUE(tap("toZoom1"));
  rt.advanceMs(600);
  ASSERT_EQ(seen.size(), 1u) << "toMain2 is gone on zoom1; puz1 is found there";
  EXPECT_NE(seen[0].find("puz1"), std::string::npos);
}

}  // namespace
}  // namespace enginetest
