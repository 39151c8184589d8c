// The solver finds the shortest solutions of the first level's five boards and of a board of each
// further shape, and its presses, written as walkthrough lines and read back, solve the board.
#include "solve_board/solver.h"

#include <gtest/gtest.h>

#include "boards.h"
#include "engine/puzzles/cycling_buttons.h"
#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/drag_board.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/swap_board.h"
#include "engine/puzzles/token_board.h"
#include "engine/puzzles/walker.h"

using namespace engine::puzzles;
using namespace puzzletest;

namespace {

// Solves, checks the move count, then plays the presses (through their walkthrough lines) on a
// fresh copy of the board.
template <typename B>
void expectSolved(const B& board, int minimal, const char* name, const std::string& targets = "mchit") {
  auto s = solve(board);
  ASSERT_TRUE(s.found) << name << ": " << s.why;
  EXPECT_EQ(s.moves(), minimal) << name;
  auto lines = walkthroughLines(s.presses, "${L}.puz", "q", "n", targets);
  std::string text = "# generated\n";
  for (const auto& l : lines) text += l + "\n";
  std::string bad;
  auto presses = pressesOf(text, "${L}.puz", &bad, "q", "n", targets);
  EXPECT_EQ(bad, "") << name;
  ASSERT_EQ(presses, s.presses) << name;
  B live = board;
  for (const auto& p : presses) {
    EXPECT_FALSE(live.solved()) << name << ": solved before the last press";
    pressBoard(live, p);
  }
  EXPECT_TRUE(live.solved()) << name;
  EXPECT_EQ(live.moves(), minimal) << name;
}

// The bounded search looks at fewer arrangements than a blind one over the same moves.
template <typename B, typename Steps>
void expectFewerThanBlind(const B& board, const Steps& steps) {
  SearchSpec blind;
  blind.next = [&](const Frames& f, const std::function<void(const Frames&)>& emit) {
    for (const auto& step : steps(f)) emit(step.second);
  };
  EXPECT_LT(solve(board).states, searchFrames(board, blind, {}).states);
}

TEST(Solver, FirstLevelBoardsInTheirMinimalMoves) {
  expectSolved(TokenBoard(PIECE_START, PIECE_GOAL, PIECE_LINKS, 7), 22, "diamond pieces");
  expectSolved(CyclingButtons(CYCLE_START, Frames(28, 1), std::vector<int>(28, 3)), 29, "cycling buttons");
  expectSolved(RotationGroups(BLOCK_START, BLOCK_GOAL, BLOCK_GROUPS), 13, "block turns");
  expectSolved(SlidingTiles(SLIDE5_START, SLIDE5_GOAL, SLIDE5_LINKS, 5), 7, "five tiles");
  expectSolved(SlidingTiles(SLIDE6_START, SLIDE6_GOAL, SLIDE6_LINKS, 6), 27, "six tiles");
}

// A 3 by 3 grid: 1 2 3 / 4 5 6 / 7 8 9; directions 0 up, 1 right, 2 down, 3 left.
const std::vector<std::vector<int>> GRID3 = {{0, 2, 4, 0}, {0, 3, 5, 1}, {0, 0, 6, 2},
                                             {1, 5, 7, 0}, {2, 6, 8, 4}, {3, 0, 9, 5},
                                             {4, 8, 0, 0}, {5, 9, 0, 7}, {6, 0, 0, 8}};

TEST(Solver, GroupedDialsAndManyTokensInTheirFewestMoves) {
  // Ten dials of eight pictures, each press turning the next three: seven presses on dials 1, 4
  // and 7 and two on dial 10, the only way and so the fewest.
  std::vector<std::vector<int>> groups;
  for (int k = 1; k <= 10; ++k)
    groups.push_back(k <= 8   ? std::vector<int>{k, k + 1, k + 2}
                     : k == 9 ? std::vector<int>{9, 10}
                              : std::vector<int>{10});
  expectSolved(CyclingButtons(Frames(10, 1), {8, 8, 8, 8, 8, 8, 8, 8, 8, 3}, std::vector<int>(10, 8), groups),
               23, "grouped dials");
  // A grouped board that is not a staircase still solves (by the weaker bound): press 2 turns dial 1 too, so
  // dial 1 takes two presses of its own.
  expectSolved(CyclingButtons({1, 1}, {2, 3}, {3, 3}, {{1}, {1, 2}}), 4, "crossed groups");
  // Twenty places in a row, three tokens at one end to take to the other: each token walks 17
  // places, and they never need to pass one another.
  Links row(20);
  for (int p = 1; p <= 20; ++p) {
    if (p > 1) row[size_t(p - 1)].push_back(p - 1);
    if (p < 20) row[size_t(p - 1)].push_back(p + 1);
  }
  Frames start(20, 9), goal(20, 9);
  start[0] = 1, start[1] = 2, start[2] = 3;
  goal[17] = 1, goal[18] = 2, goal[19] = 3;
  expectSolved(TokenBoard(start, goal, row, 9), 3 * 17, "tokens along a row");
}

TEST(Solver, FurtherShapes) {
  DirectionBoard::Options every;
  every.passes = {{1, 2}, {1, 2}};
  // Both tokens move with every press: down (token 1 follows token 2 in the second pass), right.
  expectSolved(DirectionBoard({1, 9, 9, 2, 9, 9, 9, 9, 9}, {0, 0, 0, 0, 1, 0, 0, 2, 0}, GRID3, 9, every), 2,
               "every token");
  DirectionBoard::Options slide;
  slide.slide = true;
  expectSolved(DirectionBoard({1, 9, 9, 9, 2, 9, 9, 9, 9}, {9, 9, 9, 9, 2, 9, 9, 9, 1}, GRID3, 9, slide), 2,
               "picked piece sliding");
  Walker::Options w;
  w.missReturns = true;
  expectSolved(Walker(5, {{2, 3}, {4}, {5}, {}, {}}, {1}, 5, w), 3, "walker");
  SwapBoard::Options sw;
  sw.unlinkedSelects = false;
  expectSolved(SwapBoard({3, 1, 2, 4}, {1, 2, 3, 4}, {{2}, {1, 3}, {2, 4}, {3}}, sw), 2, "linked swaps");
  // Turns of 1-2-3 and exchanges of 3 and 4: neither kind alone sorts the board.
  const Frames start = {4, 1, 2, 3}, goal = {1, 2, 3, 4};
  RotationGroups mixed(start, goal, {{1, 2, 3}});
  mixed.allowExchanges({{}, {}, {4}, {3}});
  using Step = std::pair<int, Frames>;
  auto steps = [&](bool turns, bool swaps) {
    return [=](const Frames& f) {
      std::vector<Step> out;
      RotationGroups r(f, f, {{1, 2, 3}});
      if (turns && r.rotate(1)) out.push_back({1, r.frames()});
      Frames g = f;
      std::swap(g[2], g[3]);
      if (swaps) out.push_back({2, g});
      return out;
    };
  };
  ASSERT_FALSE(shortest<int>(start, goal, steps(true, false)));
  ASSERT_FALSE(shortest<int>(start, goal, steps(false, true)));
  auto both = shortest<int>(start, goal, steps(true, true));
  ASSERT_TRUE(both);
  expectSolved(mixed, int(both->size()), "turns and exchanges");
  // Pieces dragged onto their own places; pictures dragged from cell to empty cell.
  expectSolved(DragBoard({0, 0, 0}, {2, 3, 1}, {3, 1, 2}), 3, "pieces dragged home");
  DragBoard::Options cells;
  cells.emptyFrame = 9;
  expectSolved(DragBoard({1, 2, 9, 9}, {9, 9, 2, 1}, {}, cells), 2, "cells dragged", "q");
}

// A staged search: each stage brings more goal places right, breadth first from where the last
// ended. One stage of every place is the shortest way; more stages may take a longer one, whose
// presses still solve the board.
TEST(Solver, StagedSearchSolvesPlaceByPlace) {
  // Two pieces that change ends of a line 1-2-3 by the bays 4 and 5 off its middle.
  const TokenBoard b({1, 9, 2, 9, 9}, {2, 9, 1, 9, 9}, {{2}, {1, 3, 4, 5}, {2}, {2}, {2}}, 9);
  const int fewest = solve(b).moves();
  auto whole = solveInStages(b, {{1, 3}});
  ASSERT_TRUE(whole.found) << whole.why;
  EXPECT_EQ(whole.moves(), fewest);
  auto staged = solveInStages(b, {{3}, {1}});
  ASSERT_TRUE(staged.found) << staged.why;
  EXPECT_GE(staged.moves(), fewest);
  TokenBoard replay = b;
  for (const auto& p : staged.presses) pressBoard(replay, p);
  EXPECT_TRUE(replay.solved());
  EXPECT_EQ(replay.moves(), staged.moves());
  // Stages that leave a goal place out find no full way; a board too large for the packed search.
  auto partial = solveInStages(b, {{3}});
  EXPECT_FALSE(partial.found);
  EXPECT_EQ(partial.why, "the stages do not cover the goal");
  auto big = solveInStages(TokenBoard(Frames(17, 1), Frames(17, 1), Links(17), 2), {{1}});
  EXPECT_FALSE(big.found);
}

// Exchange boards are searched with a bound: sixteen different pieces in two cycles (of nine and of
// seven) take their 14 exchanges at once, far beyond what a blind search of 120 exchanges a step
// reaches in its limits; with repeated pieces the bound is looser and the count still the fewest.
TEST(Solver, ExchangeBoardsByTheirCycles) {
  const Frames goal = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  const Frames start = {2, 3, 4, 5, 6, 7, 8, 9, 1, 11, 12, 13, 14, 15, 16, 10};
  SolveLimits tight;
  tight.maxStates = 20'000;
  auto s = solve(SwapBoard(start, goal), tight);
  ASSERT_TRUE(s.found) << s.why;
  EXPECT_EQ(s.moves(), 14);
  expectSolved(SwapBoard(start, goal), 14, "two cycles");
  const Frames twins = {1, 1, 2, 2, 3, 3, 4}, twinsGoal = {2, 3, 1, 3, 4, 2, 1};
  auto swaps = [](const Frames& f) {
    std::vector<std::pair<int, Frames>> out;
    for (size_t p = 0; p < f.size(); ++p)
      for (size_t q = p + 1; q < f.size(); ++q) {
        Frames g = f;
        std::swap(g[p], g[q]);
        out.push_back({int(p * 10 + q), g});
      }
    return out;
  };
  auto fewest = shortest<int>(twins, twinsGoal, swaps);
  ASSERT_TRUE(fewest);
  expectSolved(SwapBoard(twins, twinsGoal), int(fewest->size()), "repeated pieces");
}

// Turned boards whose pieces repeat are searched with the turns each picture's placing needs: the
// count stays the fewest a blind search finds, over far fewer arrangements.
TEST(Solver, TurnedBoardsWithPiecesAlikeInTheFewestTurns) {
  // Two rows of five, each row turning, and four columns of two.
  const std::vector<std::vector<int>> groups = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {1, 6},
                                                {2, 7},          {4, 9},           {5, 10}};
  const Frames goal = {1, 1, 2, 2, 3, 3, 3, 1, 2, 3};
  for (const Frames& start : {Frames{3, 2, 1, 3, 1, 2, 3, 2, 3, 1}, Frames{2, 3, 3, 1, 3, 1, 2, 3, 2, 1}}) {
    auto turns = [&](const Frames& f) {
      std::vector<std::pair<int, Frames>> out;
      for (int g = 1; g <= int(groups.size()); ++g) {
        RotationGroups r(f, f, groups);
        r.rotate(g);
        out.push_back({g, r.frames()});
      }
      return out;
    };
    auto fewest = shortest<int>(start, goal, turns);
    ASSERT_TRUE(fewest);
    RotationGroups board(start, goal, groups);
    expectSolved(board, int(fewest->size()), "rows and columns");
    expectFewerThanBlind(board, turns);
  }
}

