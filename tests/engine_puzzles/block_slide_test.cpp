// The sliding-block model: blocks slide until the edge or another block stops them, the target
// stops on the exit as it comes there, every push with a block picked counts, and the solver finds
// the fewest pushes.
#include "engine/puzzles/block_slide.h"

#include <gtest/gtest.h>

#include "solve_board/solver.h"

namespace {

namespace pz = engine::puzzles;

// A 4 x 4 board: the target (1, two wide) on row 1, a bar (2) standing in column 2 of rows 1 and 2,
// a square (3) at the bottom right; the exit at the right end of row 1.
pz::BlockSlideLayout small() {
  return {4, 4, {{0, 1, 2, 1}, {2, 1, 1, 2}, {3, 3, 1, 1}}, 1, 2, 1};
}

TEST(BlockSlide, ABlockSlidesUntilTheEdgeOrAnotherBlockStopsIt) {
  struct Case {
    const char* name;
    int block, direction;
    std::pair<int, int> to;
    bool moved;
  };
  const Case cases[] = {
      {"UpToTheEdge", 1, 1, {0, 0}, true},
      {"RightIntoTheBar", 1, 2, {0, 1}, false},
      {"BarDownToTheEdge", 2, 3, {2, 2}, true},
      {"SquareLeftAlongTheBottom", 3, 4, {0, 3}, true},
      {"SquareAgainstTheWallStays", 3, 2, {3, 3}, false},
  };
  for (const auto& c : cases) {
    pz::BlockSlide b(small());
    ASSERT_TRUE(b.pick(c.block)) << c.name;
    EXPECT_EQ(b.push(c.direction), c.moved) << c.name;
    EXPECT_EQ(b.cellOf(c.block), c.to) << c.name;
    EXPECT_EQ(b.moves(), 1) << c.name << ": a push against a wall counts too";
  }
}

TEST(BlockSlide, RefusalsAndTheExit) {
  pz::BlockSlide b(small());
  EXPECT_FALSE(b.push(2)) << "nothing picked";
  EXPECT_EQ(b.moves(), 0) << "a push with nothing picked is no move";
  EXPECT_FALSE(b.pick(4));
  EXPECT_FALSE(b.pick(0));
  // The bar out of the way, the target runs to the exit and stops there, short of the edge.
  b.pick(2);
  b.push(3);
  EXPECT_FALSE(b.solved());
  EXPECT_EQ(b.picked(), 2) << "a block stays picked after its slide";
  b.pick(1);
  EXPECT_TRUE(b.push(2));
  EXPECT_EQ(b.cellOf(1), (std::pair<int, int>{2, 1}));
  EXPECT_TRUE(b.solved());
  b.reset();
  EXPECT_EQ(b.picked(), 0);
  EXPECT_EQ(b.cellOf(1), (std::pair<int, int>{0, 1}));
  EXPECT_EQ(b.moves(), 2) << "a reset keeps the count";

  // An exit short of the edge stops the target as it passes; any other block passes over it.
  auto inner = small();
  inner.exitCol = 1;
  pz::BlockSlide t(inner);
  t.pick(2);
  t.push(3);
  t.pick(1);
  t.push(2);
  EXPECT_EQ(t.cellOf(1), (std::pair<int, int>{1, 1}));
  EXPECT_TRUE(t.solved());
}

TEST(BlockSlide, TheSolverFindsTheFewestPushesAndTheirPresses) {
  const pz::BlockSlide b(small());
  const auto s = pz::solve(b);
  ASSERT_TRUE(s.found);
  EXPECT_EQ(s.moves(), 2);
  pz::BlockSlide live(small());
  for (const auto& p : s.presses) pz::pressBoard(live, p);
  EXPECT_TRUE(live.solved());
  EXPECT_EQ(live.moves(), 2) << "picks are no moves";
}

}  // namespace
