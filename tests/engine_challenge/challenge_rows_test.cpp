// The table of every level's challenge row.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/challenge/challenge_row.h"
#include "engine/challenge/challenge_set.h"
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

// The numbers a text names: its runs of digits, a clock's "m:ss" kept whole.
std::set<std::string> numbersIn(const std::string& text) {
  std::set<std::string> out;
  std::string cur;
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  for (size_t i = 0; i <= text.size(); ++i) {
    const char c = i < text.size() ? text[i] : ' ';
    if (digit(c) || (c == ':' && !cur.empty() && i + 1 < text.size() && digit(text[i + 1]))) {
      cur += c;
    } else if (!cur.empty()) {
      out.insert(cur);
      cur.clear();
    }
  }
  return out;
}

TEST(ChallengeRows, NumbersInReadsCountsAndClocks) {
  EXPECT_EQ(numbersIn("25 coins to play. Time limit: 5:00. Win 50 coins!"),
            (std::set<std::string>{"25", "5:00", "50"}));
  EXPECT_EQ(numbersIn("参加は25コイン。手数制限：8。"), (std::set<std::string>{"25", "8"}));
  EXPECT_EQ(numbersIn("Beat the clock to win coins!"), std::set<std::string>{});
}

// The offer on each challenge close-up of the shipped levels carries the caption its row names,
// and that caption tells, in every language, what the challenge costs, its limit (the clock as
// m:ss, or the moves) and what it pays, with the level's own numbers. The offer stands on the room
// without dimming it: no tap is held by it, so it must not look like a question that waits.
TEST(ChallengeRows, EachOfferNamesItsFeeLimitAndPrizeAndDimsNothing) {
  std::set<int> checked;
  std::vector<std::string> wrong;
  for (const auto& r : engine::challengeRows()) {
    char file[80];
    std::snprintf(file, sizeof file, "%s/packages/level%02d/Cryptwork%d.pkg", VELLORAN_SOURCE_DIR, r.level,
                  r.level);
    if (!std::filesystem::exists(file)) continue;
    auto loaded = platform::loadPackageFile(file);
    ASSERT_TRUE(loaded.ok()) << file;
    const auto& pkg = *loaded.package;
    // The offer placed on frame `view` of the level's timeline; no symbol when that frame has none.
    bool drawn = false;
    auto offerOn = [&](const std::string& view) {
      platform::PlacementDef found;
      for (const auto& [name, sym] : pkg.symbols) {
        auto at = sym.labels.find(view);
        for (const auto& p : sym.placements) {
          if (p.name != "challenge_mc") continue;
          drawn = true;
          if (at != sym.labels.end() && p.firstFrame <= at->second && at->second <= p.lastFrame) found = p;
        }
      }
      return found;
    };
    struct Side {
      std::string view, caption, limit;
    };
    char clock[16];
    std::snprintf(clock, sizeof clock, "%d:%02d", r.seconds / 60, r.seconds % 60);
    const Side sides[] = {{r.timedView, r.timedCaption, clock},
                          {r.moveView, r.moveCaption, std::to_string(r.moves)}};
    const platform::PlacementDef placed[2] = {offerOn(sides[0].view), offerOn(sides[1].view)};
    const std::string offers[2] = {placed[0].symbol, placed[1].symbol};
    if (!drawn) continue;  // a level whose close-ups are not drawn yet
    checked.insert(r.level);
    const std::string fee = std::to_string(engine::ChallengeSet::ENTRY_COINS);
    const std::string prize = std::to_string(engine::ChallengeSet::REWARD_COINS);
    for (int k = 0; k < 2; ++k) {
      const std::string where = "level " + std::to_string(r.level) + " " + sides[k].view;
      SCOPED_TRACE(where);
      ASSERT_FALSE(offers[k].empty()) << "no challenge_mc on the close-up";
      const auto* sym = pkg.symbol(offers[k]);
      ASSERT_TRUE(sym) << offers[k];
      bool has = false;
      for (const auto& p : sym->placements) has = has || p.name == sides[k].caption;
      EXPECT_TRUE(has) << offers[k] << " has no " << sides[k].caption;
      const auto* cap = pkg.caption(offers[k], sides[k].caption, "Caption");
      ASSERT_TRUE(cap);
      EXPECT_EQ(cap->texts.size(), 17u) << offers[k] << "." << sides[k].caption;
      for (const auto& [lang, text] : cap->texts) {
        const auto nums = numbersIn(text);
        for (const auto& [what, n] : {std::pair{"fee", fee}, {"limit", sides[k].limit}, {"prize", prize}})
          if (!nums.count(n))
            wrong.push_back(where + " " + lang + ": names no " + what + " " + n + " in \"" + text + "\"");
      }
      // Nothing the offer draws reaches past the stage where it stands: a veil over the room would.
      for (const auto& p : sym->placements) {
        if (p.kind != platform::PlacementDef::Kind::Shape) continue;
        const double x = placed[k].x + p.x, y = placed[k].y + p.y;
        if (x < 0 || y < 0 || x + p.shape.w > 800 || y + p.shape.h > 480)
          wrong.push_back(where + ": " + offers[k] + " draws '" + p.name + "' past the stage, over the room");
      }
    }
  }
  EXPECT_TRUE(wrong.empty()) << [&] {
    std::string all;
    for (const auto& w : wrong) all += w + "\n";
    return all;
  }();
  EXPECT_TRUE(checked.count(1) && checked.count(5) && checked.count(9) && checked.count(10) &&
              checked.count(12));
}

}  // namespace
}  // namespace challengetest
