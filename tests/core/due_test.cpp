// When the runtime next has something to do on its own (Runtime::nextDueUs): what a window that
// sleeps between due moments relies on. Time here is the virtual clock only.
#include <gtest/gtest.h>

#include <functional>

#include "core_fixture.h"
#include "platform/core/draw_walk.h"

namespace coretest {
namespace {

constexpr int64_t NEVER = INT64_MAX;
int64_t tick(int64_t k) {
  return k * 1000000 / Runtime::FPS;
}

class DueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto pkg = std::make_shared<PackageDef>();
    pkg->name = "Due";
    SymbolDef box;
    box.name = "Box";
    box.art = rect(10, 10);
    pkg->symbols["Box"] = box;
    SymbolDef still;  // plays on, every frame the same
    still.name = "Still";
    still.totalFrames = 6;
    still.placements.push_back(placeSymbol("b", "Box", 1, 6));
    pkg->symbols["Still"] = still;
    SymbolDef anim;  // a child enters on 3 and leaves after 4; another moves on 6
    anim.name = "Anim";
    anim.totalFrames = 8;
    anim.placements.push_back(placeSymbol("b", "Box", 1, 8));
    anim.placements.push_back(placeSymbol("enter", "Box", 3, 4));
    PlacementDef moving = placeSymbol("moving", "Box", 1, 8);
    KeyframeDef kf;
    kf.frame = 6;
    kf.x = 40;
    moving.keyframes.push_back(kf);
    anim.placements.push_back(moving);
    pkg->symbols["Anim"] = anim;
    SymbolDef sounding = still;  // the same frames, a sound on frame 4
    sounding.name = "Sounding";
    sounding.sounds.push_back({4, "Ping", false, 1});
    pkg->symbols["Sounding"] = sounding;
    SymbolDef counter = still;  // shows its frame number
    counter.name = "Counter";
    counter.frameText = SymbolDef::FrameText::Number;
    pkg->symbols["Counter"] = counter;
    SymbolDef slow = counter;  // each frame shown for three ticks
    slow.name = "Slow";
    slow.frameTicks = 3;
    pkg->symbols["Slow"] = slow;
    domain = rt.createDomain(pkg);
  }
  ClipPtr onStage(const std::string& symbol) {
    auto c = domain->instantiate(symbol);
    rt.stage().addChild(c);
    rt.flushPending();
    return c;
  }

  Runtime rt;
  DomainPtr domain;
};

TEST_F(DueTest, PlayingClipsAreDueAtTheirNextFrameThatDiffers) {
  EXPECT_EQ(rt.nextDueUs(), NEVER) << "an empty stage";

  auto still = onStage("Still");
  EXPECT_EQ(rt.nextDueUs(), NEVER) << "playing, but every frame is the same";
  rt.advanceFrames(4);
  EXPECT_EQ(still->currentFrame(), 5) << "it still plays on through the ticks";

  auto anim = onStage("Anim");  // on frame 1
  EXPECT_EQ(rt.nextDueUs(), tick(rt.ticks() + 2)) << "frame 3: a child enters";
  rt.advanceFrames(2);
  EXPECT_EQ(rt.nextDueUs(), tick(rt.ticks() + 2)) << "frame 5: it leaves";
  rt.advanceFrames(2);
  EXPECT_EQ(rt.nextDueUs(), tick(rt.ticks() + 1)) << "frame 6: a keyframe";
  rt.advanceFrames(1);
  EXPECT_EQ(rt.nextDueUs(), tick(rt.ticks() + 3)) << "the wrap from 8 to 1 undoes the keyframe";
  anim->stop();
  EXPECT_EQ(rt.nextDueUs(), NEVER) << "stopped";
  anim->play();
  rt.stage().removeChild(anim);
  EXPECT_EQ(rt.nextDueUs(), NEVER) << "off the stage it does not play";

  rt.stage().removeChild(still);
  auto scripted = onStage("Still");
  scripted->bindFrame(4, "k", [](Clip&) {});
  EXPECT_EQ(rt.nextDueUs(), tick(rt.ticks() + 3)) << "a frame script on 4";
  rt.stage().removeChild(scripted);
  onStage("Sounding");
  EXPECT_EQ(rt.nextDueUs(), tick(rt.ticks() + 3)) << "a sound on 4";
  onStage("Counter");
  EXPECT_EQ(rt.nextDueUs(), tick(rt.ticks() + 1)) << "its frame number is drawn";
}

TEST_F(DueTest, AClipIsSeenWheneverItPlaysOnTheStage) {
  // However it came to play (built playing off the stage, stopped and played, moved and played
  // from a frame), the ticks advance it and its next change is due, and never while it is off the
  // stage or stopped.
  auto anim = domain->instantiate("Anim");
  rt.advanceFrames(3);
  EXPECT_EQ(anim->currentFrame(), 1) << "off the stage it does not play";
  EXPECT_EQ(rt.nextDueUs(), NEVER);
  rt.stage().addChild(anim);
  rt.flushPending();
  EXPECT_EQ(rt.nextDueUs(), tick(rt.ticks() + 2)) << "put on the stage, playing";
  rt.advanceFrames(1);
  EXPECT_EQ(anim->currentFrame(), 2);

  anim->stop();
  EXPECT_EQ(rt.nextDueUs(), NEVER) << "stopped";
  rt.advanceFrames(2);
  EXPECT_EQ(anim->currentFrame(), 2);
  anim->play();
  EXPECT_EQ(rt.nextDueUs(), tick(rt.ticks() + 1)) << "played again: frame 3, a child enters";
  rt.advanceFrames(1);
  EXPECT_EQ(anim->currentFrame(), 3);

  anim->goTo(1);
  EXPECT_EQ(rt.nextDueUs(), NEVER) << "a move stops it";
  rt.advanceFrames(1);
  anim->playFrom(5);
  EXPECT_EQ(rt.nextDueUs(), tick(rt.ticks() + 1)) << "played from 5: the keyframe on 6";
  rt.advanceFrames(1);
  EXPECT_EQ(anim->currentFrame(), 6);
}

