#include "engine/puzzles/rotation_groups.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "boards.h"

using engine::puzzles::RotationGroups;
using namespace puzzletest;

namespace {

RotationGroups blockBoard() {
  return RotationGroups(BLOCK_START, BLOCK_GOAL, BLOCK_GROUPS);
}

Frames pick(const RotationGroups& b, std::initializer_list<int> places) {
  Frames out;
  for (int p : places) out.push_back(b.frame(p));
  return out;
}

TEST(RotationGroups, OnePressPassesEachPictureOnePlaceAlongItsList) {
  auto a = blockBoard();
  a.rotate(1);
  EXPECT_EQ(pick(a, {1, 2, 8, 7}), (Frames{9, 3, 6, 4}));
  auto b = blockBoard();
  b.rotate(6);
  EXPECT_EQ(pick(b, {6, 1, 7, 12}), (Frames{11, 1, 3, 9}));
  auto c = blockBoard();
  c.rotate(7);
  EXPECT_EQ(pick(c, {7, 8, 9, 10, 11, 12}), (Frames{11, 9, 4, 8, 12, 10}));
  EXPECT_EQ(pick(c, {1, 2, 3, 4, 5, 6}), pick(blockBoard(), {1, 2, 3, 4, 5, 6}));
}

TEST(RotationGroups, FullTurnsRestoreAndReverseUndoes) {
  for (int g = 1; g <= 7; ++g) {
    auto b = blockBoard();
    int turn = int(b.group(g).size());
    for (int i = 0; i < turn; ++i) b.rotate(g);
    EXPECT_EQ(b.frames(), BLOCK_START) << "group " << g;
    b.rotate(g);
    b.rotate(g, true);
    EXPECT_EQ(b.frames(), BLOCK_START) << "group " << g;
  }
  auto b = blockBoard();
  EXPECT_FALSE(b.rotate(8));
  EXPECT_FALSE(b.rotate(0));
  EXPECT_EQ(b.moves(), 0);
}

// A turn rule refuses turns (a ring that turns only while its gate place shows a plain picture):
// a refused turn changes nothing and counts no move, for the board, its view and the solver alike.
TEST(RotationGroups, ATurnRuleRefusesTurnsWithoutCountingThem) {
  auto b = blockBoard();
  b.turnWhen([](const RotationGroups& r, int group, bool reverse) {
    return !reverse && r.frame(r.group(group).back()) == BLOCK_START[size_t(r.group(1).back() - 1)];
  });
  EXPECT_TRUE(b.canTurn(1));
  EXPECT_FALSE(b.canTurn(1, true));
  EXPECT_FALSE(b.rotate(1, true));
  EXPECT_EQ(b.frames(), BLOCK_START);
  EXPECT_EQ(b.moves(), 0);
  ASSERT_TRUE(b.rotate(1));
  EXPECT_FALSE(b.canTurn(1)) << "the picture that wrapped round no longer matches";
  EXPECT_FALSE(b.rotate(1));
  EXPECT_EQ(b.moves(), 1);
}

TEST(RotationGroups, BlockBoardSolvedInThirteenPressesAndNoFewer) {
  auto b = blockBoard();
  int reported = 0;
  b.onMove([&](int n) { reported = n; });
  for (int g : {1, 4, 7, 7, 3, 6, 7, 4, 7, 2, 7, 5, 4}) {
    EXPECT_FALSE(b.solved());
    b.rotate(g);
  }
  EXPECT_TRUE(b.solved());
  EXPECT_EQ(reported, 13);

  // Meet in the middle: every board within six presses of the start, and within six presses of
  // the goal turning backwards. No overlap means no solution of twelve presses or fewer.
  auto ball = [](const Frames& from, bool reverse) {
    std::unordered_set<uint64_t> seen{pack(from)};
    std::vector<Frames> layer{from};
    for (int depth = 0; depth < 6; ++depth) {
      std::vector<Frames> nextLayer;
      for (const auto& f : layer) {
        for (int g = 1; g <= 7; ++g) {
          RotationGroups r(f, f, BLOCK_GROUPS);
          r.rotate(g, reverse);
          if (seen.insert(pack(r.frames())).second) nextLayer.push_back(r.frames());
        }
      }
      layer = std::move(nextLayer);
    }
    return seen;
  };
  auto fromStart = ball(BLOCK_START, false);
  auto fromGoal = ball(BLOCK_GOAL, true);
  for (uint64_t k : fromGoal) ASSERT_FALSE(fromStart.count(k)) << "a shorter solution exists";
}

}  // namespace
