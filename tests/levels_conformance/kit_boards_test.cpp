// The kit's board of a skippable panel: laid out afresh at each set-up, its options passed on.
#include "levels/kit_boards.h"

#include <gtest/gtest.h>

#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/drag_board.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine_puzzles/board_level.h"
#include "platform/core/input.h"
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

// A board whose cells are its pieces: a picture dragged by its cell lands on another cell only where
// the two cells' "hit" children meet, not where the cells merely cover each other; the dragged cell
// glides back to its place.
TEST(KitBoards, ACellDragLandsAPictureOnlyWhereTheCellsHitsMeet) {
  platform::PackageBuilder b("kit");
  auto& cell = b.symbol("Cell").frames(6).autoplay(false).art(platform::ShapeDef{});
  platform::ShapeDef hit;
  hit.w = 10;
  hit.h = 10;
  cell.shape("hit", hit);
  auto& board = b.symbol("Board").autoplay(false);
  for (int k = 1; k <= 2; ++k) board.place("q" + std::to_string(k), "Cell").at(200.0 * k - 100, 100);
  platform::Runtime rt;
  auto domain = rt.createDomain(b.build());
  auto puzzle = domain->instantiate("Board");
  rt.stage().addChild(puzzle);
  puzzletest::BoardLevel level(rt, puzzle);

  auto rig = pz::dragRig(level, levels::cellDrag(), pz::Frames{3, 6}, pz::Frames{6, 3}, std::vector<int>{},
                         pz::DragBoard::Options{.emptyFrame = 6});
  ASSERT_TRUE(rig.board && rig.drag);
  rig.drag->attach(puzzle);
  auto& in = rt.input();
  // q1 stands at (100, 100), q2 at (300, 100), each with its hit in its top left corner; the pointer
  // takes q1 20 px into it.
  const struct {
    double x, y;
    pz::Frames after;
  } drops[] = {{340, 140, {3, 6}}, {322, 122, {6, 3}}};
  for (const auto& d : drops) {
    in.pointerDown(120, 120);
    in.pointerMove(d.x, d.y);
    in.pointerUp(d.x, d.y);
    rt.advanceMs(600);
    EXPECT_EQ(rig.board->frames(), d.after) << "dropped at " << d.x;
    EXPECT_EQ(puzzle->child("q1")->x(), 100) << "the cell is back on its place";
  }
  EXPECT_EQ(std::static_pointer_cast<platform::Clip>(puzzle->child("q2"))->currentFrame(), 3);
}

}  // namespace
