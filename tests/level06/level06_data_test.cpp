// Level 6's tables: the flags spelled alike across them, the boards' counts, the drawing's and the
// maze's rules, and the ways between views that the package carries.
#include "levels/level06/level06_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/puzzles/swap_board.h"
#include "engine/puzzles/token_board.h"
#include "levels/level06/agamecontainer6.h"
#include "platform/core/geometry.h"
#include "platform/package/package_reader.h"
#include "solve_board/board_catalog.h"
#include "support/clue_room.h"
#include "support/level_tables.h"
#include "support/nav_lint.h"
#include "support/package_text.h"

namespace level06test {
namespace {

using namespace levels::level06;

// What the record and the tables count; that every flag the tables name is a key of the record is
// the level conformance test's (tests/levels_conformance/).
TEST(Level06Data, TheRecordsKeysTheCaptionsAndTheLocksAsCounted) {
  std::set<std::string> keys;
  for (const auto& k : booleanKeys()) keys.insert(k);
  EXPECT_EQ(keys.size(), 235u) << "the Boolean keys of the level's record";
  EXPECT_EQ(strInventoryObject().size(), size_t(ITEM_COUNT + 1));
  EXPECT_EQ(lockRows().size() + 1, 16u) << "fifteen table locks and zoom41's staged one";
}

// Each gap's buttons bear their number alone, and its order names each press by the number of the
// button the gap wants then: an arrow beside "2" read as a jump of two stones, which did not add up
// on six.
TEST(Level06Data, TheGapsOrderNamesEachPressByTheButtonsOwnNumber) {
  auto pkg = testsupport::levelPackage("level06/Cryptwork6.pkg");
  ASSERT_TRUE(pkg);
  for (const char* trap : {"Trap1", "Trap2"}) {
    SCOPED_TRACE(trap);
    EXPECT_EQ(testsupport::textOf(*pkg, trap, "btn1"), "1");
    EXPECT_EQ(testsupport::textOf(*pkg, trap, "btn2"), "2");
    for (size_t k = 0; k < TRAP_ORDER.size(); ++k)
      EXPECT_EQ(testsupport::textOf(*pkg, trap, "order" + std::to_string(k + 1)), std::to_string(TRAP_ORDER[k]))
          << "press " << k + 1;
  }
}

// A button stone's waiting sign stands clear of the sign the stone bears up close (drawn between its
// hint and its clip): over it, the sun and the star that tell the stones apart were hidden.
TEST(Level06Data, AStonesWaitingSignLeavesTheSignItBearsInSight) {
  auto pkg = testsupport::levelPackage("level06/Cryptwork6.pkg");
  ASSERT_TRUE(pkg);
  for (int z : {37, 45}) {
    SCOPED_TRACE(z);
    const std::string clip = "puz" + std::to_string(z);
    const platform::PlacementDef* wait = nullptr;
    std::vector<platform::Rect> sign;
    bool drawing = false;
    for (const auto* p : testsupport::placementsOnLabel(*pkg, "Level6", "zoom" + std::to_string(z))) {
      if (p->name.rfind("mcHint_", 0) == 0) drawing = true;
      if (p->name == clip) drawing = false;
      if (drawing && p->kind == platform::PlacementDef::Kind::Shape)
        sign.push_back({p->x, p->y, p->shape.w, p->shape.h});
      if (p->name == clip + "_unarmed") wait = p;
    }
    ASSERT_TRUE(wait);
    ASSERT_FALSE(sign.empty());
    const auto* sym = pkg->symbol(wait->symbol);
    ASSERT_TRUE(sym && sym->art);
    // The item the sign names stands on a plate left of its words.
    const platform::Rect words{wait->x - 44, wait->y, sym->art->w + 44, sym->art->h};
    for (const auto& r : sign) EXPECT_FALSE(words.overlaps(r)) << "a piece of the sign at " << r.x << "," << r.y;
  }
}

// The cup pedestal's lock hint, in its clip, stands clear of the cup the pedestal bears up close
// (drawn between the view's hint and the clip): over it, the sign was hidden by the hint.
TEST(Level06Data, TheCupPedestalsLockHintLeavesItsCupInSight) {
  auto pkg = testsupport::levelPackage("level06/Cryptwork6.pkg");
  ASSERT_TRUE(pkg);
  const platform::PlacementDef* clip = nullptr;
  std::vector<platform::Rect> sign;
  bool drawing = false;
  for (const auto* p : testsupport::placementsOnLabel(*pkg, "Level6", "zoom41")) {
    if (p->name.rfind("mcHint_", 0) == 0) drawing = true;
    if (p->name == "puz41") {
      drawing = false;
      clip = p;
    }
    if (drawing && p->kind == platform::PlacementDef::Kind::Shape) {
      double w = p->shape.w, h = p->shape.h;
      for (const auto& [px, py] : p->shape.points) w = std::max(w, px), h = std::max(h, py);
      sign.push_back({p->x, p->y, p->shape.points.empty() ? p->shape.w : w, p->shape.points.empty() ? p->shape.h : h});
    }
  }
  ASSERT_TRUE(clip);
  ASSERT_FALSE(sign.empty());
  const auto* puz = pkg->symbol("Puz41");
  const auto* hint = pkg->symbol("Hint");
  ASSERT_TRUE(puz && hint && hint->art);
  const auto at = std::find_if(puz->placements.begin(), puz->placements.end(),
                               [](const platform::PlacementDef& p) { return p.name == "mcHint_33"; });
  ASSERT_NE(at, puz->placements.end());
  const platform::Rect button{clip->x + at->x * clip->scaleX, clip->y + at->y * clip->scaleY,
                              hint->art->w * at->scaleX * clip->scaleX, hint->art->h * at->scaleY * clip->scaleY};
  for (const auto& r : sign) EXPECT_FALSE(button.overlaps(r)) << "the cup at " << r.x << "," << r.y;
}

TEST(Level06Data, TheBoardsTakeTheirKnownFewestMoves) {
  const std::pair<const char*, int> known[] = {{"level06.puz64", SWAPS_64}, {"level06.puz65", PRESSES_65}};
  for (const auto& [name, moves] : known) {
    const auto* board = levels::catalogBoard(name);
    ASSERT_TRUE(board) << name;
    auto s = board->solve({});
    ASSERT_TRUE(s.found) << name << ": " << s.why;
    EXPECT_EQ(s.moves(), moves) << name;
  }
  // The swap ring's known shortest way (node pairs 1-5, 2-3, 1-2, 6-7, 3-7, 7-8) and a press on
  // an unlinked node, which cancels the selection.
  auto d = swapBoard64();
  engine::puzzles::SwapBoard b(d.start, d.goal, d.links, swapOptions64());
  b.click(1);
  b.click(3);
  EXPECT_EQ(b.frames(), d.start) << "nodes 1 and 3 are not linked";
  EXPECT_EQ(b.selected(), 0);
  for (auto [x, y] : std::vector<std::pair<int, int>>{{1, 5}, {2, 3}, {1, 2}, {6, 7}, {3, 7}, {7, 8}}) {
    b.click(x);
    b.click(y);
  }
  EXPECT_TRUE(b.solved());
  EXPECT_EQ(b.moves(), 6);
}

TEST(Level06Data, TheTokenSlideRefusesWhatItMust) {
  auto d = tokenBoard63();
  engine::puzzles::TokenBoard b(d.start, d.goal, d.links, d.emptyFrame, tokenOptions63());
  using Click = engine::puzzles::TokenBoard::Click;
  EXPECT_EQ(b.click(4), Click::Nothing) << "an empty place with nothing selected";
  EXPECT_EQ(b.click(17), Click::Selected);
  EXPECT_EQ(b.click(24), Click::Dropped) << "an empty place out of reach only clears the selection";
  EXPECT_EQ(b.click(17), Click::Selected);
  EXPECT_EQ(b.click(16), Click::Dropped) << "another token clears the selection";
  EXPECT_EQ(b.selected(), 0);
  EXPECT_EQ(b.click(17), Click::Selected);
  EXPECT_EQ(b.click(20), Click::Moved) << "token 1 to its target place";
  EXPECT_EQ(b.frames()[19], 1);
  EXPECT_EQ(b.selected(), 0) << "a move ends the selection";
  int links = 0;
  for (const auto& l : d.links) links += int(l.size());
  EXPECT_EQ(links, 2 * 53);
}

TEST(Level06Data, TheDrawingsLinesAndTheMazesWalls) {
  // The stroke 3, 1, 2, 3, 5, 1, 4, 2, 5, 4 draws every line once.
  const int stroke[] = {3, 1, 2, 3, 5, 1, 4, 2, 5, 4};
  std::set<int> drawn;
  for (size_t i = 1; i < std::size(stroke); ++i) {
    int line = drawLine(stroke[i - 1], stroke[i]);
    ASSERT_NE(line, 0) << stroke[i - 1] << "-" << stroke[i];
    EXPECT_TRUE(drawn.insert(line).second) << "line " << line << " twice";
  }
  EXPECT_EQ(int(drawn.size()), DRAW_LINES);
  EXPECT_EQ(drawLine(3, 4), 0) << "nodes 3 and 4 are not neighbours";
  // Each direction tests five consecutive pieces of the wall ring.
  EXPECT_EQ(mazeWalls(1), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(mazeWalls(2), (std::vector<int>{4, 5, 6, 7, 8}));
  EXPECT_EQ(mazeWalls(3), (std::vector<int>{7, 8, 9, 10, 11}));
  EXPECT_EQ(mazeWalls(4), (std::vector<int>{10, 11, 12, 1, 2}));
}

// The block maze sleeps until the clue paper is opened; its sign names the room that paper lies in.
TEST(Level06Data, TheSleepingMazeNamesTheRoomOfThePaperThatWakesIt) {
  auto pkg = testsupport::levelPackage("level06/Cryptwork6.pkg");
  ASSERT_TRUE(pkg);
  Agamecontainer6 controller;
  const auto faults =
      testsupport::sleepingBoardSignFaults(controller, *pkg, "Level6", testsupport::ClueRooms(controller));
  EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
}

// The items the close-ups draw lying on their neighbours are those the controller shows only while
// they lie (lyingBeside): one drawn and never hidden would stay after it was taken.
TEST(Level06Data, TheItemsDrawnOnANeighbourAreThoseShownWhileTheyLie) {
  auto pkg = testsupport::levelPackage("level06/Cryptwork6.pkg");
  ASSERT_TRUE(pkg);
  EXPECT_EQ(testsupport::drawnOnCloseUps(*pkg, "Level6", "nb_obj", 70), lyingBeside());
}

TEST(Level06Data, TheWaysBetweenViewsAreTheLevelsOwn) {
  auto r = platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level06/Cryptwork6.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  const auto rows = viewRows();
  Agamecontainer6 controller;
  auto level = testsupport::navLevelOf(*r.package, controller);
  level.backOf = [](const std::string& view) { return sceneOf(view); };
  // main2 on main5 shows until the lever is taken, which its code decides.
  level.shownWhen = [rowsShown = level.shownWhen](const std::string& view, const std::string& name) {
    return view == "main5" && name == "main2" ? std::string("!obj16_taken") : rowsShown(view, name);
  };
  // By code: the pad of zoom7 over to the first gap, the lever on to the cellars, each torch to the
  // fire, the burnt fire to the second gap and its crossing to the lower halls; the five gates and
  // their puzzles; the intro into play, the exit to the ending and the ending to "cong".
  level.code = {{"zoom7", "main5"},        {"zoom19", "main6"},        {"zoom38", "main9"},
                {"zoom40", "main9"},       {"zoom41", "main9"},        {"main9", "main12"},
                {"main12", "main10"},      {"main13", "main14", true}, {"main14", "cong", true},
                {"main15", "main1", true}, {"zoom61", "zoom1"},        {"zoom62", "zoom12"},
                {"zoom63", "zoom16"},      {"zoom64", "zoom17"},       {"zoom65", "zoom68"},
                {"zoom16", "zoom63"},      {"zoom68", "zoom65"}};
  // Three areas, one way between them: main1 down the rope to main2; main2 to main4 both ways;
  // main5 back to main2 until the lever is taken; main6 to main8 both ways and the fire's way back;
  // main10, main11 and main13 both ways.
  std::vector<testsupport::NavEdge> edges = {{"main1", "main2", "rope", 10},
                                             {"main2", "main1"},
                                             {"main2", "main3"},
                                             {"main3", "main2"},
                                             {"main3", "main4"},
                                             {"main4", "main3"},
                                             {"main5", "main2", "", 0, "*"},
                                             {"main6", "main7"},
                                             {"main7", "main6"},
                                             {"main7", "main8"},
                                             {"main8", "main7"},
                                             {"main8", "main9"},
                                             {"main9", "main8", "fire", 1},
                                             {"main10", "main11"},
                                             {"main11", "main10"},
                                             {"main11", "main13"},
                                             {"main13", "main11"},
                                             {"main1", "zoom1", "puz1", 0, "*"},
                                             {"main3", "zoom12", "puz12", 0, "*"},
                                             {"main4", "zoom16", "puz16", 0, "*"},
                                             {"main4", "zoom17", "puz17", 0, "*"},
                                             {"main13", "zoom68", "puz68", 0, "*"},
                                             {"main5", "zoom19", "", 0, "*"}};
  // An item drawn on a neighbour at a close-up's edge leads into the close-up it is taken in.
  for (auto [z, item] : lyingBeside())
    for (auto [in, it] : lyingIn())
      if (it == item) edges.push_back({"zoom" + std::to_string(z), "zoom" + std::to_string(in), "", 0, "*"});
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
}  // namespace level06test
