// Cycling buttons, swap boards and direction boards on small boards.
#include <gtest/gtest.h>

#include "boards.h"
#include "engine/puzzles/cycling_buttons.h"
#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/swap_board.h"

using namespace engine::puzzles;
using namespace puzzletest;

namespace {

TEST(CyclingButtons, PressAdvancesAndWrapsOnlyTheButtonPressed) {
  CyclingButtons b({1, 3, 2}, {1, 1, 1}, {3, 3, 4});
  b.press(1);
  EXPECT_EQ(b.frames(), (Frames{2, 3, 2})) << "a button on its goal picture leaves it";
  b.press(2);
  EXPECT_EQ(b.frames(), (Frames{2, 1, 2})) << "the last picture wraps to the first";
  b.press(3);
  EXPECT_EQ(b.frame(3), 3) << "button 3 has a fourth picture";
  EXPECT_FALSE(b.press(4));
  EXPECT_EQ(b.moves(), 3);
}

TEST(CyclingButtons, TwentyEightButtonsSolvedWithTheFewestPresses) {
  Frames goal(28, 1);
  CyclingButtons b(CYCLE_START, goal, std::vector<int>(28, 3));
  int presses = 0;
  for (int k = 1; k <= 28; ++k) {
    while (b.frame(k) != 1) {
      EXPECT_FALSE(b.solved());
      b.press(k);
      ++presses;
    }
  }
  EXPECT_TRUE(b.solved());
  // Ten buttons start two pictures away from the first, nine one picture away.
  EXPECT_EQ(presses, 10 * 2 + 9 * 1);
  EXPECT_EQ(b.moves(), presses);
}

TEST(CyclingButtons, AGroupedPressAdvancesItsWholeGroup) {
  // Dial k turns dials k to k + 2; the last dial turns alone.
  CyclingButtons b({1, 1, 4, 1}, {2, 2, 1, 2}, {4, 4, 4, 4}, {{1, 2, 3}, {2, 3, 4}, {3, 4}, {4}});
  b.press(1);
  EXPECT_EQ(b.frames(), (Frames{2, 2, 1, 1})) << "dial 3 wraps from its last picture";
  b.press(4);
  EXPECT_EQ(b.frames(), (Frames{2, 2, 1, 2}));
  EXPECT_TRUE(b.solved());
  EXPECT_EQ(b.moves(), 2) << "a grouped press is one move";
  EXPECT_EQ(b.advanced(3), (std::vector<int>{3, 4}));
  EXPECT_EQ(CyclingButtons({1}, {1}, {3}).advanced(1), (std::vector<int>{1})) << "no groups: itself";
}

TEST(SwapBoard, SecondClickSwapsAndSameTileDrops) {
  SwapBoard b({2, 1, 3}, {1, 2, 3});
  EXPECT_EQ(b.click(1), SwapBoard::Click::Selected);
  EXPECT_EQ(b.click(1), SwapBoard::Click::Dropped);
  b.click(1);
  EXPECT_EQ(b.click(2), SwapBoard::Click::Swapped);
  EXPECT_TRUE(b.solved());
  EXPECT_EQ(b.moves(), 1);
}

TEST(SwapBoard, LinkedBoardSwapsOnlyNeighbours) {
  SwapBoard b({3, 2, 1}, {1, 2, 3}, {{2}, {1, 3}, {2}});
  b.click(1);
  EXPECT_EQ(b.click(3), SwapBoard::Click::Selected) << "unlinked: the new tile is selected instead";
  EXPECT_EQ(b.frames(), (Frames{3, 2, 1}));
  for (int p : {2, 1, 2, 3, 2, 1}) b.click(p);  // three neighbour swaps: 1-3 by way of 2
  EXPECT_TRUE(b.solved());
  EXPECT_EQ(b.moves(), 3);
}

TEST(GridLinks, EachPlaceMeetsItsNeighboursInLineAndColumnOnly) {
  // 3 lines of 4: corners meet two places, borders three, the inner places four; no link wraps
  // from a line's end to the next line's start.
  const Links l = gridLinks(3, 4);
  EXPECT_TRUE(linksValid(l, 12));
  EXPECT_EQ(l[0], (std::vector<int>{2, 5}));
  EXPECT_EQ(l[3], (std::vector<int>{3, 8}));
  EXPECT_EQ(l[4], (std::vector<int>{1, 6, 9}));
  EXPECT_EQ(l[5], (std::vector<int>{2, 5, 7, 10}));
  EXPECT_EQ(l[11], (std::vector<int>{8, 11}));
  EXPECT_EQ(gridLinks(1, 1), (Links{{}}));
}

TEST(GridLinks, AcrossFirstListsTheSamePlacesLeftRightAboveBelow) {
  const Links l = gridLinksAcrossFirst(3, 4);
  EXPECT_EQ(l[0], (std::vector<int>{2, 5}));
  EXPECT_EQ(l[4], (std::vector<int>{6, 1, 9}));
  EXPECT_EQ(l[5], (std::vector<int>{5, 7, 2, 10}));
  EXPECT_EQ(l[7], (std::vector<int>{7, 4, 12}));
  EXPECT_EQ(l[11], (std::vector<int>{11, 8}));
  EXPECT_EQ(gridLinksAcrossFirst(1, 1), (Links{{}}));
}

// A 2 by 3 grid: cells 1 2 3 above 4 5 6; directions 0 up, 1 right, 2 down, 3 left.
const std::vector<std::vector<int>> GRID = {{0, 2, 4, 0}, {0, 3, 5, 1}, {0, 0, 6, 2},
                                            {1, 5, 0, 0}, {2, 6, 0, 4}, {3, 0, 0, 5}};

TEST(GridSteps, EachPlaceStepsToItsNeighboursAndOffTheGridToNone) {
  EXPECT_EQ(gridSteps(2, 3), GRID);
  // A single line: no step up or down, none past either end.
  EXPECT_EQ(gridSteps(1, 3), (std::vector<std::vector<int>>{{0, 2, 0, 0}, {0, 3, 0, 1}, {0, 0, 0, 2}}));
}

TEST(DirectionBoard, PickedPieceStepsIntoFreeCellsOnly) {
  DirectionBoard b({1, 9, 9, 2, 9, 9}, {9, 9, 1, 9, 9, 2}, GRID, 9, false);
  EXPECT_FALSE(b.press(1)) << "nothing picked";
  EXPECT_FALSE(b.pick(2)) << "an empty cell";
  ASSERT_TRUE(b.pick(1));
  EXPECT_FALSE(b.press(2)) << "cell 4 holds the other piece";
  EXPECT_FALSE(b.press(0)) << "off the board";
  EXPECT_TRUE(b.press(1));
  EXPECT_TRUE(b.press(1));
  EXPECT_EQ(b.picked(), 3);
  b.pick(4);
  EXPECT_TRUE(b.press(1));
  EXPECT_TRUE(b.press(1));
  EXPECT_TRUE(b.solved());
  EXPECT_EQ(b.moves(), 4);
}

TEST(DirectionBoard, SlidingPieceRunsUntilBlocked) {
  DirectionBoard b({1, 9, 2, 9, 9, 9}, {9, 1, 2, 9, 9, 9}, GRID, 9, true);
  b.pick(1);
  EXPECT_TRUE(b.press(1));
  EXPECT_EQ(b.picked(), 2) << "stops against the piece on cell 3";
  b.pick(3);
  EXPECT_TRUE(b.press(2));
  EXPECT_EQ(b.frame(6), 2);
  EXPECT_EQ(b.moves(), 2);
  // A wrapping row of free cells stops after one lap.
  DirectionBoard ring({1, 9, 9}, {1, 9, 9}, {{2}, {3}, {1}}, 9, true);
  ring.pick(1);
  EXPECT_TRUE(ring.press(0));
  EXPECT_EQ(ring.moves(), 1);
}

}  // namespace
