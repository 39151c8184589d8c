// Level 11's tables against each other and against the saved keys: a flag typed differently in two
// tables, a caption respelled, a drop counted twice or a step out of order fails here.
#include "levels/level11/level11_data.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "levels/level11/agamecontainer11.h"
#include "platform/package/package_reader.h"
#include "solve_board/board_catalog.h"
#include "support/level_tables.h"
#include "support/nav_lint.h"

using namespace levels::level11;

namespace {

// The record's keys as counted, each once, and the trap's failures kept as text; that every flag
// the tables name is one of them is the level conformance test's (tests/levels_conformance/).
TEST(Level11Data, TheRecordsKeysAreListedOnceEach) {
  auto keys = booleanKeys();
  std::set<std::string> saved(keys.begin(), keys.end());
  EXPECT_EQ(saved.size(), keys.size()) << "a key is listed twice";
  // 35 solved flags, 41 pick-ups, 34 item and clue flags, 13 sockets, 5 gates, 5 challenge flags.
  EXPECT_EQ(saved.size(), size_t(35 + 41 + 34 + 13 + 5 + 5));
  EXPECT_TRUE(saved.count(GATE_FLAG));
  // The trap's failures are text, never a flag.
  EXPECT_FALSE(saved.count(TRAP_FAILURES_KEY));
}

TEST(Level11Data, CaptionsAsStored) {
  const auto& c = strInventoryObject();
  ASSERT_EQ(c.size(), size_t(ITEM_COUNT + 1));
  EXPECT_EQ(c[0], "");
  const std::pair<int, const char*> expected[] = {
      {1, "Stick"},        {6, "Symobl"},     {11, "Palm Script"}, {14, "Fire stick"}, {21, "Whood piece"},
      {26, "Whood piece"}, {27, "Binocular"}, {36, "Key"},         {37, "Cluepaper"},  {41, "Symbol"},
  };
  for (auto [item, caption] : expected) EXPECT_EQ(c[size_t(item)], caption) << "item " << item;
  // Every socket target shows one caption for all of its items.
  for (const auto& t : socketTargets()) {
    std::set<std::string> shown;
    for (const auto& s : t.sockets)
      for (int item : s.items) shown.insert(c[size_t(item)]);
    EXPECT_EQ(shown.size(), 1u) << t.view;
  }
}

TEST(Level11Data, ExaminedItemsOpenTheirViews) {
  std::map<int, std::string> views;
  for (const auto& e : examineItems()) views[e.item] = e.view;
  const std::map<int, std::string> expected = {{3, "iner1"},  {6, "iner2"},  {11, "iner3"},
                                               {28, "iner4"}, {29, "iner4"}, {30, "iner4"},
                                               {31, "iner4"}, {32, "iner5"}, {37, "iner6"}};
  EXPECT_EQ(views, expected);
  // An examined item is never also dropped.
  for (const auto& r : dropRules())
    for (int item : r.items) EXPECT_FALSE(views.count(item)) << "item " << item;
}

TEST(Level11Data, ThirtyOneDropsEachItemUsedOnce) {
  size_t sockets = 0;
  for (const auto& t : socketTargets()) sockets += t.sockets.size();
  EXPECT_EQ(dropRules().size() + sockets, 31u);
  std::set<int> items;
  for (const auto& r : dropRules())
    for (int item : r.items) EXPECT_TRUE(items.insert(item).second) << "item " << item << " used twice";
  for (const auto& t : socketTargets())
    for (const auto& s : t.sockets)
      for (int item : s.items) EXPECT_TRUE(items.insert(item).second) << "item " << item << " used twice";
  // Every item but the examined ones and the last (it ends the level) is used somewhere.
  std::set<int> examined;
  for (const auto& e : examineItems()) examined.insert(e.item);
  for (int k = 1; k < ITEM_COUNT; ++k)
    EXPECT_TRUE(items.count(k) || examined.count(k)) << "item " << k << " serves for nothing";
}

TEST(Level11Data, SteppedTargetsTakeTheirItemsInOrder) {
  // The step a drop waits at, per target, in the order the pieces must go in.
  std::map<std::string, std::vector<std::pair<int, std::string>>> steps;
  for (const auto& r : dropRules())
    if (r.target == "mn6" || r.target == "puz20" || r.target == "puz26")
      steps[r.target].push_back({r.items.front(), r.waitAt.label});
  using Steps = std::vector<std::pair<int, std::string>>;
  EXPECT_EQ(steps["mn6"], (Steps{{23, "a1"}, {24, "a2"}, {21, "a3"}, {22, "a4"}, {26, "a5"}}));
  EXPECT_EQ(steps["puz20"], (Steps{{15, "a1"}, {13, "a2"}}));
  EXPECT_EQ(steps["puz26"], (Steps{{17, "a1"}, {19, "a2"}}));
  // The binocular alone is lent: it keeps its slot and fires again while the lock is shut.
  int lent = 0;
  for (const auto& r : dropRules())
    if (r.lend) {
      ++lent;
      EXPECT_EQ(r.items, std::vector<int>{27});
      EXPECT_FALSE(r.testFlag);
      EXPECT_TRUE(r.waitAt.empty());
    }
  EXPECT_EQ(lent, 1);
}

TEST(Level11Data, LocksOpenOnSavedFlagsAndTakeAwayTheirClues) {
  auto keys = booleanKeys();
  std::set<std::string> saved(keys.begin(), keys.end());
  std::map<int, int> examinedBy;  // item -> lock that takes it away
  std::set<int> rewards;
  ASSERT_EQ(lockRows().size(), 13u);
  for (const auto& r : lockRows()) {
    EXPECT_EQ(r.lock.num, int(r.lock.ansarr.size())) << r.n;
    EXPECT_TRUE(saved.count(r.lock.vstr)) << r.lock.vstr;
    EXPECT_TRUE(saved.count(r.lock.cluestr)) << r.lock.cluestr;
    // A wheel never rests on its last frame, so no answer may ask for it (the art's wheels have
    // more frames than the largest answer).
    for (int v : r.lock.ansarr) EXPECT_GE(v, 1) << r.n;
    for (int item : r.useUp) examinedBy[item] = r.n;
    for (int item : r.rewards)
      EXPECT_TRUE(rewards.insert(item).second) << "item " << item << " handed out twice";
  }
  // Every examined clue item but item 3 (its panel on zoom4 takes it) leaves through its lock.
  for (const auto& e : examineItems()) {
    if (e.item == 3) continue;
    EXPECT_TRUE(examinedBy.count(e.item)) << "item " << e.item << " never leaves the strip";
  }
}

TEST(Level11Data, NinetyFiveLabels) {
  const auto spec = levelSpec();
  std::set<std::string> labels;
  for (const auto& l : spec.labelNames()) EXPECT_TRUE(labels.insert(l).second) << l;
  // With "add", "start", "inst", "game" and "cong", which the engine answers itself.
  EXPECT_EQ(labels.size() + 5, 95u);
  for (const auto& l : spec.labels) {
    if (l.label == "promopg") {
      EXPECT_EQ(l.kind, engine::ViewKind::Story);
    }
  }
}

}  // namespace

