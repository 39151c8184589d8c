// The kit's lock, panel and gate rows: the level's numbered names filled in, no hint button for 0.
#include "levels/level_machines.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelMachines, RowsTakeTheNumberedNamesOfTheirCloseUp) {
  const auto lock = levels::lockAt(10, {2, 3, 5, 4}, "puzzlesolvedin2", 5, {7}, {3, 4});
  EXPECT_EQ(lock.n, 10);
  EXPECT_EQ(lock.lock.vstr, "puzzlesolved10");
  EXPECT_EQ(lock.hint, "mcHint_05");
  EXPECT_EQ(lock.hintWhen, "!puzzlesolved10&puzzlesolvedin2");
  EXPECT_EQ(lock.useUp, (std::vector<int>{3, 4}));
  EXPECT_EQ(levels::lockAt(69, {6, 5}, "", 0, {43}).hint, "");

  const auto taps = levels::tapsAt(77, 8, "q1q2", "puzzlesolvedin14", 8, 48, {53}, {52});
  EXPECT_EQ(taps.seq.solved, "puzzlesolved77");
  EXPECT_EQ(taps.seq.buttons.size(), 8u);
  EXPECT_EQ(taps.seq.progressStep, 8);
  EXPECT_EQ(taps.hint, "mcHint_48");
  EXPECT_EQ(levels::tapsAt(65, 4, "q1q2q3q4", "", 15, 0, {47}).hint, "");
}

TEST(LevelMachines, GatesRestOpenOnTheirLastFrameAndSendNobodyOn) {
  const auto g = levels::gateAt(24, 61, "puzz1_mc", engine::arms::GateFlagAt::RewardStart, {16}, {9});
  EXPECT_EQ(g.view, "zoom24");
  EXPECT_EQ(g.puzzle, "zoom61");
  EXPECT_EQ(g.solved, "puzzlesolved61");
  EXPECT_EQ(g.gate, "puzz1_mc");
  EXPECT_EQ(g.opened, "");
  EXPECT_EQ(g.redirect, engine::arms::GateRedirect::Never);
  EXPECT_EQ(g.rewards, (std::vector<int>{16}));
  EXPECT_EQ(g.finish.useUp, (std::vector<int>{9}));
}

}  // namespace
