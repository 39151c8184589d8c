// The kit's one-item drop (the item's own hit flag, its places passed on, input held) and its
// socket sets (numbered sockets, each its own item or any of them).
#include "levels/kit_drops.h"

#include <gtest/gtest.h>

#include "engine_puzzles/board_level.h"
#include "platform/core/runtime.h"
#include "platform/package/package_builder.h"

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

TEST(KitDrops, SocketSetNumbersItsSocketsInOwnOrAnyOrder) {
  for (const bool anyOrder : {false, true}) {
    SCOPED_TRACE(anyOrder);
    const auto t = levels::socketSet("zoom30", "puz30", "puzzlesolved30", "wood_hit", {17, 18}, anyOrder,
                                     engine::inPhase("s1"), engine::atFrame(2));
    EXPECT_EQ(t.view, "zoom30");
    EXPECT_EQ(t.target, "puz30");
    EXPECT_EQ(t.solvedFlag, "puzzlesolved30");
    EXPECT_EQ(t.waitAt.label, "s1");
    EXPECT_EQ(t.playFrom.frame, 2);
    EXPECT_TRUE(t.copiesByName);
    EXPECT_EQ(t.delayMs, 300);
    ASSERT_EQ(t.sockets.size(), 2u);
    EXPECT_EQ(t.sockets[1].flag, "wood_hit2");
    EXPECT_EQ(t.sockets[1].clip, "i2");
    // Each socket its own item, or none of its own and the set's items shared.
    EXPECT_EQ(t.sockets[1].items, anyOrder ? std::vector<int>() : std::vector<int>{18});
    EXPECT_EQ(t.items, (anyOrder ? std::vector<int>{17, 18} : std::vector<int>()));
  }
}

TEST(KitDrops, AClipShowsTheSocketsFilledElsewhere) {
  platform::PackageBuilder b("sockets");
  b.symbol("Ball").art(platform::ShapeDef{});
  // A third socket flag with no child drawn for it is no fault.
  auto& gate = b.symbol("Gate").autoplay(false);
  for (const char* s : {"i1", "i2"}) gate.place(s, "Ball");
  platform::Runtime rt;
  auto domain = rt.createDomain(b.build());
  auto clip = domain->instantiate("Gate");
  puzzletest::BoardLevel level(rt, clip);
  engine::arms::PuzzleStep step(level, *clip, "zoom70");
  level.save().set("goldround_hit2");
  level.save().set("goldround_hit3");
  levels::showFilled(step, "goldround_hit", 3);
  EXPECT_FALSE(clip->child("i1")->visible());
  EXPECT_TRUE(clip->child("i2")->visible());
  level.save().set("goldround_hit1");
  levels::showFilled(step, "goldround_hit", 3);
  EXPECT_TRUE(clip->child("i1")->visible());
}

}  // namespace
