// The kit's generations: a callback wrapped under one does nothing once another has begun, or once
// the clip it was set up on is gone.
#include "levels/kit_generation.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/runtime.h"
#include "platform/package/package_builder.h"

namespace {

TEST(KitGeneration, ACallbackRunsOnlyInTheGenerationItWasWrappedIn) {
  levels::Generation gen;
  EXPECT_FALSE(gen.running());
  int runs = 0;
  gen.next();
  EXPECT_TRUE(gen.running());
  std::function<void(int)> first = gen.guard([&runs](int by) { runs += by; });
  first(2);
  EXPECT_EQ(runs, 2);
  gen.next();
  std::function<void()> second = gen.guard([&runs] { runs += 10; });
  first(2);
  second();
  EXPECT_EQ(runs, 12);
  // A stop ends the current one as well, and nothing runs until the next.
  gen.stop();
  EXPECT_FALSE(gen.running());
  second();
  EXPECT_EQ(runs, 12);
}

// A loop started afresh runs while it stands: the loop it replaced, and a stopped one, do nothing.
TEST(KitGeneration, ALoopStartedAfreshEndsTheOneBefore) {
  levels::Generation loop;
  int first = 0, second = 0;
  std::function<void()> tick = loop.afresh([&first] { ++first; });
  EXPECT_TRUE(loop.running());
  tick();
  std::function<void()> again = loop.afresh([&second] { ++second; });
  tick();
  again();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  loop.stop();
  again();
  EXPECT_EQ(second, 1);
}

TEST(KitGeneration, ASetUpTellsAFreshClipFromAResetAndOutlivesNoClip) {
  platform::PackageBuilder b("kit");
  b.symbol("Board").autoplay(false);
  platform::Runtime rt;
  auto domain = rt.createDomain(b.build());
  auto board = domain->instantiate("Board");
  auto other = domain->instantiate("Board");

  levels::ClipSetUp setUp;
  EXPECT_TRUE(setUp.begin(*board));
  EXPECT_FALSE(setUp.begin(*board));
  EXPECT_EQ(setUp.clip(), board);
  int runs = 0;
  std::function<void()> slide = setUp.guard([&runs] { ++runs; });
  slide();
  EXPECT_EQ(runs, 1);
  // A reset on the same clip drops what the last set-up scheduled.
  EXPECT_FALSE(setUp.begin(*board));
  slide();
  EXPECT_EQ(runs, 1);

  EXPECT_TRUE(setUp.begin(*other));
  slide = setUp.guard([&runs] { ++runs; });
  other.reset();
  slide();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(setUp.clip(), nullptr);
}

}  // namespace
