// The kit's one-item drop: the item's own hit flag, its places passed on, input held.
#include "levels/kit_drops.h"

#include <gtest/gtest.h>

namespace {

TEST(KitDrops, OneItemSetsItsHitFlagAndHoldsInput) {
  const auto r = levels::heldDrop("zoom8", 6, "puz8", engine::inPhase("s1"), engine::atFrame(2));
  EXPECT_EQ(r.view, "zoom8");
  EXPECT_EQ(r.items, (std::vector<int>{6}));
  EXPECT_EQ(r.flag, "i6_hit");
  EXPECT_EQ(r.target, "puz8");
  EXPECT_EQ(r.waitAt.label, "s1");
  EXPECT_TRUE(r.waitAt.phase);
  EXPECT_EQ(r.playFrom.frame, 2);
  EXPECT_TRUE(r.lockInput);
  EXPECT_TRUE(r.testFlag);
}

}  // namespace
