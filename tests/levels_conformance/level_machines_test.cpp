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

TEST(LevelMachines, APutClipReplacesItsEntryAndKeepsItsMachineOnTheCloseUp) {
  std::map<std::string, engine::arms::PuzzleClip> puzzles;
  puzzles["puz9"].lock.emplace();
  auto& p = levels::putClip(puzzles, "puz9", 9, "i5_hit", "mcHint_03", {4});
  EXPECT_EQ(&p, &puzzles.at("puz9"));
  EXPECT_EQ(p.view, "zoom9");
  EXPECT_EQ(p.solved, "i5_hit");
  EXPECT_EQ(p.hint, "mcHint_03");
  EXPECT_EQ(p.rewards, (std::vector<int>{4}));
  EXPECT_FALSE(p.lock) << "the row is the clip's whole entry";
  EXPECT_TRUE(p.machineCloseUpOnly);
}

}  // namespace
