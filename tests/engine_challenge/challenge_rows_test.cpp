// The table of every level's challenge row.
#include <gtest/gtest.h>

#include <set>

#include "engine/challenge/challenge_row.h"

namespace challengetest {
namespace {

TEST(ChallengeRows, EveryLevelWithChallengesHasOneConsistentRow) {
  const auto& rows = engine::challengeRows();
  std::set<int> levels;
  for (const auto& r : rows) {
    SCOPED_TRACE("level " + std::to_string(r.level));
    EXPECT_TRUE(levels.insert(r.level).second);
    EXPECT_NE(r.timedView, r.moveView);
    EXPECT_FALSE(r.timedGate.empty());
    EXPECT_FALSE(r.moveGate.empty());
    EXPECT_GT(r.seconds, 0);
    EXPECT_GT(r.moves, 0);
    EXPECT_TRUE(r.offerDelayMs == 0 || r.offerDelayMs == 2000);
    // A spoiled move challenge (100 moves) must never fit the limit.
    EXPECT_LT(r.moves, 100);
  }
  EXPECT_EQ(levels.size(), 24u);
  EXPECT_FALSE(engine::challengeRow(2).has_value());
  EXPECT_EQ(engine::challengeRow(16)->timedGate, "main13");
}

// The options where a level's close-ups differ from the common form, as the levels' own
// descriptions state them.
TEST(ChallengeRows, LevelOptionsFollowTheLevels) {
  struct Case {
    int level;
    bool hideCounterOnYes, languageBeforeGate, paysAfterLoss;
  };
  const Case cases[] = {
      {1, false, false, false},  {9, true, true, false},   {10, true, true, false},
      {11, true, false, false},  {12, true, true, true},   {13, false, false, true},
      {14, false, false, false}, {15, false, true, false}, {21, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    auto row = engine::challengeRow(c.level);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->hideCounterOnYes, c.hideCounterOnYes);
    EXPECT_EQ(row->languageBeforeGate, c.languageBeforeGate);
    EXPECT_EQ(row->paysAfterLoss, c.paysAfterLoss);
  }
}

}  // namespace
}  // namespace challengetest
