// Level 23's kit boards: each recorded way solves its board in the moves its close-up promises
// (zoom65 in exactly the move challenge's limit), and the boards refuse what their puzzles refuse.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/swap_board.h"
#include "levels/level23/level23_data.h"
#include "support/board_includes.h"

namespace level23test {
namespace {

using namespace levels::level23;
namespace pz = engine::puzzles;

TEST(Level23Boards, EveryRecordedWaySolvesItsBoardInItsCount) {
  const std::map<std::string, int> count = {{"level23.puz65", MOVE_LIMIT},
                                            {"level23.puz67", 8},
                                            {"level23.puz68", 34},
                                            {"level23.puz70", 9},
                                            {"level23.puz72", 16}};
  for (const auto& [name, moves] : count)
    EXPECT_EQ(testsupport::replayInclude(name), std::make_pair(moves, true)) << name;
  for (const auto& l : {slideBoard65(), slideBoard68(), swapBoard70(), swapBoard72()})
    EXPECT_TRUE(pz::linksValid(l.links, int(l.start.size())));
}

TEST(Level23Boards, TheSlidingBoardsMoveOnlyATileBesideTheGap) {
  // zoom65: the gap is on place 4, beside 1 and 5; place 3 meets only 1 and 2.
  auto l = slideBoard65();
  pz::SlidingTiles b(l.start, l.goal, l.links, l.emptyFrame);
  EXPECT_FALSE(b.click(4));  // the gap itself
  EXPECT_FALSE(b.click(3));  // no free neighbour
  EXPECT_FALSE(b.click(2));
  EXPECT_EQ(b.moves(), 0);
  ASSERT_TRUE(b.click(5));
  EXPECT_EQ(b.frame(4), 3);
  EXPECT_EQ(b.frame(5), 5);
  // zoom68 is solved by its last column alone, whatever stands elsewhere.
  auto g = slideBoard68();
  pz::Frames frames(16, 4);
  frames[0] = 6;
  frames[3] = 5;
  frames[7] = 3;
  frames[11] = 1;
  frames[15] = 2;
  frames[5] = 1;
  frames[9] = 2;
  EXPECT_TRUE(pz::SlidingTiles(frames, g.goal, g.links, g.emptyFrame).solved());
  std::swap(frames[11], frames[15]);
  EXPECT_FALSE(pz::SlidingTiles(frames, g.goal, g.links, g.emptyFrame).solved());
}

TEST(Level23Boards, TheLinkedBoardsExchangeOnlyLinkedPieces) {
  struct Case {
    pz::LinkedLayout (*layout)();
    int first, second;
    bool swaps;
  };
  const Case cases[] = {
      {swapBoard70, 1, 2, true},  {swapBoard70, 5, 4, true},  {swapBoard70, 1, 6, false},
      {swapBoard70, 5, 9, false}, {swapBoard72, 1, 2, true},  {swapBoard72, 1, 6, true},
      {swapBoard72, 5, 6, false}, {swapBoard72, 1, 7, false},
  };
  for (const auto& c : cases) {
    const auto l = c.layout();
    pz::SwapBoard b(l.start, l.goal, l.links, SWAP_OPTIONS);
    ASSERT_EQ(b.click(c.first), pz::SwapBoard::Click::Selected);
    EXPECT_EQ(b.click(c.second) == pz::SwapBoard::Click::Swapped, c.swaps) << c.first << "-" << c.second;
    EXPECT_EQ(b.moves(), c.swaps ? 1 : 0);
  }
  // The chosen piece pressed again is let go: the neighbour pressed next is chosen, not swapped.
  const Case again[] = {{swapBoard70, 6, 2, false}, {swapBoard72, 1, 2, false}, {swapBoard72, 13, 8, false}};
  for (const auto& c : again) {
    const auto l = c.layout();
    pz::SwapBoard b(l.start, l.goal, l.links, SWAP_OPTIONS);
    ASSERT_EQ(b.click(c.first), pz::SwapBoard::Click::Selected);
    EXPECT_EQ(b.click(c.first), pz::SwapBoard::Click::Dropped) << c.first;
    EXPECT_EQ(b.selected(), 0);
    EXPECT_EQ(b.click(c.second), pz::SwapBoard::Click::Selected) << c.first << "-" << c.second;
    EXPECT_EQ(b.frames(), l.start);
    EXPECT_EQ(b.moves(), 0);
  }
}

TEST(Level23Boards, TheRingsTurnEachPieceToTheNextPlaceOfItsRing) {
  auto l = ringBoard67();
  pz::RotationGroups b(l.start, l.goal, l.groups);
  ASSERT_TRUE(b.rotate(1));
  // Ring 1 runs q1 q2 q7 q11 q10 q5: q2 takes q1's piece, q1 takes q5's.
  EXPECT_EQ(b.frame(2), l.start[0]);
  EXPECT_EQ(b.frame(7), l.start[1]);
  EXPECT_EQ(b.frame(1), l.start[4]);
  EXPECT_EQ(b.frame(3), l.start[2]);  // off the ring
  EXPECT_FALSE(b.rotate(4));
  EXPECT_EQ(b.moves(), 1);
}

}  // namespace
}  // namespace level23test
