/*
 * Exercises a TokenBoard through numbered cell clicks, checking the result of a click together
 * with the frames, selection and move count it leaves. Most tests start from a fresh piece board
 * and play a few clicks. The longest one first builds a table of distances to the goal, then plays
 * the board down that table, keeping its own copy of the piece positions in step with the board.
 */
#include "engine/puzzles/token_board.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "boards.h"

using engine::puzzles::TokenBoard;
using Click = TokenBoard::Click;
using namespace puzzletest;

namespace {

// Frame 7 marks an empty cell: a cell shows it once its piece has moved away.
TokenBoard pieceBoard() {
  return TokenBoard(PIECE_START, PIECE_GOAL, PIECE_LINKS, 7);
}

TEST(TokenBoard, SelectedPieceMovesAlongLinksAndStaysSelected) {
  auto b = pieceBoard();
  EXPECT_EQ(b.click(1), Click::Selected);
  EXPECT_EQ(b.click(4), Click::Moved);
  EXPECT_EQ(b.frame(4), 4);
  EXPECT_EQ(b.frame(1), 7);
  EXPECT_EQ(b.selected(), 4);
  EXPECT_EQ(b.click(6), Click::Moved);
  EXPECT_EQ(b.frame(6), 4);
  EXPECT_EQ(b.frame(4), 7);
  EXPECT_TRUE(b.highlighted(4)) << "a cell passed over keeps its highlight until the selection drops";
  EXPECT_EQ(b.moves(), 2);
}

TEST(TokenBoard, WrongClicksDropTheSelectionAndMoveNothing) {
  auto b = pieceBoard();
  b.click(1);
  EXPECT_EQ(b.click(5), Click::Dropped) << "cell 5 is not linked to cell 1";
  EXPECT_EQ(b.frames(), PIECE_START);
  EXPECT_EQ(b.selected(), 0);
  for (int c = 1; c <= 13; ++c) EXPECT_FALSE(b.highlighted(c));

  b.click(2);
  EXPECT_EQ(b.click(3), Click::Dropped) << "a second piece only drops the first";
  EXPECT_EQ(b.selected(), 0);
  EXPECT_EQ(b.click(3), Click::Selected);

  b.click(3);  // drop again
  EXPECT_EQ(b.click(7), Click::Nothing) << "an empty cell with nothing selected";
  EXPECT_EQ(b.moves(), 0);
}

TEST(TokenBoard, BlockedPieceCanBeSelectedThenDropped) {
  // Piece 1 is linked only to cell 2, which piece 2 holds, so it has no free link although cell 3
  // is empty.
  TokenBoard b({1, 2, 7}, {1, 2, 7}, {{2}, {1, 3}, {2}}, 7);
  EXPECT_TRUE(b.freeLinks(1).empty());
  EXPECT_EQ(b.click(1), Click::Selected);
  EXPECT_EQ(b.click(3), Click::Dropped);
  EXPECT_EQ(b.frames(), (Frames{1, 2, 7}));
}

// Distances to the goal over every placement of the six pieces, indexed by their cells in base 13
// (a flat table keeps the search quick enough for a sanitised build).
struct PieceSpace {
  static constexpr int PIECES = 6, CELLS = 13;
  std::vector<uint8_t> dist;

  // Turns frames into cells counted from 0, one per piece. Frames other than 7 must be 1 to 6,
  // since each indexes the array.
  static std::array<int, PIECES> positions(const Frames& f) {
    std::array<int, PIECES> pos{};
    for (int c = 0; c < CELLS; ++c)
      if (f[size_t(c)] != 7) pos[size_t(f[size_t(c)] - 1)] = c;
    return pos;
  }
  // Piece 1 is the lowest digit: cells {2, 1, 0, 0, 0, 0} give 2 + 1 * 13 = 15.
  static uint32_t index(const std::array<int, PIECES>& pos) {
    uint32_t k = 0;
    for (int i = PIECES - 1; i >= 0; --i) k = k * CELLS + uint32_t(pos[size_t(i)]);
    return k;
  }
  // Passes 1-based cells to fn, as click takes them, while next stays 0-based for index.
  template <typename Fn>
  static void eachMove(const std::array<int, PIECES>& pos, Fn fn) {
    int taken = 0;
    for (int c : pos) taken |= 1 << c;
    for (int i = 0; i < PIECES; ++i)
      for (int to : PIECE_LINKS[size_t(pos[size_t(i)])])
        if (!(taken & (1 << (to - 1)))) {
          auto next = pos;
          next[size_t(i)] = to - 1;
          fn(pos[size_t(i)] + 1, to, next);
        }
  }
  // Breadth-first search outward from the goal, so the first distance written is the shortest. It
  // equals the distance to the goal only where links run both ways.
  explicit PieceSpace(const Frames& goal) {
    uint32_t size = 1;
    for (int i = 0; i < PIECES; ++i) size *= CELLS;
    // 0xFF means not reached yet, so real distances must stay below it. The table has 13^6 =
    // 4,826,809 entries.
    dist.assign(size, 0xFF);
    std::vector<std::array<int, PIECES>> queue{positions(goal)};
    dist[index(queue[0])] = 0;
    for (size_t head = 0; head < queue.size(); ++head) {
      // A copy, because push_back below may reallocate the queue.
      auto pos = queue[head];
      uint8_t d = dist[index(pos)];
      eachMove(pos, [&](int, int, const std::array<int, PIECES>& next) {
        uint8_t& nd = dist[index(next)];
        if (nd == 0xFF) {
          nd = uint8_t(d + 1);
          queue.push_back(next);
        }
      });
    }
  }
};

TEST(TokenBoard, PieceBoardNeedsTwentyTwoMovesAndReportsEach) {
  PieceSpace space(PIECE_GOAL);
  auto pos = PieceSpace::positions(PIECE_START);
  ASSERT_EQ(space.dist[PieceSpace::index(pos)], 22);

  auto b = pieceBoard();
  std::vector<int> reported;
  b.onMove([&](int n) { reported.push_back(n); });
  while (!b.solved()) {
    int from = 0, to = 0;
    std::array<int, PieceSpace::PIECES> best{};
    uint8_t here = space.dist[PieceSpace::index(pos)];
    PieceSpace::eachMove(pos, [&](int f, int t, const std::array<int, PieceSpace::PIECES>& next) {
      // Takes the first move that is one step closer; an unreached 0xFF gives 256 as an int and
      // never matches.
      if (from == 0 && space.dist[PieceSpace::index(next)] + 1 == here) {
        from = f, to = t, best = next;
      }
    });
    ASSERT_NE(from, 0);
    // The selection follows a moved piece, so only a change of piece needs clicks.
    if (b.selected() != from) {
      if (b.selected() != 0) b.click(b.selected());  // drop the piece that was moving
      ASSERT_EQ(b.click(from), Click::Selected);
    }
    ASSERT_EQ(b.click(to), Click::Moved);
    pos = best;
    // Also ends the loop should the board never report itself solved.
    ASSERT_LE(b.moves(), 22);
  }
  EXPECT_EQ(b.moves(), 22);
  ASSERT_EQ(reported.size(), 22u);
  EXPECT_EQ(reported.back(), 22);
}

TEST(TokenBoard, ResetRestoresStartAndKeepsCountUnlessAsked) {
  auto b = pieceBoard();
  b.click(1);
  b.click(4);
  b.reset();
  EXPECT_EQ(b.frames(), PIECE_START);
  EXPECT_EQ(b.selected(), 0);
  EXPECT_EQ(b.moves(), 1);
  b.reset(true);
  EXPECT_EQ(b.moves(), 0);
}

}  // namespace
