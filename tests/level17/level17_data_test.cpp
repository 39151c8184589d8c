// Level 17's boards and panels as their tables play them: the ring board of puzzle 63 turns and
// exchanges as the level says and needs the moves it is known to need, the swap board of puzzle 64
// takes neighbours only, and the tap panels judge each press by its last character.
#include "levels/level17/level17_data.h"

#include <gtest/gtest.h>

#include "solve_board/solver.h"

namespace level17test {
namespace {

using namespace levels::level17;
namespace pz = engine::puzzles;
using Click = pz::SwapBoard::Click;

TEST(Level17Boards, Puzzle63TurnsItsFirstRingOnePlaceOn) {
  auto b = board63();
  ASSERT_TRUE(b.rotate(1));
  const pz::Frames firstRing(b.frames().begin(), b.frames().begin() + 6);
  EXPECT_EQ(firstRing, (pz::Frames{4, 1, 2, 6, 5, 3}));
  const pz::Frames secondRing(b.frames().begin() + 6, b.frames().end());
  EXPECT_EQ(secondRing, pz::Frames(b.start().begin() + 6, b.start().end()));
}

TEST(Level17Boards, Puzzle63ExchangesOnlyPartnersAcrossTheRings) {
  struct Case {
    std::vector<int> taps;
    bool exchanged;
  };
  const Case cases[] = {{{1, 7}, true}, {{7, 1}, true}, {{6, 12}, true}, {{1, 8}, false},
                        {{2, 3}, false}, {{1, 1, 7}, false}};
  for (const auto& c : cases) {
    auto b = board63();
    Click last = Click::Selected;
    for (int t : c.taps) last = b.click(t);
    const int first = c.taps.front(), second = c.taps.back();
    if (c.exchanged) {
      EXPECT_EQ(last, Click::Swapped) << first << " then " << second;
      EXPECT_EQ(b.frame(first), b.start()[size_t(second - 1)]);
      EXPECT_EQ(b.frame(second), b.start()[size_t(first - 1)]);
    } else {
      EXPECT_NE(last, Click::Swapped) << first << " then " << second;
      EXPECT_EQ(b.frames(), b.start());
    }
  }
}

TEST(Level17Boards, Puzzle63IsSolvedInNineMovesAtFewest) {
  const auto s = solve(board63());
  ASSERT_TRUE(s.found) << s.why;
  EXPECT_TRUE(s.shortest);
  EXPECT_EQ(s.moves(), 9);

  // One such way: the pair a1/a7 exchanged between turns of the first ring.
  auto b = board63();
  auto exchange = [&b] {
    b.click(1);
    EXPECT_EQ(b.click(7), Click::Swapped);
  };
  auto turns = [&b](int k) {
    for (int i = 0; i < k; ++i) b.rotate(1);
  };
  exchange();
  turns(3);
  exchange();
  turns(2);
  exchange();
  turns(1);
  EXPECT_TRUE(b.solved());
}

TEST(Level17Boards, Puzzle64SwapsNeighboursAndRefusesTheRest) {
  struct Case {
    int first, second;
    bool swaps;
  };
  const Case cases[] = {{1, 7, true}, {1, 2, true}, {8, 9, true}, {6, 12, true},
                        {1, 8, false}, {6, 7, false}, {3, 10, false}};
  for (const auto& c : cases) {
    auto b = board64();
    ASSERT_EQ(b.click(c.first), Click::Selected);
    const auto got = b.click(c.second);
    if (c.swaps) {
      EXPECT_EQ(got, Click::Swapped) << c.first << " then " << c.second;
      EXPECT_EQ(b.frame(c.first), b.start()[size_t(c.second - 1)]);
      EXPECT_EQ(b.frame(c.second), b.start()[size_t(c.first - 1)]);
    } else {
      EXPECT_EQ(got, Click::Dropped) << c.first << " then " << c.second;
      EXPECT_EQ(b.frames(), b.start());
      EXPECT_EQ(b.selected(), 0);
    }
  }
  // A second pick of the selected cell keeps it selected.
  auto b = board64();
  b.click(4);
  EXPECT_EQ(b.click(4), Click::Kept);
  EXPECT_EQ(b.selected(), 4);
}

TEST(Level17Panels, EachPressIsJudgedByItsLastCharacter) {
  auto panel = [](int n) {
    for (const auto& row : tapRows())
      if (row.n == n) return row.seq;
    ADD_FAILURE() << "no panel on zoom" << n;
    return engine::arms::TapSequence{};
  };
  struct Case {
    int n;
    std::vector<std::string> presses;
    bool matches;
    bool complete;
  };
  const Case cases[] = {
      {11, {"n3", "n5", "n8"}, true, true},
      {11, {"n3", "n4"}, false, false},
      {21, {"n1", "n2", "n3", "n4"}, true, true},
      // n1 where n10 is due passes, but the entry can no longer become the answer.
      {38, {"n6", "n3", "n1"}, true, false},
      {38, {"n6", "n3", "n10", "n15"}, true, true},
      {42, {"n4", "n5", "n3", "n1", "n2", "n6"}, true, true},
      {42, {"n4", "n6"}, false, false},
  };
  for (const auto& c : cases) {
    const auto seq = panel(c.n);
    std::string entry;
    for (const auto& p : c.presses) entry += p;
    EXPECT_EQ(engine::arms::TapSequences::matches(seq, entry, c.presses), c.matches) << "zoom" << c.n << " " << entry;
    EXPECT_EQ(entry == seq.strs, c.complete) << "zoom" << c.n << " " << entry;
  }
}

}  // namespace
}  // namespace level17test
