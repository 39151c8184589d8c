// Level 25's tables: every item kind is used by one rule or read in its item view and handed out
// by one clip, every flag the description names is a key of the level's record, and the routers,
// skip panels and gates of the five skippable puzzles lead into each other.
#include "levels/level25/level25_data.h"

#include <gtest/gtest.h>

#include <map>

#include "levels/level_names.h"
#include "support/record_families.h"

namespace level25test {
namespace {

using namespace levels::level25;

TEST(Level25Data, EveryItemKindIsUsedOnceByADropOrReadInItsItemView) {
  const auto spec = levelSpec();
  std::map<int, int> dragged, examined;
  for (const auto& d : spec.drops)
    for (int item : d.items) ++dragged[item];
  for (const auto& s : spec.sockets)
    for (const auto& k : s.sockets)
      for (int item : k.items) ++dragged[item];
  for (const auto& e : spec.examine) ++examined[e.item];
  EXPECT_EQ(dragged.size(), 42u);
  EXPECT_EQ(examined.size(), 11u);
  for (int item = 1; item <= ITEM_COUNT; ++item) {
    EXPECT_EQ(dragged[item] + examined[item], 1) << "item " << item;
    EXPECT_FALSE(strInventoryObject()[size_t(item)].empty()) << "item " << item;
  }
  EXPECT_EQ(strInventoryObject()[GEM], "Gemstone");
  EXPECT_EQ(dragged[GEM], 1);
}

TEST(Level25Data, EveryItemButTheGemIsHandedOutByOneClipOrLiesInOneView) {
  const auto spec = levelSpec();
  std::map<int, std::vector<std::string>> givers;
  for (const auto& [clip, p] : spec.puzzles)
    for (int item : p.rewards) givers[item].push_back(clip);
  for (const auto& [clip, g] : spec.gates)
    for (int item : g.rewards) givers[item].push_back(clip);
  for (const auto& r : spec.views)
    for (const auto& p : r.pickUps) givers[p.item].push_back(r.label);
  EXPECT_TRUE(givers[GEM].empty());
  for (int item = 2; item <= ITEM_COUNT; ++item) {
    ASSERT_EQ(givers[item].size(), 1u) << "item " << item;
  }
  // The clue paper of zoom1 lies there as obj1 and is saved under its name.
  for (const auto& r : spec.views)
    for (const auto& p : r.pickUps)
      if (p.item == 53) {
        EXPECT_EQ(r.label, "zoom1");
        EXPECT_EQ(p.flag, "obj1_taken");
      }
}

TEST(Level25Data, EveryFlagTheDescriptionNamesIsAKeyOfTheRecord) {
  const auto record = testsupport::levelRecord(LEVEL);
  ASSERT_TRUE(record);
  auto families = record->families;
  for (auto& f : testsupport::engineKeyFamilies(SLOT_COUNT)) families.push_back(f);
  auto isKey = [&](const std::string& k) { return k.empty() || testsupport::inFamilies(families, k); };
  const auto spec = levelSpec();
  for (const auto& d : spec.drops) EXPECT_TRUE(isKey(d.flag)) << d.flag;
  for (const auto& s : spec.sockets) {
    EXPECT_TRUE(isKey(s.solvedFlag)) << s.solvedFlag;
    for (const auto& k : s.sockets) EXPECT_TRUE(isKey(k.flag)) << k.flag;
  }
  for (const auto& [clip, p] : spec.puzzles) {
    EXPECT_TRUE(isKey(p.solved) && isKey(p.clickOpen)) << clip;
    if (p.lock) {
      EXPECT_TRUE(isKey(p.lock->vstr) && isKey(p.lock->cluestr)) << clip;
    }
    if (p.taps) {
      EXPECT_TRUE(isKey(p.taps->solved) && isKey(p.taps->clue)) << clip;
    }
    for (const auto& st : p.stages) EXPECT_TRUE(isKey(st.clickKey)) << clip;
    EXPECT_TRUE(isKey(p.finish.sets)) << clip;
  }
  for (const auto& [clip, g] : spec.gates) EXPECT_TRUE(isKey(g.gate) && isKey(g.solved)) << clip;
  for (const auto& p : spec.skippables) EXPECT_TRUE(isKey(p.solved)) << p.view;
  for (const auto& r : spec.views) {
    for (const auto& p : r.pickUps) EXPECT_TRUE(isKey(p.flag)) << r.label << " " << p.path;
    for (const auto& s : r.sets) EXPECT_TRUE(isKey(s.flag)) << r.label << " " << s.flag;
  }
  // The keys the level leaves unused stay out of its record.
  for (const char* unused : {"puzzlesolved1", "puzzlesolved64", "i17_hit", "obj53_taken", "a_hit4", "new_var6", "p61"})
    EXPECT_FALSE(isKey(unused)) << unused;
}

TEST(Level25Data, EachSkippablePuzzleLeavesThroughItsRouterToItsGate) {
  const auto spec = levelSpec();
  ASSERT_EQ(spec.skippables.size(), 5u);
  for (const auto& p : spec.skippables) {
    SCOPED_TRACE(p.view);
    // Solve, skip and back all lead to the router.
    EXPECT_EQ(spec.nav.fixedBack.at(p.view), p.destination);
    const engine::ViewRow* router = nullptr;
    for (const auto& r : spec.views)
      if (r.label == p.destination) router = &r;
    ASSERT_NE(router, nullptr);
    ASSERT_EQ(router->relays.size(), 2u);
    EXPECT_EQ(router->relays[0].when, p.solved);
    EXPECT_EQ(router->relays[1].when, "");
    EXPECT_EQ(router->relays[1].to, router->back);
    // The router's gate sends the player to this very puzzle while it is unsolved.
    const std::string gate = router->relays[0].to;
    const engine::arms::GateZoom* g = nullptr;
    for (const auto& [clip, row] : spec.gates)
      if (row.view == gate) g = &row;
    ASSERT_NE(g, nullptr) << gate;
    EXPECT_EQ(g->puzzle, p.view);
    EXPECT_EQ(g->solved, p.solved);
    // The gate stands on the scene the router falls back to.
    EXPECT_EQ(sceneOf(gate), router->back);
  }
  EXPECT_EQ(spec.skippables.size(), routers().size());
}

}  // namespace
}  // namespace level25test
