// A chain of jumps on one button: each press tries the next jump by its test, a miss counts a
// failure, the press after the last jump ends the chain.
#include "engine/arms/jump_chain.h"

#include "arms_harness.h"

namespace armstest {
namespace {

engine::arms::JumpChain chain() {
  return {.view = "main5",
          .failures = "gtrapcount1",
          .button = "leap",
          .stand = "man1",
          .hidden = {"man2"},
          // Onto the platform while it stands in frames 3 to 5; then a jump that needs man2 to touch
          // the platform, which it never does.
          .jumps = {{.clip = "plat", .first = 3, .last = 5, .jumper = "man1", .lands = "man2", .ms = 100},
                    {.shape = "man2", .target = "plat", .jumper = "man2", .lands = "man1"}},
          .end = "cave"};
}

TEST_F(ArmsTest, JumpChainTriesEachJumpByItsTest) {
  auto& lvl = play();
  lvl.arms().jumps.add(chain());
  go("main5");
  auto start = [&] { rt.dispatch([&] { lvl.arms().jumps.start("main5"); }); };
  start();
  EXPECT_FALSE(visible("man2"));
  EXPECT_TRUE(visible("man1"));

  ASSERT_TRUE(tap("leap"));
  EXPECT_EQ(lvl.arms().traps.failures("gtrapcount1"), 1) << "the platform stood outside its window";
  EXPECT_EQ(lvl.arms().jumps.presses("main5"), 1);

  start();
  EXPECT_EQ(lvl.arms().jumps.presses("main5"), 0);
  clipAt("plat")->goTo(4);
  ASSERT_TRUE(tap("leap"));
  EXPECT_EQ(lvl.arms().traps.failures("gtrapcount1"), 1);
  EXPECT_TRUE(visible("man1")) << "the jumper plays his jump";
  runOut(10);
  EXPECT_FALSE(visible("man1"));
  EXPECT_TRUE(visible("man2"));
  EXPECT_EQ(frameOf("man2"), 1);

  ASSERT_TRUE(tap("leap"));
  EXPECT_EQ(lvl.arms().traps.failures("gtrapcount1"), 2) << "the figure touches no platform";
  ASSERT_TRUE(tap("leap"));
  EXPECT_EQ(frameOf("cave"), clipAt("cave")->totalFrames()) << "the press after the last jump ends it";
  ASSERT_TRUE(tap("leap"));
  EXPECT_EQ(frameOf("cave"), clipAt("cave")->totalFrames());
  EXPECT_EQ(lvl.arms().traps.failures("gtrapcount1"), 2);

  // Elsewhere the button's presses do nothing.
  start();
  go("main1");
  rt.dispatch([&] { lvl.arms().jumps.start("main5"); });
  EXPECT_EQ(lvl.arms().jumps.presses("main5"), 0);
}

}  // namespace
}  // namespace armstest
