// Level 22's own tables: the views its description answers, the boards of its skippable puzzles in
// the counts its close-ups state, the chain trap's sides and windows, and the locks' wheels.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/puzzles/block_slide.h"
#include "engine/puzzles/cycling_buttons.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/token_board.h"
#include "levels/level22/level22_data.h"
#include "solve_board/solver.h"

namespace {

namespace l22 = levels::level22;
namespace pz = engine::puzzles;

TEST(Level22Data, TheDescriptionAnswersEverySceneCloseUpPuzzleAndItemView) {
  const auto spec = l22::levelSpec();
  const auto names = spec.labelNames();
  const std::set<std::string> labels(names.begin(), names.end());
  // 11 scenes, 80 close-ups, five skippable puzzles and ten item views; no zoom81 to zoom90.
  EXPECT_EQ(labels.size(), 106u);
  for (int z = 81; z <= 90; ++z) EXPECT_FALSE(labels.count("zoom" + std::to_string(z)));
  for (const char* l : {"main1", "main11", "zoom80", "zoom91", "zoom95", "iner1", "iner10"})
    EXPECT_TRUE(labels.count(l)) << l;
  EXPECT_EQ(l22::sceneOf("zoom44"), "main4");
  EXPECT_EQ(l22::sceneOf("zoom94"), "main7");
  EXPECT_EQ(l22::sceneOf("zoom95"), "main9");
  EXPECT_EQ(l22::strInventoryObject()[9], "Symbol ") << "stored with its blank";
  EXPECT_EQ(l22::strInventoryObject()[43], "Lader");
}

TEST(Level22Data, EveryLockWheelFitsItsAnswerAndLock80NeedsNoClue) {
  for (const auto& l : l22::lockRows()) {
    EXPECT_EQ(l.lock.num, int(l.lock.ansarr.size())) << l.n;
    for (int a : l.lock.ansarr) EXPECT_GE(a, 1) << l.n;
  }
  const auto it = std::find_if(l22::lockRows().begin(), l22::lockRows().end(), [](const auto& l) { return l.n == 80; });
  ASSERT_NE(it, l22::lockRows().end());
  EXPECT_TRUE(it->lock.cluestr.empty());
  EXPECT_EQ(it->lock.vstr, "puzzlesolved120");
}

TEST(Level22Boards, DialsAndTokenBoardsTakeTheMovesTheirCloseUpsState) {
  // zoom91: (F1 - 1) + (F2 - 2) + (F3 - 1) clicks for the package's dials.
  const auto f = l22::dialFrames91();
  pz::CyclingButtons dials(l22::dialStarts91(), {1, 1, 1}, f);
  const auto d = pz::solve(dials);
  ASSERT_TRUE(d.found);
  EXPECT_EQ(d.moves(), (f[0] - 1) + (f[1] - 2) + (f[2] - 1));

  // zoom92: end B in six moves, A in ten; either ends the board.
  const auto l = l22::tokenBoard92();
  pz::TokenBoard both(l.start, l.goal, l.links, l.emptyFrame, {.keepAfterMove = false});
  both.acceptAlso(l22::endB92());
  const auto s = pz::solve(both);
  ASSERT_TRUE(s.found);
  EXPECT_EQ(s.moves(), 6);
  EXPECT_EQ(s.path.back(), l22::endB92());
  pz::TokenBoard onlyA(l.start, l.goal, l.links, l.emptyFrame, {.keepAfterMove = false});
  EXPECT_EQ(pz::solve(onlyA).moves(), 10);
}

TEST(Level22Boards, TheBlocksLeaveWithinTheMoveChallengesPresses) {
  const pz::BlockSlide b(l22::blockLayout95());
  const auto s = pz::solve(b);
  ASSERT_TRUE(s.found);
  EXPECT_EQ(s.moves(), 6);
  EXPECT_LE(s.moves(), l22::MOVES_95);
}

TEST(Level22Boards, ARingTurnsItsBlockOnePlaceAndFourTurnsGiveItBack) {
  const auto r = l22::ringBoard93();
  ASSERT_EQ(r.groups.size(), 9u);
  pz::RotationGroups b(r.start, r.goal, r.groups);
  ASSERT_TRUE(b.rotate(1));
  // q1 -> q2 -> q6 -> q5 -> q1.
  EXPECT_EQ(b.frame(2), r.start[0]);
  EXPECT_EQ(b.frame(6), r.start[1]);
  EXPECT_EQ(b.frame(5), r.start[5]);
  EXPECT_EQ(b.frame(1), r.start[4]);
  for (int k = 0; k < 3; ++k) b.rotate(1);
  EXPECT_EQ(b.frames(), r.start);
}

TEST(Level22Trap, TheRightSidesAndTheHazardWindows) {
  const int sides[] = {2, 1, 2, 1, 2, 0};
  for (int k = 1; k <= l22::TRAP_STEPS; ++k) EXPECT_EQ(l22::rightSide(k), sides[k - 1]) << k;
  const auto& tests = l22::hazardTests();
  ASSERT_EQ(tests.size(), 6u);
  struct Case {
    size_t test;
    int hazard, runner;
    bool due;
  };
  const Case cases[] = {
      {0, 50, 1, true},   {0, 49, 19, false}, {0, 200, 1, true},  {0, 1, 40, true},    // chain b1, run q1
      {1, 75, 1, true},   {1, 69, 24, false}, {2, 15, 1, true},   {2, 16, 164, false},  // ring c1, chain b2
      {3, 5, 34, true},   {3, 11, 34, false}, {4, 155, 1, true},  {4, 161, 24, false}, // ring c2, b3 for q5
      {5, 151, 1, true},  {5, 152, 1, false}, {5, 3, 30, true},                         // b3 for q6, by q5's frames
  };
  for (const auto& c : cases)
    EXPECT_EQ(l22::hazardDue(tests[c.test], c.hazard, c.runner), c.due)
        << "test " << c.test << " at " << c.hazard << "/" << c.runner;
  // Step 5 tests q5 and the waiting q6 against b3, both by q5's frames; step 6 tests nothing.
  EXPECT_EQ(tests[5].step, 5);
  EXPECT_EQ(tests[5].runnerClip, tests[4].runnerClip);
  for (const auto& t : tests) EXPECT_LT(t.step, l22::TRAP_STEPS);
}

}  // namespace
