// A close-up's spot row gives its clip's puzzle row and the close-up's machine: the machine by its
// kind, the rest alike for every kind.
#include "engine/arms/close_up_spots.h"

#include <gtest/gtest.h>

#include "engine/arms/machine_rows.h"
#include "engine/level_description.h"

namespace {

using engine::arms::CloseUpSpot;
using Machine = engine::CloseUpMachine::Kind;

TEST(CloseUpSpots, EachKindWorksItsOwnMachineOnTheCloseUpOnly) {
  struct Case {
    CloseUpSpot::Kind kind;
    bool lock, taps, clickOpen;
    Machine machine;
  };
  const Case cases[] = {{CloseUpSpot::Kind::Lock, true, false, false, Machine::Lock},
                        {CloseUpSpot::Kind::Taps, false, true, false, Machine::Taps},
                        {CloseUpSpot::Kind::Drop, false, false, false, Machine::Plain},
                        {CloseUpSpot::Kind::Sockets, false, false, false, Machine::Plain},
                        {CloseUpSpot::Kind::ClickOpen, false, false, true, Machine::Plain}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.kind));
    CloseUpSpot s{.n = 7,
                  .kind = c.kind,
                  .solved = "open7",
                  .rewards = {3, 4},
                  .useUp = {2},
                  .hint = "mcHint_07",
                  .hintWhen = "clue7&!open7"};
    s.lock = engine::arms::codeLock("open7", {2, 5}, "clue7");
    s.taps = engine::arms::tapPanel(3, "q1q3", "clue7", "open7");
    const auto p = engine::arms::spotClip(s);
    EXPECT_EQ(p.view, "zoom7");
    EXPECT_EQ(p.solved, "open7");
    EXPECT_EQ(p.hint, "mcHint_07");
    EXPECT_EQ(p.rewards, (std::vector<int>{3, 4}));
    EXPECT_EQ(p.finish.useUp, std::vector<int>{2});
    EXPECT_TRUE(p.closeUpOnly);
    EXPECT_EQ(p.lock.has_value(), c.lock);
    EXPECT_EQ(p.taps.has_value(), c.taps);
    EXPECT_EQ(p.clickOpen, c.clickOpen ? "open7" : "");

    engine::CloseUpTable t;
    t.addSpots({s});
    ASSERT_EQ(t.machines.size(), 1u);
    EXPECT_EQ(t.machines[0].zoom, 7);
    EXPECT_EQ(t.machines[0].kind, c.machine);
    EXPECT_EQ(t.machines[0].solved, "open7");
    EXPECT_EQ(t.machines[0].hint, "mcHint_07");
    EXPECT_EQ(t.machines[0].hintWhen, "clue7&!open7");
  }
}

// What a level may say besides: the children of its rewards, a use-up that stops once the reward is
// taken, copies that hand out the rewards, and the press of a click-open spot; by default none of it.
TEST(CloseUpSpots, ARowsOwnRewardChildrenCopiesAndPressReachItsClip) {
  CloseUpSpot plain{.n = 3, .kind = CloseUpSpot::Kind::ClickOpen, .solved = "open3", .rewards = {5}};
  auto p = engine::arms::spotClip(plain);
  EXPECT_TRUE(p.rewardChildren.empty());
  EXPECT_TRUE(p.finish.useUpUntil.empty());
  EXPECT_TRUE(p.closeUpOnly);
  EXPECT_FALSE(p.machineCloseUpOnly);
  EXPECT_EQ(p.clickOpenLabel, "a1");
  EXPECT_EQ(p.clickOpenSound, "slide");
  EXPECT_FALSE(p.clickOpenOnCloseUp);

  CloseUpSpot own = plain;
  own.rewardChildren = {"mc"};
  own.useUp = {4};
  own.useUpUntil = "obj_taken3";
  own.copiesHandOut = true;
  own.clickLabel = "p1";
  own.clickSound = "click";
  own.clickOnCloseUp = true;
  p = engine::arms::spotClip(own);
  EXPECT_EQ(p.rewardChildren, std::vector<std::string>{"mc"});
  EXPECT_EQ(p.finish.useUp, std::vector<int>{4});
  EXPECT_EQ(p.finish.useUpUntil, "obj_taken3");
  EXPECT_FALSE(p.closeUpOnly);
  EXPECT_TRUE(p.machineCloseUpOnly);
  EXPECT_EQ(p.clickOpen, "open3");
  EXPECT_EQ(p.clickOpenLabel, "p1");
  EXPECT_EQ(p.clickOpenSound, "click");
  EXPECT_TRUE(p.clickOpenOnCloseUp);
}

}  // namespace
