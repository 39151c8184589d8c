// The kit's trap moves: a figure stood still, and a wait that hands input back wherever the player
// is but goes on only in the trap's scene.
#include "levels/kit_trap_moves.h"

#include <gtest/gtest.h>

#include "engine_puzzles/board_level.h"
#include "platform/core/runtime.h"
#include "platform/package/package_builder.h"

namespace {

// Exercises three helpers for trap scenes: one parks a figure on its first frame and sets its
// visibility, one unlocks input after a delay and may run a callback, one tests a frame against a
// list of spans.
TEST(KitTrapMoves, AFigureStandsStillOnItsFirstFrame) {
  platform::PackageBuilder b("kit");
  b.symbol("Man").frames(4);
  platform::Runtime rt;
  auto domain = rt.createDomain(b.build());
  auto man = domain->instantiate("Man");
  // Frame 3 and playing are set up first, so the later frame 1 and stopped state must come from
  // standStill.
  man->goTo(3);
  man->play();
  levels::standStill(man, false);
  EXPECT_EQ(man->currentFrame(), 1);
  EXPECT_FALSE(man->isPlaying());
  EXPECT_FALSE(man->visible());
  levels::standStill(man, true);
  EXPECT_TRUE(man->visible());
  levels::standStill(nullptr, true);  // a missing figure is no fault
}

TEST(KitTrapMoves, TheWaitGivesInputBackAndGoesOnOnlyInItsScene) {
  platform::PackageBuilder b("kit");
  b.symbol("Game").labels({"main8", "main9"}).autoplay(false);
  platform::Runtime rt;
  auto domain = rt.createDomain(b.build());
  auto tl = domain->instantiate("Game");
  puzzletest::BoardLevel level(rt, tl);
  struct Case {
    const char* standsOn;
    bool goesOn;
  };
  for (const Case& c : {Case{"main8", true}, Case{"main9", false}}) {
    SCOPED_TRACE(c.standsOn);
    tl->goTo("main8");
    int ran = 0;
    level.enablefalse();
    levels::inputBackLater(level, 200, "main8", [&ran] { ++ran; });
    // The player moves after the wait has begun, so the callback depends on the scene standing
    // when the time is up, not on where the wait started.
    tl->goTo(c.standsOn);
    // 150 ms falls short of the 200 ms wait; the next 100 ms bring the total to 250 and past it.
    rt.advanceMs(150);
    EXPECT_TRUE(level.locked);
    EXPECT_EQ(ran, 0);
    rt.advanceMs(100);
    EXPECT_FALSE(level.locked);
    EXPECT_EQ(ran, c.goesOn ? 1 : 0);
  }
}

TEST(KitTrapMoves, AFrameIsInASpanWithBothEndsIncluded) {
  const std::vector<levels::FrameSpan> spans = {{1, 15}, {104, 140}};
  // Probes both ends of each span and their outside neighbours; 16 and 103 lie in the gap.
  for (auto [frame, in] : {std::pair{0, false},
                           {1, true},
                           {15, true},
                           {16, false},
                           {103, false},
                           {104, true},
                           {140, true},
                           {141, false}})
    EXPECT_EQ(levels::inSpans(spans, frame), in) << frame;
  EXPECT_FALSE(levels::inSpans({}, 1));
}

}  // namespace
