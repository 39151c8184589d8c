/*
 * Checks sliding boards in which a clicked tile moves into a linked empty place and leaves its own
 * place empty. A search over single slides finds a shortest path for two boards, and that path is
 * then played on a live board to check the solved state and the reported move count. Further tests
 * play a fixed solution and try refused clicks, planned slides and stale ones. Places count from
 * 1, and the empty place is marked by a frame number of its own.
 */
#include "engine/puzzles/sliding_tiles.h"

#include <gtest/gtest.h>

#include "boards.h"
#include "support/case_names.h"

using engine::puzzles::SlidingTiles;
using namespace puzzletest;

namespace {

// Lists each legal slide from f as the clicked place and the resulting frames. A new board is
// built per place because a successful click changes it. Passing f as the goal too makes every
// probe start solved, so this relies on a solved board still accepting clicks.
std::vector<std::pair<int, Frames>> slides(const Frames& f, const Links& links, int empty) {
  std::vector<std::pair<int, Frames>> out;
  for (int p = 1; p <= int(f.size()); ++p) {
    SlidingTiles t(f, f, links, empty);
    if (t.click(p)) out.push_back({p, t.frames()});
  }
  return out;
}

struct Case {
  const char* name;
  Frames start, goal;
  Links links;
  int empty;
  size_t minimal;
};

class SlidingBoards : public ::testing::TestWithParam<Case> {};

TEST_P(SlidingBoards, SolvedFromStartInTheMinimalMoves) {
  const Case& c = GetParam();
  // The search gets its moves from SlidingTiles itself, so it follows the same rules as the replay
  // below.
  auto path = shortest<int>(c.start, c.goal, [&](const Frames& f) { return slides(f, c.links, c.empty); });
  ASSERT_TRUE(path);
  EXPECT_EQ(path->size(), c.minimal);
  SlidingTiles t(c.start, c.goal, c.links, c.empty);
  int reported = 0;
  t.onMove([&](int n) { reported = n; });
  for (int p : *path) ASSERT_TRUE(t.click(p)) << "place " << p;
  EXPECT_TRUE(t.solved());
  EXPECT_EQ(reported, int(c.minimal));
}

INSTANTIATE_TEST_SUITE_P(FirstLevel, SlidingBoards,
                         ::testing::Values(Case{"five", SLIDE5_START, SLIDE5_GOAL, SLIDE5_LINKS, 5, 7},
                                           Case{"six", SLIDE6_START, SLIDE6_GOAL, SLIDE6_LINKS, 6, 27}),
                         testsupport::CaseName());

TEST(SlidingTiles, FivePlaceBoardPlaysTheKnownSolution) {
  SlidingTiles t(SLIDE5_START, SLIDE5_GOAL, SLIDE5_LINKS, 5);
  // The empty place moves to wherever was last clicked, so it travels 2, 1, 3, 5, 4, 2, 3, 5, and
  // each click must be linked to the one before.
  for (int p : {1, 3, 5, 4, 2, 3, 5}) ASSERT_TRUE(t.click(p));
  EXPECT_TRUE(t.solved());
  EXPECT_EQ(t.moves(), 7);
}

TEST(SlidingTiles, OnlyTilesNextToTheEmptyPlaceMove) {
  SlidingTiles t(SLIDE5_START, SLIDE5_GOAL, SLIDE5_LINKS, 5);
  EXPECT_FALSE(t.click(5)) << "place 5 is not next to the empty place 2";
  EXPECT_FALSE(t.click(2)) << "the empty place itself";
  EXPECT_EQ(t.moves(), 0);
  auto s = t.plan(4);
  ASSERT_TRUE(s);
  EXPECT_EQ(t.frames(), SLIDE5_START) << "planning changes nothing";
  ASSERT_TRUE(t.apply(*s));
  EXPECT_EQ(t.frame(2), 4);
  EXPECT_EQ(t.frame(4), 5);
  // The first apply moved tile 4 to place 2 and emptied place 4, so the slide planned from the
  // start no longer fits the board.
  EXPECT_FALSE(t.apply(*s)) << "a stale slide is refused";
  EXPECT_EQ(t.moves(), 1);

  SlidingTiles u(SLIDE5_START, SLIDE5_GOAL, SLIDE5_LINKS, 5);
  ASSERT_TRUE(u.click(1));
  EXPECT_EQ(u.frame(2), 3);
  EXPECT_EQ(u.frame(1), 5);

  SlidingTiles six(SLIDE6_START, SLIDE6_GOAL, SLIDE6_LINKS, 6);
  EXPECT_FALSE(six.click(4));
  ASSERT_TRUE(six.click(1));
  // Tile 1 landing on place 3 shows that this board starts with place 3 empty.
  EXPECT_EQ(six.frame(3), 1);
}

}  // namespace
