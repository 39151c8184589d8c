// Level 9's tables: the path trap's steps, the jump trap's buttons, the boards of the skippable
// puzzles in their known counts (the move challenge's puzzle within its limit), the flags named
// alike across tables, the captions and the ways between views in the package.
#include "levels/level09/level09_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "levels/level09/agamecontainer9.h"
#include "platform/package/package_reader.h"
#include "solve_board/board_catalog.h"
#include "support/level_tables.h"
#include "support/package_text.h"
#include "support/nav_lint.h"

namespace level09test {
namespace {

using namespace levels::level09;

TEST(Level09Data, ThePathTrapStepsByArrowStepFlagsAndSpot) {
  struct Case {
    int arrow, spot;
    bool var1, var2;
    int to;  // 0: a failure
  };
  const Case cases[] = {
      {1, 1, false, false, 2},
      {1, 2, false, false, 0},  // spot 2 on needs the flag of the first step
      {1, 2, true, false, 3},
      {1, 3, true, false, 0},
      {1, 3, true, true, 6},
      {2, 3, true, true, 4},
      {2, 5, true, true, 3},
      {4, 3, true, true, 5},
      {4, 4, true, true, 3},
      {3, 3, true, true, 2},
      {3, 6, true, true, 3},
      {3, 1, true, true, 0},
      {2, 2, true, true, 0},
      {4, 6, true, true, 0},
      // A walker placed on a checkpoint by a saved game, without the step flags, cannot step.
      {2, 5, false, false, 0},
      {4, 4, false, false, 0},
  };
  for (const Case& c : cases) {
    const PathStep* s = pathStep(c.arrow, c.spot, c.var1, c.var2);
    EXPECT_EQ(s ? s->to : 0, c.to) << "arrow " << c.arrow << " on spot " << c.spot;
  }
  // Only the first two steps set a flag.
  EXPECT_EQ(pathStep(1, 1, false, false)->sets, 1);
  EXPECT_EQ(pathStep(1, 2, true, false)->sets, 2);
}

TEST(Level09Data, TheJumpTrapWantsItsButtonsInOrderPastSixBlades) {
  // The falls themselves are the landing path's (its guards); here the trap's own table.
  const auto path = jumpPath();
  EXPECT_EQ(path.stands, 8);
  EXPECT_EQ(path.due, (std::vector<int>{1, 1, 2, 1, 2, 1, 2}));
  ASSERT_EQ(path.guards.size(), 6u) << "the last jump has no blade";
  for (int k = 1; k <= 6; ++k)
    EXPECT_EQ(path.guards[size_t(k - 1)], "main10_mc.l" + std::to_string(k) + ".hit");
}

// The bridge's rule names the button each ledge wants, in the order the jump path takes them, in
// every language: the lit button alone was the only sign that the third ledge wants button 2.
TEST(Level09Data, TheBladeBridgesRuleNamesTheButtonOfEachLedge) {
  std::ifstream in(std::string(VELLORAN_SOURCE_DIR) + "/packages/level09/Cryptwork9.pkg");
  // Arabic joins them with its own comma.
  std::string order, arabic;
  for (int b : jumpPath().due) {
    order += (order.empty() ? "" : ", ") + std::to_string(b);
    arabic += (arabic.empty() ? "" : "، ") + std::to_string(b);
  }
  std::string line;
  bool inRule = false;
  int named = 0, lines = 0;
  while (std::getline(in, line)) {
    if (line.rfind("caption ", 0) == 0 || line.rfind("text ", 0) == 0) inRule = false;
    if (line.find("JumpToggle.ghinttxt") != std::string::npos) inRule = true;
    if (!inRule || line.find('"') == std::string::npos) continue;
    ++lines;
    if (line.find(order) != std::string::npos || line.find(arabic) != std::string::npos) ++named;
  }
  EXPECT_EQ(lines, 17) << "one rule line per language";
  EXPECT_EQ(named, lines) << "each names the buttons " << order;
}

// The blade to watch is named by where it hangs: the one right in front, over the next ledge. "The
// blade ahead" was read as the blade over a ledge further on.
TEST(Level09Data, TheBladeBridgesRuleNamesTheBladeToWatchByItsLedge) {
  std::ifstream in(std::string(VELLORAN_SOURCE_DIR) + "/packages/level09/Cryptwork9.pkg");
  std::string line;
  bool inRule = false, found = false;
  while (std::getline(in, line)) {
    if (line.rfind("caption ", 0) == 0 || line.rfind("text ", 0) == 0) inRule = false;
    if (line.find("JumpToggle.ghinttxt") != std::string::npos) inRule = true;
    if (!inRule || line.find("english") == std::string::npos) continue;
    found = true;
    EXPECT_NE(line.find("right in front of you, over the next ledge"), std::string::npos) << line;
    EXPECT_EQ(line.find("blade ahead"), std::string::npos) << line;
  }
  EXPECT_TRUE(found);
}

TEST(Level09Data, EachBoardIsSolvedInItsKnownCount) {
  // 61 carries the 19-move challenge: its fewest moves leave two to spare.
  const std::map<std::string, int> fewest = {{"level09.puzz61", MOVES_61},
                                             {"level09.puzz62", 9},
                                             {"level09.puzz63", PRESSES_63},
                                             {"level09.puzz81", 9},
                                             {"level09.puzz83", 8}};
  for (const auto& [name, moves] : fewest) {
    const auto* board = levels::catalogBoard(name);
    ASSERT_TRUE(board) << name;
    auto s = board->solve({});
    ASSERT_TRUE(s.found) << name << ": " << s.why;
    EXPECT_EQ(s.moves(), moves) << name;
    EXPECT_EQ(board->replay(s.presses), std::make_pair(moves, true)) << name;
  }
  EXPECT_LT(MOVES_61, 19);
}

TEST(Level09Data, TheCaptionsKeepTheirTrailingBlanks) {
  const auto& c = strInventoryObject();
  ASSERT_EQ(c.size(), size_t(ITEM_COUNT + 1));
  EXPECT_EQ(c[0], "");
  EXPECT_EQ(c[34], "Stone ");
  EXPECT_EQ(c[42], "Wood ");
  EXPECT_EQ(c[50], "Diamond ");
  EXPECT_EQ(c[26], "Bresh");
  for (int k = 1; k <= ITEM_COUNT; ++k) EXPECT_FALSE(c[size_t(k)].empty()) << k;
  // 45 items are dragged, the 11 others examined.
  std::set<int> dragged;
  for (const auto& d : dropRules()) dragged.insert(d.items.begin(), d.items.end());
  for (const auto& t : socketTargets())
    for (const auto& s : t.sockets) dragged.insert(s.items.begin(), s.items.end());
  EXPECT_EQ(dragged.size(), 45u);
  for (const auto& e : examineItems()) EXPECT_FALSE(dragged.count(e.item)) << e.item;
  EXPECT_EQ(examineItems().size(), 11u);
}

// The ending tells the level's own story: from each cue to the next a subtitle of its own, never
// one sentence cycled over several stretches, and the intro its own line too.
TEST(Level09Data, TheEndingShowsItsOwnSubtitleFromEachCueToTheNext) {
  auto r = platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level09/Cryptwork9.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  const platform::PackageDef& pkg = *r.package;
  std::vector<int> cues;
  for (const auto& st : levelSpec().stories)
    if (st.label == "main11")
      for (const auto& c : st.story.cues) cues.insert(cues.end(), c.frames.begin(), c.frames.end());
  ASSERT_EQ(cues.size(), 17u);
  const auto* promo = pkg.symbol("Promo");
  ASSERT_NE(promo, nullptr);
  std::vector<const platform::PlacementDef*> subs;
  for (const auto& p : promo->placements)
    if (p.name == "txt1") subs.push_back(&p);
  ASSERT_EQ(subs.size(), cues.size());
  std::set<std::string> english;
  for (size_t k = 0; k < subs.size(); ++k) {
    EXPECT_EQ(subs[k]->firstFrame, cues[k]) << k;
    EXPECT_EQ(subs[k]->lastFrame, k + 1 < cues.size() ? cues[k + 1] - 1 : promo->totalFrames) << k;
    const auto* c = pkg.caption("Promo", "txt1", subs[k]->symbol);
    ASSERT_NE(c, nullptr) << subs[k]->symbol;
    english.insert(c->texts.at("english"));
  }
  EXPECT_EQ(english.size(), subs.size()) << "a subtitle repeats";
  const auto* line = pkg.caption("Intro", "strtpromo", "");
  ASSERT_NE(line, nullptr);
  EXPECT_FALSE(english.count(line->texts.at("english"))) << "the intro borrows a line of the ending";
}

TEST(Level09Data, TheWaysBetweenViewsAreTheLevelsOwn) {
  auto r = platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level09/Cryptwork9.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  const auto rows = viewRows();
  levels::level09::Agamecontainer9 controller;
  auto level = testsupport::navLevelOf(*r.package, controller);
  level.backOf = [](const std::string& view) { return sceneOf(view); };
  // Passages by code: the lever opens main1's wall, zoom40 leads to its puzzle and on to main5,
  // zoom48 back to main5, zoom50 on to main6, the work of main8 to the blade bridge, the bridge to
  // main9, the last panel to the ending; each skippable puzzle back to its gate.
  level.code = {{"zoom22", "main1"},      {"zoom40", "zoom63"}, {"zoom40", "main5"},  {"zoom48", "main5"},
                {"zoom50", "main6"},      {"main8", "main10"},  {"main10", "main9"},  {"zoom80", "main11"},
                {"main11", "cong", true}, {"zoom61", "zoom8"},  {"zoom62", "zoom39"}, {"zoom63", "zoom40"},
                {"zoom64", "zoom46"},     {"zoom81", "zoom57"}, {"zoom83", "zoom77"}};
  std::vector<testsupport::NavEdge> edges = {
      {"main1", "main2"}, {"main2", "main1"}, {"main1", "main3", "main1_mc", 10}, {"main3", "main1"},
      {"main3", "main4"}, {"main4", "main3"}, {"main5", "main3", "", 0, "*"},     {"main6", "main7"},
      {"main6", "main5"}, {"main7", "main6"}, {"main7", "main8"}, {"main8", "main7", "", 0, "*"},
      {"main9", "main7"},
  };
  // Gates whose way in is a button on the scene's copy of their clip.
  for (int z : {8, 39, 46, 57, 60, 77, 79}) {
    const std::string gate = "zoom" + std::to_string(z);
    edges.push_back({sceneOf(gate), gate, "puzz" + std::to_string(z), 0, "*"});
  }
  for (const auto& row : rows) {
    if (row.back.empty()) continue;
    edges.push_back({row.back, row.label, "", 0, "*"});
    edges.push_back({row.label, row.back});
  }
  std::string issues;
  for (const auto& i : testsupport::lintNavigation(level, edges)) issues += i + "\n";
  EXPECT_EQ(issues, "");
}

}  // namespace
}  // namespace level09test

namespace level09test {
namespace {

// A niche at a close-up's edge bears the sign it bears in its room: beside the one looked at, the
// next niche's disc stood blank. {close-up, the neighbour's sign's colour and shape}.
TEST(Level09Data, TheNichesBesideACloseUpBearTheirRoomsSigns) {
  auto r = platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level09/Cryptwork9.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  const struct {
    const char* view;
    uint32_t colour;
    platform::ShapeDef::Kind kind;
  } cases[] = {{"zoom2", 0xF4E6C0, platform::ShapeDef::Kind::Polygon},   // the eye, on the left
               {"zoom2", 0xF2A33A, platform::ShapeDef::Kind::Ellipse},   // the sun, on the right
               {"zoom1", 0x2E9C74, platform::ShapeDef::Kind::Polygon}};  // the diamond, on the right
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    int signs = 0;
    for (const auto* p : testsupport::placementsOnLabel(*r.package, "Level9", c.view))
      signs += p->kind == platform::PlacementDef::Kind::Shape && p->shape.kind == c.kind && p->shape.fill == c.colour &&
               p->x > 0;
    EXPECT_GT(signs, 0);
  }
}

}  // namespace
}  // namespace level09test
