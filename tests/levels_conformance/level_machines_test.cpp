// The kit's lock and panel rows: the level's numbered names filled in, no hint button for 0.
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

TEST(LevelMachines, CluedRowsWaitForTheirClueAndNameTheirWheels) {
  const auto lock = levels::cluedLockAt("n", 6, {4, 2, 5}, "inervar1", 2, {6}, {1, 2});
  EXPECT_EQ(lock.lock.vstr, "puzzlesolved6");
  EXPECT_EQ(lock.lock.Curname, "n");
  EXPECT_EQ(lock.lock.cluestr, "inervar1");
  EXPECT_EQ(lock.hint, "mcHint_02");
  EXPECT_EQ(lock.hintWhen, "inervar1&!puzzlesolved6");
  EXPECT_EQ(lock.useUp, (std::vector<int>{1, 2}));

  const auto taps = levels::cluedTapsAt("n", 11, 3, "n3n1", "puzzlesolved10", 10, 5, {8}, {15});
  EXPECT_EQ(taps.seq.buttons, (std::vector<std::string>{"n1", "n2", "n3"}));
  EXPECT_EQ(taps.seq.solved, "puzzlesolved11");
  EXPECT_EQ(taps.seq.clue, "puzzlesolved10");
  EXPECT_EQ(taps.hint, "mcHint_05");
  EXPECT_EQ(taps.hintWhen, "puzzlesolved10&!puzzlesolved11");
  EXPECT_EQ(taps.rewards, (std::vector<int>{8}));
  EXPECT_EQ(taps.useUp, (std::vector<int>{15}));
}

}  // namespace