// Slide boards whose pieces repeat are searched with the slides each picture's pieces need, summed:
// still the fewest slides, over far fewer arrangements.
TEST(Solver, SlideBoardsWithPiecesAlikeInTheFewestSlides) {
  // A 3 by 3 grid; frame 9 is the empty place.
  Links grid(9);
  for (int c = 1; c <= 9; ++c)
    for (int d = 0; d < 4; ++d)
      if (int to = GRID3[size_t(c - 1)][size_t(d)]) grid[size_t(c - 1)].push_back(to);
  const Frames goal = {1, 1, 1, 2, 2, 2, 3, 3, 9};
  for (const Frames& start : {Frames{3, 2, 1, 9, 3, 1, 2, 1, 2}, Frames{9, 3, 3, 2, 1, 2, 1, 2, 1}}) {
    auto slides = [&](const Frames& f) {
      std::vector<std::pair<int, Frames>> out;
      for (int p = 1; p <= 9; ++p) {
        SlidingTiles t(f, f, grid, 9);
        if (t.click(p)) out.push_back({p, t.frames()});
      }
      return out;
    };
    auto fewest = shortest<int>(start, goal, slides);
    ASSERT_TRUE(fewest);
    SlidingTiles board(start, goal, grid, 9);
    expectSolved(board, int(fewest->size()), "slides");
    expectFewerThanBlind(board, slides);
  }
}

