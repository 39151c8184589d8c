// The table of every level's challenge row.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>

#include "engine/challenge/challenge_row.h"
#include "platform/package/package_reader.h"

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

// The offer on each challenge close-up of the shipped levels carries the caption its row names,
// and that caption reads as the close-up's challenge (the engine hides any other caption).
TEST(ChallengeRows, EachOfferShowsTheCaptionOfItsChallenge) {
  const std::string TIMED = "Beat the clock to win coins!", MOVES = "Solve it in as few moves as you can to win coins!";
  std::set<int> checked;
  for (const auto& r : engine::challengeRows()) {
    char file[80];
    std::snprintf(file, sizeof file, "%s/packages/level%02d/Cryptwork%d.pkg", VELLORAN_SOURCE_DIR, r.level,
                  r.level);
    if (!std::filesystem::exists(file)) continue;
    auto loaded = platform::loadPackageFile(file);
    ASSERT_TRUE(loaded.ok()) << file;
    const auto& pkg = *loaded.package;
    // The offer placed on frame `view` of the level's timeline; "" when that frame has none.
    bool drawn = false;
    auto offerOn = [&](const std::string& view) {
      std::string found;
      for (const auto& [name, sym] : pkg.symbols) {
        auto at = sym.labels.find(view);
        for (const auto& p : sym.placements) {
          if (p.name != "challenge_mc") continue;
          drawn = true;
          if (at != sym.labels.end() && p.firstFrame <= at->second && at->second <= p.lastFrame)
            found = p.symbol;
        }
      }
      return found;
    };
    struct Side {
      std::string view, caption, words;
    };
    const Side sides[] = {{r.timedView, r.timedCaption, TIMED}, {r.moveView, r.moveCaption, MOVES}};
    std::string offers[2] = {offerOn(sides[0].view), offerOn(sides[1].view)};
    if (!drawn) continue;  // a level whose close-ups are not drawn yet
    checked.insert(r.level);
    for (int k = 0; k < 2; ++k) {
      SCOPED_TRACE("level " + std::to_string(r.level) + " " + sides[k].view);
      ASSERT_FALSE(offers[k].empty()) << "no challenge_mc on the close-up";
      const auto* sym = pkg.symbol(offers[k]);
      ASSERT_TRUE(sym) << offers[k];
      bool has = false;
      for (const auto& p : sym->placements) has = has || p.name == sides[k].caption;
      EXPECT_TRUE(has) << offers[k] << " has no " << sides[k].caption;
      const auto* cap = pkg.caption(offers[k], sides[k].caption, "Caption");
      ASSERT_TRUE(cap);
      EXPECT_EQ(cap->texts.at("english"), sides[k].words) << offers[k] << "." << sides[k].caption;
    }
  }
  EXPECT_TRUE(checked.count(1) && checked.count(5) && checked.count(9) && checked.count(10) &&
              checked.count(12));
}

}  // namespace
}  // namespace challengetest
