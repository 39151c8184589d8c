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
  EXPECT_EQ(taps.seq.buttons.front(), "q1");

  // A panel whose buttons the level names otherwise keeps the rest of its row.
  const auto named = levels::tapsAt(5, 3, "n3n1", "inervar4", 12, 4, {6}, {2}, "n");
  EXPECT_EQ(named.seq.buttons, (std::vector<std::string>{"n1", "n2", "n3"}));
  EXPECT_EQ(named.seq.strs, "n3n1");
  EXPECT_EQ(named.seq.clue, "inervar4");
  EXPECT_EQ(named.seq.solved, "puzzlesolved5");
  EXPECT_EQ(named.seq.progressStep, 12);
  EXPECT_EQ(named.hintWhen, "!puzzlesolved5&inervar4");
  EXPECT_EQ(named.useUp, (std::vector<int>{2}));
}

TEST(LevelMachines, ClueFirstRowsShowTheirHintUnderClueThenUnsolved) {
  EXPECT_EQ(levels::clueFirst(levels::lockAt(4, {1, 4}, "inervar1", 2, {3})).hintWhen,
            "inervar1&!puzzlesolved4");
  EXPECT_EQ(levels::clueFirst(levels::lockAt(37, {5, 1}, "", 42, {31})).hintWhen, "!puzzlesolved37");
  const auto taps = levels::clueFirst(levels::tapsAt(34, 6, "q1q2", "puzzlesolvedin6", 10, 17, {29}, {28}));
  EXPECT_EQ(taps.hintWhen, "puzzlesolvedin6&!puzzlesolved34");
  EXPECT_EQ(taps.useUp, (std::vector<int>{28}));
}

}  // namespace
