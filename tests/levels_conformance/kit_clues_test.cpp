// The kit's clue clips: one press opens them under their solved flag, and the row is the whole entry.
#include "levels/kit_clues.h"

#include <gtest/gtest.h>

namespace {

TEST(KitClues, AClueClipOpensOnOnePressUnderItsSolvedFlag) {
  std::map<std::string, engine::arms::PuzzleClip> puzzles;
  puzzles["cp4"].hint = "mcHint_02";
  puzzles["cp4"].lock.emplace();
  auto& p = levels::putClueClip(puzzles, "cp4", "iner4", "puzzlesolved94", {57});
  EXPECT_EQ(&p, &puzzles.at("cp4"));
  EXPECT_EQ(p.view, "iner4");
  EXPECT_EQ(p.solved, "puzzlesolved94");
  EXPECT_EQ(p.clickOpen, "puzzlesolved94") << "the press sets the flag the clip is solved under";
  EXPECT_EQ(p.rewards, (std::vector<int>{57}));
  EXPECT_EQ(p.hint, "") << "an item view has no hint button";
  EXPECT_FALSE(p.lock) << "the row is the clip's whole entry";
  EXPECT_FALSE(p.machineCloseUpOnly) << "an item view's clip answers wherever it is shown";
}

}  // namespace