// Boards that move every token with each press are searched with the presses groups of their
// tokens need: the count stays the fewest a blind search finds, over fewer arrangements, with the
// tokens frozen on their goals or not, moved in one pass or followed in a second.
TEST(Solver, EveryTokenBoardsInTheFewestPresses) {
  // A 3 by 4 grid (1 2 3 4 / 5 6 7 8 / 9 10 11 12; directions up, right, down, left) with walls
  // between 2 and 6, 7 and 8, 9 and 10: the tokens cannot all go the same way.
  std::vector<std::vector<int>> grid;
  for (int c = 1; c <= 12; ++c) {
    const int row = (c - 1) / 4, col = (c - 1) % 4;
    grid.push_back({row > 0 ? c - 4 : 0, col < 3 ? c + 1 : 0, row < 2 ? c + 4 : 0, col > 0 ? c - 1 : 0});
  }
  auto wall = [&grid](int a, int b) {
    for (int d = 0; d < 4; ++d) {
      if (grid[size_t(a - 1)][size_t(d)] == b) grid[size_t(a - 1)][size_t(d)] = 0;
      if (grid[size_t(b - 1)][size_t(d)] == a) grid[size_t(b - 1)][size_t(d)] = 0;
    }
  };
  wall(2, 6), wall(7, 8), wall(9, 10);
  Frames start(12, 9), goal(12, 0);
  const int from[4] = {1, 4, 6, 11}, to[4] = {12, 2, 5, 9};
  for (int t = 1; t <= 4; ++t) start[size_t(from[t - 1] - 1)] = t, goal[size_t(to[t - 1] - 1)] = t;
  struct Case {
    std::vector<std::vector<int>> passes;
    bool freeze;
    int fewest;
  };
  for (const Case& c : {Case{{{1, 2, 3, 4}}, true, 14}, Case{{{4, 3, 2, 1}, {1, 2, 3, 4}}, false, 13}}) {
    DirectionBoard::Options o;
    o.passes = c.passes;
    o.freezeOnGoal = c.freeze;
    const DirectionBoard board(start, goal, grid, 9, o);
    SearchSpec blind;
    blind.next = [&board](const Frames& f, const std::function<void(const Frames&)>& emit) {
      for (int d = 0; d < 4; ++d) {
        DirectionBoard b = board;
        b.setFrames(f);
        if (b.press(d)) emit(b.frames());
      }
    };
    const auto fewest = searchFrames(board, blind, {});
    ASSERT_TRUE(fewest.found);
    EXPECT_EQ(fewest.moves(), c.fewest);
    expectSolved(board, c.fewest, c.freeze ? "frozen on their goals" : "followed in a second pass");
    EXPECT_LT(solve(board).states, fewest.states);
  }
}

