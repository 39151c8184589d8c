// The kit's ending move: play stops at once, and the move follows after its delay from wherever
// the player went meanwhile.
#include "levels/kit_endings.h"

#include <gtest/gtest.h>

#include "engine_puzzles/board_level.h"
#include "platform/core/runtime.h"
#include "platform/package/package_builder.h"

namespace {

class EndingLevel : public puzzletest::BoardLevel {
 public:
  using BoardLevel::BoardLevel;
  void removel() override { ++stops; }
  int stops = 0;
};

TEST(KitEndings, PlayStopsAtOnceAndTheEndFollowsFromWhereverThePlayerWent) {
  platform::PackageBuilder b("ending");
  b.symbol("Timeline").labels({"zoom62", "main7", "main8"}).autoplay(false);
  platform::Runtime rt;
  auto domain = rt.createDomain(b.build());
  auto timeline = domain->instantiate("Timeline");
  EndingLevel level(rt, timeline);
  timeline->goTo("zoom62");
  levels::endPlayLater(level, 50, "main8");
  EXPECT_EQ(level.stops, 1) << "play stops before the delay";
  timeline->goTo("main7");
  rt.advanceMs(49);
  EXPECT_EQ(timeline->currentLabel(), "main7");
  rt.advanceMs(1);
  EXPECT_EQ(timeline->currentLabel(), "main8");
  EXPECT_EQ(level.stops, 1);
}

}  // namespace
