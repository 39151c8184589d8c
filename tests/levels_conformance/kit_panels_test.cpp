// The kit's close-up panels: the three settings together, and nothing else of the row touched.
#include "levels/kit_panels.h"

#include <gtest/gtest.h>

namespace {

TEST(KitPanels, APanelOnItsCloseUpLeavesInputOnUntilItsOwnPlay) {
  engine::arms::TapSequence seq{.strs = "n2n3n4n1", .solved = "puzzlesolved51", .solveDelayMs = 100};
  levels::onCloseUp(seq, "zoom51");
  EXPECT_EQ(seq.view, "zoom51") << "the play after the solve is the close-up's";
  EXPECT_FALSE(seq.lockInput) << "a press leaves input on";
  EXPECT_TRUE(seq.lockOnPlay) << "input goes off as the clip plays on";
  EXPECT_EQ(seq.strs, "n2n3n4n1");
  EXPECT_EQ(seq.solved, "puzzlesolved51");
  EXPECT_EQ(seq.solveDelayMs, 100);
  EXPECT_TRUE(seq.playOnSolve);
}

}  // namespace
