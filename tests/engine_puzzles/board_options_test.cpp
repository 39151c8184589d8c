// The options of the boards as tables of small boards: token and swap selection rules, direction
// board modes and rules, the walker, goals, and turns with exchanges on one arrangement.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/swap_board.h"
#include "engine/puzzles/token_board.h"
#include "engine/puzzles/walker.h"

using namespace engine::puzzles;

namespace {

// A line of four cells, pieces 1 and 2 on cells 1 and 3, 9 empty.
const Links LINE = {{2}, {1, 3}, {2, 4}, {3}};

TEST(TokenBoardOptions, WhatAMoveAndASecondPieceDo) {
  struct Case {
    const char* name;
    TokenBoard::Options o;
    std::vector<int> clicks;
    Frames frames;
    int selected;
  };
  const Case cases[] = {
      {"kept after a move", {}, {1, 2}, {9, 1, 2, 9}, 2},
      {"a move ends the selection", {false, false, false}, {1, 2}, {9, 1, 2, 9}, 0},
      {"another piece drops", {}, {1, 3}, {1, 9, 2, 9}, 0},
      {"another piece switches", {true, true, false}, {1, 3, 4}, {1, 9, 9, 2}, 4},
      {"the same piece drops under switching", {true, true, false}, {1, 1}, {1, 9, 2, 9}, 0},
      {"the same piece kept", {true, true, false, true}, {1, 1, 2}, {9, 1, 2, 9}, 2},
  };
  for (const auto& c : cases) {
    TokenBoard b({1, 9, 2, 9}, {9, 9, 1, 2}, LINE, 9, c.o);
    for (int k : c.clicks) b.click(k);
    EXPECT_EQ(b.frames(), c.frames) << c.name;
    EXPECT_EQ(b.selected(), c.selected) << c.name;
  }
  // Without the trail only the piece's own cell stays highlighted after a move.
  for (bool trail : {true, false}) {
    TokenBoard::Options o;
    o.highlightTrail = trail;
    TokenBoard b({1, 9, 2, 9}, {9, 9, 1, 2}, LINE, 9, o);
    b.click(1);
    b.click(2);
    EXPECT_EQ(b.highlighted(1), trail);
    EXPECT_TRUE(b.highlighted(2));
  }
  // One-way links: a piece goes only along the arrows.
  TokenBoard arrows({1, 9, 9}, {9, 9, 1}, {{2}, {3}, {}}, 9, {true, false, true});
  arrows.click(1);
  arrows.click(2);
  arrows.click(1);
  EXPECT_EQ(arrows.frames(), (Frames{9, 1, 9})) << "no way back";
  arrows.click(2);
  arrows.click(3);
  EXPECT_TRUE(arrows.solved());
}

TEST(SwapBoardOptions, UnlinkedAndRepeatedPresses) {
  struct Case {
    const char* name;
    SwapBoard::Options o;
    std::vector<int> clicks;
    SwapBoard::Click last;
    int selected;
  };
  const Links links = {{2}, {1, 3}, {2}};
  const Case cases[] = {
      {"unlinked selects the pressed tile", {true, true}, {1, 3}, SwapBoard::Click::Selected, 3},
      {"unlinked clears the selection", {false, true}, {1, 3}, SwapBoard::Click::Dropped, 0},
      {"same tile drops", {true, true}, {2, 2}, SwapBoard::Click::Dropped, 0},
      {"same tile keeps", {true, false}, {2, 2}, SwapBoard::Click::Kept, 2},
      {"linked swaps", {false, false}, {2, 3}, SwapBoard::Click::Swapped, 0},
  };
  for (const auto& c : cases) {
    SwapBoard b({1, 2, 3}, {1, 3, 2}, links, c.o);
    SwapBoard::Click last{};
    for (int k : c.clicks) last = b.click(k);
    EXPECT_EQ(last, c.last) << c.name;
    EXPECT_EQ(b.selected(), c.selected) << c.name;
  }
}

// A double press on the pick, then a press on its partner, then the pair the player tries next:
// each way of taking the second press leaves the board ready for that pair, which exchanges on its
// own second press and not a press later.
TEST(SwapBoardOptions, ADoublePressLeavesTheNextPairWhole) {
  using C = SwapBoard::Click;
  struct Case {
    const char* name;
    SwapBoard::Options o;
    std::vector<int> clicks;
    std::vector<C> got;
  };
  const Case cases[] = {
      {"kept: the partner exchanges", {false, false, false}, {1, 1, 2}, {C::Selected, C::Kept, C::Swapped}},
      {"dropped: the partner picks afresh",
       {false, true, false},
       {1, 1, 2, 1},
       {C::Selected, C::Dropped, C::Selected, C::Swapped}},
      {"spoiled: the partner is refused, then the pair exchanges",
       {false, false, true},
       {1, 1, 2, 2, 1},
       {C::Selected, C::Kept, C::Dropped, C::Selected, C::Swapped}},
      {"spoiled by a third press too",
       {false, false, true},
       {1, 1, 1, 2, 1, 2},
       {C::Selected, C::Kept, C::Kept, C::Dropped, C::Selected, C::Swapped}},
      {"spoiled, an unlinked tile refused alike",
       {true, false, true},
       {1, 1, 3, 1, 2},
       {C::Selected, C::Kept, C::Dropped, C::Selected, C::Swapped}},
  };
  for (const auto& c : cases) {
    SwapBoard b({1, 2, 3}, {2, 1, 3}, {{2}, {1, 3}, {2}}, c.o);
    std::vector<C> got;
    for (int k : c.clicks) got.push_back(b.click(k));
    EXPECT_EQ(got, c.got) << c.name;
    EXPECT_TRUE(b.solved()) << c.name;
    EXPECT_EQ(b.moves(), 1) << c.name;
    EXPECT_EQ(b.selected(), 0) << c.name;
  }
  // A spoiled pick glows as picked but offers no partner, and a reset or new frames end it.
  SwapBoard b({1, 2, 3}, {2, 1, 3}, {{2}, {1, 3}, {2}}, {false, false, true});
  b.click(1);
  b.click(1);
  EXPECT_TRUE(b.glowing(1));
  EXPECT_EQ(b.wouldSwapWith(2), 0);
  b.reset();
  b.click(1);
  EXPECT_EQ(b.click(2), C::Swapped) << "the reset ended the spoiled pick";
  b.click(2);
  b.click(2);
  b.setFrames({1, 2, 3});
  b.click(2);
  EXPECT_EQ(b.click(1), C::Swapped) << "new frames ended the spoiled pick";
}

TEST(BoardGoals, IgnoredPlacesSeveralGoalsAndRules) {
  SwapBoard b({1, 2, 3}, {2, 0, 0});
  EXPECT_FALSE(b.solved());
  b.click(1);
  b.click(2);
  EXPECT_TRUE(b.solved()) << "only place 1 matters";
  EXPECT_FALSE(b.singleGoal());

  SwapBoard two({1, 2, 3}, {3, 2, 1});
  two.acceptAlso({1, 3, 2});
  two.click(2);
  two.click(3);
  EXPECT_TRUE(two.solved()) << "the second accepted goal";

  SwapBoard rule({1, 2, 3}, {1, 2, 3});
  rule.goalRule([](const Frames& f) { return f[0] > f[2]; });
  EXPECT_FALSE(rule.solved()) << "the rule replaces the table";
  rule.click(1);
  rule.click(3);
  EXPECT_TRUE(rule.solved());
}

TEST(BoardPlaces, PlaceOfAFrameFollowsTheMoves) {
  SwapBoard b({4, 2, 4}, {0, 0, 0});
  EXPECT_EQ(b.placeOf(4), 1) << "the first of two places";
  EXPECT_EQ(b.placeOf(7), 0) << "a frame no place shows";
  b.click(1);
  b.click(2);
  EXPECT_EQ(b.placeOf(2), 1);
  EXPECT_EQ(b.placeOf(4), 2);
}

// A 2 by 3 grid: cells 1 2 3 above 4 5 6; directions 0 up, 1 right, 2 down, 3 left.
const std::vector<std::vector<int>> GRID = {{0, 2, 4, 0}, {0, 3, 5, 1}, {0, 0, 6, 2},
                                            {1, 5, 0, 0}, {2, 6, 0, 4}, {3, 0, 0, 5}};

TEST(DirectionBoardModes, EveryTokenMovesInItsPassOrder) {
  struct Case {
    const char* name;
    Frames start;
    std::vector<std::vector<int>> passes;
    bool freeze;
    Frames goal;
    Frames after;  // after one press to the right
  };
  const Case cases[] = {
      // Token 1 behind token 2: token 1 goes first and is blocked; the second pass lets it follow.
      {"a blocked token follows in the second pass",
       {1, 2, 9, 9, 9, 9},
       {{1, 2}, {1, 2}},
       false,
       {},
       {9, 1, 2, 9, 9, 9}},
      {"a single pass leaves it behind", {1, 2, 9, 9, 9, 9}, {{1, 2}}, false, {}, {1, 9, 2, 9, 9, 9}},
      {"the front token first: both move at once",
       {1, 2, 9, 9, 9, 9},
       {{2, 1}},
       false,
       {},
       {9, 1, 2, 9, 9, 9}},
      {"both rows move", {1, 9, 9, 2, 9, 9}, {{1, 2}}, false, {}, {9, 1, 9, 9, 2, 9}},
      {"a token on its goal stays",
       {1, 9, 9, 2, 9, 9},
       {{1, 2}},
       true,
       {1, 9, 9, 9, 9, 2},
       {1, 9, 9, 9, 2, 9}},
  };
  for (const auto& c : cases) {
    DirectionBoard::Options o;
    o.passes = c.passes;
    o.freezeOnGoal = c.freeze;
    DirectionBoard b(c.start, c.goal.empty() ? Frames(6, 0) : c.goal, GRID, 9, o);
    b.press(1);
    EXPECT_EQ(b.frames(), c.after) << c.name;
  }
  DirectionBoard::Options counted;
  counted.passes = {{1}};
  counted.countEveryPress = true;
  DirectionBoard edge({9, 9, 1, 9, 9, 9}, Frames(6, 0), GRID, 9, counted);
  EXPECT_FALSE(edge.press(1));
  EXPECT_EQ(edge.moves(), 1) << "the press counts though nothing moved";
}

TEST(DirectionBoardModes, KeptSelectionAndLevelRules) {
  DirectionBoard::Options keep;
  keep.keepSelection = true;
  DirectionBoard b({1, 9, 9, 9, 9, 9}, {9, 9, 1, 9, 9, 9}, GRID, 9, keep);
  b.pick(1);
  EXPECT_FALSE(b.pick(5));
  EXPECT_EQ(b.picked(), 1) << "a press on an empty cell keeps the selection";
  b.press(1);
  b.reset();
  EXPECT_EQ(b.picked(), 2) << "a reset keeps the cell number";
  EXPECT_FALSE(b.press(1)) << "the start layout has no piece on cell 2";
  EXPECT_EQ(b.picked(), 3) << "the selection steps on into the free cell all the same";

  // The picked piece's glow: put out by a move unless it lasts while the piece stays picked; an
  // empty cell never glows.
  for (bool lasting : {false, true}) {
    DirectionBoard::Options glow;
    glow.keepSelection = true;
    glow.glowPicked = lasting;
    DirectionBoard g({1, 9, 9, 9, 9, 9}, {9, 9, 1, 9, 9, 9}, GRID, 9, glow);
    g.pick(1);
    EXPECT_TRUE(g.glowing(1));
    g.press(1);
    EXPECT_EQ(g.glowing(2), lasting) << "the moved piece, still picked";
    EXPECT_FALSE(g.glowing(1)) << "the cell it left";
    g.reset();
    EXPECT_FALSE(g.glowing(2)) << "a reset leaves the picked cell empty";
  }

  DirectionBoard::Options rule;
  rule.target = [](const DirectionBoard& board, int cell, int d) {
    // Jumps two cells where the step table allows.
    int one = board.stepFrom(cell, d);
    int two = one ? board.stepFrom(one, d) : 0;
    return two && board.empty(two) ? two : 0;
  };
  DirectionBoard jump({1, 9, 9, 9, 9, 9}, {9, 9, 1, 9, 9, 9}, GRID, 9, rule);
  jump.pick(1);
  EXPECT_TRUE(jump.press(1));
  EXPECT_TRUE(jump.solved());

  DirectionBoard::Options whole;
  whole.step = [](const DirectionBoard&, int d) {
    return d == 2 ? std::vector<DirectionBoard::Glide>{{1, 4}, {2, 5}} : std::vector<DirectionBoard::Glide>{};
  };
  DirectionBoard drop({1, 2, 9, 9, 9, 9}, {9, 9, 9, 1, 2, 9}, GRID, 9, whole);
  EXPECT_TRUE(drop.press(2));
  EXPECT_TRUE(drop.solved());
  EXPECT_EQ(drop.moves(), 1);
}

TEST(DirectionBoardModes, PiecesOfTheExitsFramesLeaveOnTheExitCell) {
  // A line of three cells (direction 0 onwards), its end the exit for piece 2 only.
  const std::vector<std::vector<int>> line = {{2}, {3}, {0}};
  DirectionBoard::Options o;
  o.exitCell = 3;
  o.exitFrames = {2};
  DirectionBoard b({2, 1, 9}, {0, 0, 1}, line, 9, o);
  b.pick(2);
  EXPECT_TRUE(b.press(0));
  EXPECT_EQ(b.frame(3), 1) << "a piece of another frame stays on the exit";
  EXPECT_TRUE(b.solved());
  DirectionBoard leave({9, 2, 1}, {0, 0, 0}, {{2}, {3}, {0}}, 9, o);
  leave.setFrames({9, 2, 9});
  leave.pick(2);
  EXPECT_TRUE(leave.press(0));
  EXPECT_EQ(leave.frames(), (engine::puzzles::Frames{9, 9, 9})) << "piece 2 has left through the exit";
  EXPECT_EQ(leave.moves(), 1);
}

TEST(DirectionBoardModes, ARefusedPressRestartsWhereTheLevelSaysSo) {
  // A line of three cells; a press is refused onto a piece or off the line's ends.
  const std::vector<std::vector<int>> line = {{2, 0}, {3, 1}, {0, 2}};
  DirectionBoard::Options o;
  o.restartsOn = [](const DirectionBoard&, int cell, int d) { return !(cell == 3 && d == 0); };
  DirectionBoard b({1, 9, 2}, {9, 1, 2}, line, 9, o);
  b.pick(1);
  EXPECT_TRUE(b.press(0));
  EXPECT_FALSE(b.press(0)) << "onto the other piece: refused";
  EXPECT_EQ(b.frames(), (engine::puzzles::Frames{1, 9, 2})) << "and the track starts afresh";
  EXPECT_EQ(b.picked(), 2) << "the selection stays";
  b.pick(3);
  EXPECT_FALSE(b.press(0));
  EXPECT_EQ(b.frames(), (engine::puzzles::Frames{1, 9, 2})) << "where the level says no, nothing happens";
}

TEST(Walker, StepsAlongLinksFromAnEntry) {
  // Stones 1..4: the walk enters on 1 and goes 1 -> 2 -> 4, or 1 -> 3 -> 4.
  const Links stones = {{2, 3}, {4}, {4}, {}};
  struct Case {
    const char* name;
    bool missReturns;
    std::vector<int> taps;
    int at;
    int moves;
  };
  const Case cases[] = {
      {"only an entry starts the walk", false, {2, 1}, 1, 1},
      {"linked steps", false, {1, 3, 4}, 4, 3},
      {"a miss is ignored", false, {1, 4}, 1, 1},
      {"a miss sends the walker back", true, {1, 4}, 0, 1},
      {"no way back along a one-way link", true, {1, 2, 1}, 0, 2},
  };
  for (const auto& c : cases) {
    Walker::Options o;
    o.missReturns = c.missReturns;
    Walker w(4, stones, {1}, 4, o);
    for (int t : c.taps) w.tap(t);
    EXPECT_EQ(w.at(), c.at) << c.name;
    EXPECT_EQ(w.moves(), c.moves) << c.name;
    EXPECT_EQ(w.solved(), c.at == 4) << c.name;
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(w.frame(p), p == c.at ? 2 : 1) << c.name;
  }
}

TEST(RotationGroups, TurnsAndExchangesShareOneArrangement) {
  RotationGroups b({2, 3, 1, 4}, {1, 2, 3, 4}, {{1, 2, 3}});
  EXPECT_EQ(b.click(1), SwapBoard::Click::Dropped) << "no exchanges unless allowed";
  b.allowExchanges({{2}, {1, 3}, {2, 4}, {3}});
  b.click(3);
  b.rotate(1);
  EXPECT_EQ(b.selected(), 0) << "a turn drops a half-made exchange";
  EXPECT_EQ(b.frames(), (Frames{1, 2, 3, 4}));
  b.click(3);
  EXPECT_EQ(b.click(4), SwapBoard::Click::Swapped);
  EXPECT_EQ(b.frames(), (Frames{1, 2, 4, 3}));
  b.rotate(1);
  EXPECT_EQ(b.frames(), (Frames{4, 1, 2, 3})) << "the turn sees the exchanged pictures";
  EXPECT_EQ(b.moves(), 3);
  b.reset();
  EXPECT_EQ(b.frames(), (Frames{2, 3, 1, 4}));
}

// A ring that keeps its first pick while it turns: the picked place stays picked over turns and
// resets, and the exchange takes the pictures both places show at the second pick, so the board
// always holds the same pictures. Only a drop or new frames end the pick.
TEST(RotationGroups, AKeptPickSurvivesTurnsAndResetsAndSwapsWhatIsShownThen) {
  struct Case {
    const char* what;
    std::function<void(RotationGroups&)> between;  // what happens after the pick of place 1
    Frames after;                                  // the frames once place 3 is picked second
    int picked;                                    // the pick before the second press
  };
  const std::vector<Case> cases = {
      {"nothing", [](RotationGroups&) {}, {3, 2, 1, 4}, 1},
      {"a turn", [](RotationGroups& b) { b.rotate(1); }, {2, 1, 4, 3}, 1},
      {"two turns",
       [](RotationGroups& b) {
         b.rotate(1);
         b.rotate(1);
       },
       {1, 4, 3, 2},
       1},
      {"a turn back", [](RotationGroups& b) { b.rotate(1, true); }, {4, 3, 2, 1}, 1},
      {"a reset after a turn",
       [](RotationGroups& b) {
         b.rotate(1);
         b.reset();
       },
       {3, 2, 1, 4},
       1},
      {"a refused turn", [](RotationGroups& b) { b.rotate(2); }, {3, 2, 1, 4}, 1},
  };
  for (const auto& c : cases) {
    RotationGroups b({1, 2, 3, 4}, {4, 3, 2, 1}, {{1, 2, 3, 4}});
    b.allowExchanges();
    b.keepPickOnTurn();
    ASSERT_EQ(b.click(1), SwapBoard::Click::Selected) << c.what;
    c.between(b);
    EXPECT_EQ(b.selected(), c.picked) << c.what;
    EXPECT_TRUE(b.glowing(1)) << c.what;
    EXPECT_EQ(b.click(3), SwapBoard::Click::Swapped) << c.what;
    EXPECT_EQ(b.frames(), c.after) << c.what;
    Frames sorted = b.frames();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (Frames{1, 2, 3, 4})) << c.what << ": a picture lost or doubled";
    EXPECT_EQ(b.selected(), 0) << c.what;
  }
  // What still ends a pick: a drop, frames put on the board, and a second press on the same place.
  RotationGroups b({1, 2, 3, 4}, {4, 3, 2, 1}, {{1, 2, 3, 4}});
  b.allowExchanges();
  b.keepPickOnTurn();
  b.click(2);
  b.dropPick();
  EXPECT_EQ(b.selected(), 0);
  EXPECT_EQ(b.click(3), SwapBoard::Click::Selected) << "after a drop the next press picks afresh";
  b.setFrames({4, 3, 2, 1});
  EXPECT_EQ(b.selected(), 0);
  b.click(2);
  b.rotate(1);
  EXPECT_EQ(b.click(2), SwapBoard::Click::Dropped);
  EXPECT_EQ(b.frames(), (Frames{1, 4, 3, 2}));
}

}  // namespace