TEST(Solver, BoundedSearchSaysWhyItStopped) {
  SolveLimits tight;
  tight.maxStates = 50;
  auto s = solve(TokenBoard(PIECE_START, PIECE_GOAL, PIECE_LINKS, 7), tight);
  EXPECT_FALSE(s.found);
  EXPECT_EQ(s.why, "out of states");
  // A goal out of reach: a piece that cannot leave its cell.
  auto none = solve(TokenBoard({1, 7}, {7, 1}, {{}, {}}, 7));
  EXPECT_FALSE(none.found);
  EXPECT_EQ(none.why, "no way to the goal");
  std::string bad;
  EXPECT_EQ(pressesOf("tap x.q1\nwait 100\n", "x", &bad).size(), 1u);
  EXPECT_EQ(bad, "wait 100");
}

// A control held for some frames (a lever that works while held) is one press written as three
// lines, and read back as one; a broken triple is no held press.
TEST(Solver, AHeldPressIsPressedWaitedOutAndReleased) {
  const std::vector<Press> presses = {{false, 2}, {true, 1, 0, 12}, {true, 3}};
  const auto lines = walkthroughLines(presses, "x", "q", "l");
  EXPECT_EQ(lines, (std::vector<std::string>{"tap x.q2", "press x.l1", "frames 12", "release x.l1", "tap x.l3"}));
  std::string text;
  for (const auto& l : lines) text += "  " + l + "\n";
  std::string bad;
  EXPECT_EQ(pressesOf(text, "x", &bad, "q", "l"), presses);
  EXPECT_EQ(bad, "");
  struct Case {
    const char* text;
    const char* bad;
  } cases[] = {
      {"press x.l1\nframes 12\nrelease x.l2\n", "press x.l1"},  // let go of another control
      {"press x.l1\nwait 100\nrelease x.l1\n", "press x.l1"},   // held by a clock, not frames
      {"press x.l1\nframes 0\nrelease x.l1\n", "press x.l1"},
      {"press x.l1\nframes 12\n", "press x.l1"},  // never let go
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_TRUE(pressesOf(c.text, "x", &why, "q", "l").empty()) << c.text;
    EXPECT_EQ(why, c.bad) << c.text;
  }
  // A line that is no tap is kept as it is.
  EXPECT_EQ(heldLines("drag x.q1 to x.mchit2", 5), std::vector<std::string>{"drag x.q1 to x.mchit2"});
}

// Where the exact search runs out, the best-first search still finds a way (not proven the
// fewest), and its presses solve the board.
TEST(Solver, BestFirstFindsAWayBeyondTheExactSearch) {
  const RotationGroups board(BLOCK_START, BLOCK_GOAL, BLOCK_GROUPS);
  SolveLimits small;
  small.maxStates = 20000;
  auto exact = solve(board, small);
  ASSERT_FALSE(exact.found);
  EXPECT_EQ(exact.why, "out of states");
  small.shortest = false;
  auto any = solve(board, small);
  ASSERT_TRUE(any.found) << any.why;
  EXPECT_FALSE(any.shortest);
  EXPECT_GE(any.moves(), 13);
  RotationGroups live = board;
  for (const auto& p : any.presses) pressBoard(live, p);
  EXPECT_TRUE(live.solved());
  EXPECT_EQ(live.moves(), any.moves());
}

}  // namespace