namespace {

// The step rule of the island: one orthogonal step to a neighbouring cell, the differences signed.
TEST(Level11Island, StepsGoOneCellUpDownLeftOrRight) {
  struct Case {
    int from, to, direction;
  };
  const Case cases[] = {
      {ISLAND_START, 1, ISLAND_TOP},  // away from the start cell, towards a higher row
      {1, ISLAND_START, ISLAND_DOWN},
      {2, 3, ISLAND_LEFT},
      {3, 2, ISLAND_RIGHT},
      {2, 7, ISLAND_TOP},
      {7, 2, ISLAND_DOWN},
      {11, 4, ISLAND_DOWN},
      {7, 12, ISLAND_TOP},
      {ISLAND_START, 12, 0},
      {2, 2, 0},
      {1, 3, 0},
      {2, 10, 0},
      {4, 5, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(islandStep(c.from, c.to), c.direction) << c.from << " to " << c.to;
  // Every route is a walk of possible steps from the start cell to the goal tile.
  for (const auto& route : islandRoutes()) {
    int at = ISLAND_START, steps = 0;
    for (size_t i = 1; i < route.size();) {
      size_t j = route.find('q', i);
      const int tile = std::stoi(route.substr(i, j == std::string::npos ? std::string::npos : j - i));
      EXPECT_NE(islandStep(at, tile), 0) << route << " at step " << steps + 1;
      at = tile;
      ++steps;
      i = j == std::string::npos ? route.size() : j + 1;
    }
    EXPECT_EQ(steps, 14) << route;
    EXPECT_EQ(at, 12) << route;
  }
}

TEST(Level11Boards, TheChallengeAndRingBoardsNeedTheirFewestMoves) {
  const std::pair<const char*, int> boards[] = {{"level11.puz65", MOVES_65}, {"level11.puz67", MOVES_67}};
  for (const auto& [name, fewest] : boards) {
    const auto* b = levels::catalogBoard(name);
    ASSERT_NE(b, nullptr) << name;
    auto s = b->solve({});
    ASSERT_TRUE(s.found) << name;
    EXPECT_TRUE(s.shortest) << name;
    EXPECT_EQ(s.moves(), fewest) << name;
  }
}

}  // namespace

namespace {

TEST(Level11Data, TheWaysBetweenViewsAreTheLevelsOwn) {
  auto r = platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level11/Cryptwork11.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  const auto rows = viewRows();
  levels::level11::Agamecontainer11 controller;
  auto level = testsupport::navLevelOf(*r.package, controller);
  level.backOf = [](const std::string& view) { return sceneOf(view); };
  // The entrance and the passages lead on at every visit once open; the gates to their puzzles and
  // back; the island and the ending.
  level.code = {{"main1", "main2"},   {"zoom11", "main4"},        {"zoom29", "main6"},
                {"zoom51", "main8"},  {"zoom57", "main9"},        {"main6", "main7", true},
                {"main8", "main9"},   {"zoom10", "zoom65"},       {"zoom27", "zoom66"},
                {"zoom35", "zoom67"}, {"zoom48", "zoom68"},       {"zoom65", "zoom10"},
                {"zoom66", "zoom27"}, {"zoom67", "zoom35"},       {"zoom68", "zoom48"},
                {"zoom69", "zoom58"}, {"zoom58", "main10", true}, {"main10", "cong", true}};
  // main2 to main7 lead to each other once open; the island and the last hall back to main7; the
  // open passage of main6; the last chest's two buttons on main9.
  std::vector<testsupport::NavEdge> edges = {{"main8", "main7"},
                                             {"main9", "main7"},
                                             {"main6", "main7", "m6", 10},
                                             {"main9", "zoom58", "puz58", 0},
                                             {"main9", "zoom69", "puz58", 0, "*"}};
  for (int a = 2; a <= 7; ++a)
    for (int b = 2; b <= 7; ++b)
      if (a != b) edges.push_back({"main" + std::to_string(a), "main" + std::to_string(b), "", 0, "*"});
  // An item drawn on a neighbour at a close-up's edge leads into the close-up it is taken in.
  for (auto [z, item] : lyingBeside())
    for (auto [in, it] : lyingIn())
      if (it == item) edges.push_back({"zoom" + std::to_string(z), "zoom" + std::to_string(in), "", 0, "*"});
  testsupport::addCloseUpEdges(edges, rows);
  std::string issues;
  for (const auto& i : testsupport::lintNavigation(level, edges)) issues += i + "\n";
  EXPECT_EQ(issues, "");
}

}  // namespace
