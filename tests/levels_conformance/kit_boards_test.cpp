// The kit's board of a skippable panel: laid out afresh at each set-up, its options passed on.
#include "levels/kit_boards.h"

#include <gtest/gtest.h>

#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine_puzzles/board_level.h"
#include "platform/core/runtime.h"
#include "platform/package/package_builder.h"

namespace {

namespace pz = engine::puzzles;

TEST(KitBoards, EachSetUpLaysTheBoardOutAfreshAndPassesItsOptionsOn) {
  platform::PackageBuilder b("kit");
  b.symbol("Board").autoplay(false);
  platform::Runtime rt;
  auto domain = rt.createDomain(b.build());
  puzzletest::BoardLevel level(rt, domain->instantiate("Board"));

  int laid = 0;
  const auto tiles = levels::boardOf(pz::slideView, {}, [&laid] {
    ++laid;
    return pz::LinkedLayout{{2, 9, 1}, {1, 2, 9}, {{2}, {1, 3}, {2}}, 9};
  });
  auto first = tiles(level);
  ASSERT_TRUE(first.board && first.view);
  EXPECT_EQ(first.board->frame(1), 2);
  ASSERT_TRUE(static_cast<pz::SlidingTiles&>(*first.board).click(1));
  EXPECT_EQ(first.board->frame(2), 2);
  auto second = tiles(level);
  EXPECT_EQ(laid, 2);
  EXPECT_EQ(second.board->frame(1), 2) << "a set-up again starts from the layout, not the last board";

  const auto steps = levels::boardOf(
      pz::directionView, {.seconds = 0},
      [] {
        return pz::StepLayout{{1, 5}, {5, 1}, {{0, 2, 0, 0}, {0, 0, 0, 1}}, 5};
      },
      pz::DirectionBoard::Options{.keepSelection = true});
  auto rig = steps(level);
  EXPECT_TRUE(static_cast<pz::DirectionBoard&>(*rig.board).options().keepSelection);
}

}  // namespace