TEST_F(DueTest, ASlowerClipHoldsEachFrameForItsTicks) {
  // Each frame stays its three ticks, the wrap too; a move by code shows its frame as long, and
  // the clip is due only when the frame is up.
  auto slow = onStage("Slow");
  std::vector<int> seen;
  for (int t = 0; t < 20; ++t) {
    rt.advanceFrames(1);
    seen.push_back(slow->currentFrame());
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 1, 1, 1}));
  EXPECT_EQ(rt.nextDueUs(), tick(rt.ticks() + 1)) << "its third tick on frame 1 is done next tick";

  slow->playFrom(4);
  EXPECT_EQ(rt.nextDueUs(), tick(rt.ticks() + 3)) << "moved: frame 4 shown its whole three ticks";
  rt.advanceFrames(2);
  EXPECT_EQ(slow->currentFrame(), 4);
  EXPECT_EQ(rt.nextDueUs(), tick(rt.ticks() + 1));
  rt.advanceFrames(1);
  EXPECT_EQ(slow->currentFrame(), 5);
  slow->stop();
  rt.advanceFrames(5);
  EXPECT_EQ(slow->currentFrame(), 5) << "stopped, it holds";
}

TEST_F(DueTest, NothingDrawnChangesBeforeTheDueMoment) {
  // Stepping up to just before each due moment leaves the picture as it was, and the frame at the
  // moment may change it: a host that sleeps until then shows every change in its frame.
  onStage("Anim");
  onStage("Still");
  int changes = 0;
  for (int step = 0; step < 12; ++step) {
    const int64_t due = rt.nextDueUs();
    ASSERT_NE(due, NEVER);
    const uint64_t before = platform::drawFingerprint(rt.stage());
    rt.advance(due - 1 - rt.now());
    ASSERT_EQ(platform::drawFingerprint(rt.stage()), before) << "step " << step;
    rt.advance(1);
    changes += platform::drawFingerprint(rt.stage()) != before;
  }
  EXPECT_GE(changes, 6) << "the keyframe and its wrap, at least, move a child";
}

TEST_F(DueTest, TimersTweensListenersAndWaitingScripts) {
  rt.advanceMs(5);  // between ticks
  TimerId second = rt.interval(nullptr, 1000, [] {});
  // The clock's next second, shown with the frame it falls in.
  EXPECT_EQ(rt.nextDueUs(), tick(31)) << "1005 ms falls in the frame of tick 31";
  rt.advance(tick(31) - rt.now());
  EXPECT_EQ(rt.nextDueUs(), tick(61));
  TimerId soon = rt.timeout(nullptr, 0, [] {});
  EXPECT_EQ(rt.nextDueUs(), rt.now()) << "a timer due now";
  rt.advance(0);
  EXPECT_EQ(rt.nextDueUs(), tick(61));
  rt.clear(second);
  rt.clear(soon);
  EXPECT_EQ(rt.nextDueUs(), NEVER);

  auto box = shapeAt("box", 0, 0, rect(10, 10));
  rt.stage().addChild(box);
  rt.to(nullptr, box, 0.1, {{TweenProp::X, 50}});
  EXPECT_EQ(rt.nextDueUs(), tick(rt.ticks() + 1)) << "a tween runs";
  rt.advanceMs(200);
  EXPECT_EQ(rt.nextDueUs(), NEVER) << "finished";

  bool work = false;
  EnterFrameId idle = rt.onEnterFrame(
      nullptr, [] {}, [&] { return work; });
  EXPECT_EQ(rt.nextDueUs(), NEVER) << "a listener with nothing to do";
  work = true;
  EXPECT_EQ(rt.nextDueUs(), tick(rt.ticks() + 1)) << "the same listener with work";
  rt.removeEnterFrame(idle);
  EnterFrameId every = rt.onEnterFrame(nullptr, [] {});
  EXPECT_EQ(rt.nextDueUs(), tick(rt.ticks() + 1)) << "a listener that says nothing works every frame";
  rt.removeEnterFrame(every);

  auto clip = onStage("Still");
  clip->bindFrame(clip->currentFrame(), "now", [](Clip&) {});  // outside any dispatch: queued
  EXPECT_EQ(rt.nextDueUs(), rt.now()) << "a frame script waits to run";
  rt.advance(0);
  EXPECT_EQ(rt.nextDueUs(), tick(rt.ticks() + 6)) << "it runs again when the loop comes round";
}

}  // namespace
}  // namespace coretest
