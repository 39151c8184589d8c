// The kit's clue clips: one press opens them under their solved flag, and the row is the whole entry;
// a clue of several sightings waits on each of them for all.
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

TEST(KitClues, AClueOfSeveralSightingsIsSetOnEachOnceAllAreSeen) {
  std::vector<engine::ViewRow> rows = {{.label = "zoom17"}, {.label = "zoom18"}, {.label = "zoom34"}};
  rows[1].sets.push_back({"visit18", ""});
  levels::seenTogether(rows, {17, 34}, "puzzlesolved7");
  for (size_t r : {0u, 2u}) {
    ASSERT_EQ(rows[r].sets.size(), 1u) << rows[r].label;
    EXPECT_EQ(rows[r].sets[0].flag, "puzzlesolved7");
    EXPECT_EQ(rows[r].sets[0].when, "puzzlesolved17&puzzlesolved34");
  }
  EXPECT_EQ(rows[1].sets.size(), 1u) << "a view outside the group is left as it was";
  EXPECT_THROW(levels::seenTogether(rows, {19}, "x"), std::out_of_range) << "a member without a row";
}

}  // namespace
