// Level 24's tables: every flag the description names is a key of the level's record, every drop
// and socket lands on a clip the description plays, the close-ups return to the scenes that list
// them, the boards hand their solve to the gate that turns it into a reward, and the controller
// takes the whole description.
#include "levels/level24/level24_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/puzzles/rotation_groups.h"
#include "levels/level24/agamecontainer24.h"
#include "platform/package/package_reader.h"
#include "support/level_tables.h"
#include "support/nav_lint.h"
#include "support/record_families.h"

namespace level24test {
namespace {

using namespace levels::level24;

TEST(Level24Data, EveryFlagTheDescriptionNamesIsAKeyOfTheRecord) {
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
    EXPECT_TRUE(isKey(p.solved) && isKey(p.clickOpen) && isKey(p.finish.sets)) << clip;
    if (p.lock) {
      EXPECT_TRUE(isKey(p.lock->vstr) && isKey(p.lock->cluestr)) << clip;
    }
    if (p.taps) {
      EXPECT_TRUE(isKey(p.taps->solved) && isKey(p.taps->clue)) << clip;
    }
  }
  for (const auto& [clip, g] : spec.gates) EXPECT_TRUE(isKey(g.gate) && isKey(g.solved)) << clip;
  for (const auto& p : spec.skippables) EXPECT_TRUE(isKey(p.solved)) << p.view;
  for (const auto& t : spec.traps) EXPECT_TRUE(isKey(t.failures) && isKey(t.lives)) << t.view;
  for (const auto& s : spec.stories) EXPECT_TRUE(isKey(s.story.seen)) << s.label;
  for (const auto& r : spec.views) {
    for (const auto& p : r.pickUps) EXPECT_TRUE(isKey(p.flag)) << r.label << " " << p.path;
    for (const auto& s : r.sets) EXPECT_TRUE(isKey(s.flag)) << r.label << " " << s.flag;
  }
  EXPECT_TRUE(isKey(stagedLock10().vstr) && isKey(stagedLock10().cluestr));
}

TEST(Level24Data, EveryDropLandsOnAClipTheDescriptionPlays) {
  const auto spec = levelSpec();
  auto played = [&](const std::string& clip) { return spec.puzzles.count(clip) || spec.gates.count(clip); };
  // A rule's view either is the clip's own close-up or a scene that shows its copy (the Lever's
  // socket on main6).
  auto onItsView = [&](const std::string& view, const std::string& clip) {
    const std::string own = spec.puzzles.count(clip) ? spec.puzzles.at(clip).view : spec.gates.at(clip).view;
    return view == own || view == sceneOf(own);
  };
  for (const auto& d : spec.drops) {
    ASSERT_TRUE(played(d.target)) << d.target;
    EXPECT_TRUE(onItsView(d.view, d.target)) << d.view << " " << d.target;
  }
  std::set<int> socketItems;
  for (const auto& s : spec.sockets) {
    ASSERT_TRUE(played(s.target)) << s.target;
    EXPECT_TRUE(onItsView(s.view, s.target)) << s.view << " " << s.target;
    for (int item : s.items) EXPECT_TRUE(socketItems.insert(item).second) << "item " << item << " fits twice";
    for (const auto& k : s.sockets)
      for (int item : k.items) EXPECT_TRUE(socketItems.insert(item).second) << "item " << item << " fits twice";
  }
  // Every item the strip can hold is used by a drop, examined, or one of the keepsakes no rule
  // asks for (41 to 46).
  std::set<int> used = socketItems;
  for (const auto& d : spec.drops) used.insert(d.items.begin(), d.items.end());
  for (const auto& e : spec.examine) used.insert(e.item);
  for (int item = 1; item <= 40; ++item) EXPECT_TRUE(used.count(item)) << "item " << item << " has no use";
}

TEST(Level24Data, TheCloseUpsReturnToTheScenesThatListThem) {
  std::map<std::string, int> perScene;
  std::set<std::string> rows;
  for (const auto& r : viewRows()) {
    if (r.label.rfind("zoom", 0) != 0) continue;
    rows.insert(r.label);
    EXPECT_EQ(r.back, sceneOf(r.label)) << r.label;
    EXPECT_FALSE(r.back.empty()) << r.label;
    ++perScene[r.back];
  }
  EXPECT_EQ(rows.size(), 81u);  // zoom1..zoom76 and the five boards
  // The trap's scene and the ending hold no close-up but the trap's lone pick-up.
  EXPECT_EQ(perScene["main5"], 1);
  EXPECT_EQ(perScene.count("main8"), 0u);
  EXPECT_EQ(sceneOf("iner1"), "");
}

TEST(Level24Data, EachBoardHandsItsSolveToTheGateThatRewardsIt) {
  auto spec = levelSpec();
  ASSERT_EQ(spec.skippables.size(), 5u);
  std::set<int> panels;
  for (const auto& p : spec.skippables) {
    EXPECT_TRUE(panels.insert(p.k).second) << p.view;
    bool rewarded = false;
    for (const auto& [clip, g] : spec.gates)
      if (g.view == p.destination && g.puzzle == p.view) {
        EXPECT_EQ(g.solved, p.solved) << p.view;
        rewarded = true;
      }
    EXPECT_TRUE(rewarded) << p.view << " leads to " << p.destination << ", which rewards no solve of it";
  }
  // The two challenge boards are the ones the challenge row names.
  ASSERT_TRUE(spec.challenge);
  EXPECT_EQ(spec.skippable(spec.timedPuzzle).view, spec.challenge->timedView);
  EXPECT_EQ(spec.skippable(spec.movePuzzle).view, spec.challenge->moveView);
  EXPECT_EQ(spec.challenge->seconds, TIMED_SECONDS);
  EXPECT_EQ(spec.challenge->moves, MOVE_LIMIT);
}

// The maze: from the start each corner block has one way out; the cells without passages are never
// entered; a refused press (a wall, an occupied cell, nothing picked) moves nothing.
TEST(Level24Data, TheMazeLetsEachBlockOnlyAlongItsPassages) {
  struct Case {
    int cell, direction, to;  // the block on `cell` pressed in `direction` lands on `to` (0: stays)
  };
  const Case cases[] = {{1, 1, 2},   {1, 0, 0},  {1, 2, 0},  {1, 3, 0},  {8, 3, 7},  {8, 2, 0},
                        {57, 0, 49}, {57, 1, 0}, {64, 0, 56}, {64, 3, 0}};
  for (const Case& c : cases) {
    auto b = makeMazeBoard92();
    const int block = b.frame(c.cell);
    ASSERT_TRUE(b.pick(c.cell)) << c.cell;
    EXPECT_EQ(b.press(c.direction), c.to != 0) << c.cell << " " << c.direction;
    if (c.to) {
      EXPECT_EQ(b.frame(c.to), block);
      EXPECT_TRUE(b.empty(c.cell));
    } else {
      EXPECT_EQ(b.frame(c.cell), block);
    }
  }
  auto b = makeMazeBoard92();
  EXPECT_FALSE(b.press(1)) << "a press with nothing picked";
  const auto l = mazeBoard92();
  const std::set<int> walled = {3, 4, 5, 6, 9, 17, 18, 24, 34, 42, 45, 60, 61, 62, 63};
  int passages = 0;
  for (int c = 1; c <= 64; ++c)
    for (int to : l.steps[size_t(c - 1)]) {
      if (!to) continue;
      ++passages;
      EXPECT_FALSE(walled.count(c) || walled.count(to)) << c << "-" << to;
    }
  EXPECT_EQ(passages, 2 * 48);
}

// zoom93's rows and columns and zoom94's rings and bridges: where one press sends the picture of
// a place, that nothing else changes place, and how many presses bring the line back.
TEST(Level24Data, EachTurnButtonMovesItsOwnLine) {
  struct Case {
    int board, button, from, to, period;
  };
  const Case cases[] = {{93, 1, 1, 2, 3},   {93, 1, 3, 1, 3},   {93, 4, 12, 10, 3}, {93, 5, 3, 6, 4},
                        {93, 5, 12, 3, 4},  {93, 6, 2, 5, 4},   {93, 7, 10, 1, 4},  {94, 1, 1, 2, 8},
                        {94, 1, 8, 1, 8},   {94, 2, 16, 9, 8},  {94, 3, 17, 18, 8}, {94, 4, 6, 18, 2},
                        {94, 4, 18, 6, 2},  {94, 5, 4, 16, 2},  {94, 6, 15, 19, 2}};
  for (const Case& c : cases) {
    const auto l = c.board == 93 ? turnBoard93() : ringBoard94();
    // Every place its own picture, so each move can be followed.
    engine::puzzles::Frames distinct(l.start.size());
    for (size_t i = 0; i < distinct.size(); ++i) distinct[i] = int(i) + 1;
    engine::puzzles::RotationGroups b(distinct, l.goal, l.groups);
    ASSERT_TRUE(b.rotate(c.button));
    EXPECT_EQ(b.frame(c.to), c.from) << c.board << " n" << c.button;
    const auto& line = l.groups[size_t(c.button - 1)];
    for (int p = 1; p <= int(distinct.size()); ++p)
      if (std::find(line.begin(), line.end(), p) == line.end()) {
        EXPECT_EQ(b.frame(p), p) << c.board << " q" << p;
      }
    for (int k = 1; k < c.period; ++k) b.rotate(c.button);
    EXPECT_EQ(b.frames(), distinct) << c.board << " n" << c.button << " after " << c.period;
  }
  // zoom94 starts with only q9 on its piece, each piece once.
  const auto rings = ringBoard94();
  std::set<int> pieces(rings.start.begin(), rings.start.end());
  EXPECT_EQ(pieces.size(), 24u);
  for (int p = 1; p <= 24; ++p) EXPECT_EQ(rings.start[size_t(p - 1)] == rings.goal[size_t(p - 1)], p == 9) << p;
}

// zoom94's goal is its 24 pieces, each on its own place, not their colours: the board draws 24
// pieces in 15 colours, so pieces k and k + 15 share one. The card matched colour for colour with
// such a pair exchanged is no win; the pieces each bear their number on screen (the play test).
TEST(Level24Data, TheRingsGoalIsEachPieceOnItsPlaceNotItsColour) {
  const auto rings = ringBoard94();
  constexpr int COLOURS = 15;
  engine::puzzles::RotationGroups goal(rings.goal, rings.goal, rings.groups);
  EXPECT_TRUE(goal.solved());
  for (int piece = 1; piece + COLOURS <= 24; ++piece) {
    auto alike = rings.goal;
    auto a = std::find(alike.begin(), alike.end(), piece);
    auto b = std::find(alike.begin(), alike.end(), piece + COLOURS);
    ASSERT_TRUE(a != alike.end() && b != alike.end()) << piece;
    std::iter_swap(a, b);
    engine::puzzles::RotationGroups board(alike, rings.goal, rings.groups);
    EXPECT_FALSE(board.solved()) << "pieces " << piece << " and " << piece + COLOURS << " exchanged";
  }
}

// zoom94 reaches its goal from its start, whatever way a player takes: the buttons reach every
// arrangement of its pieces. An exchange button swaps two places; a turn carries any swap the
// board can make to the places the turn moves them to, so the swaps the board can make link
// places; once they link all 24, every swap is made, and with them every arrangement.
TEST(Level24Data, TheRingsReachEveryArrangementTheirGoalIncluded) {
  const auto rings = ringBoard94();
  const int count = int(rings.start.size());
  auto sorted = [](engine::puzzles::Frames f) {
    std::sort(f.begin(), f.end());
    return f;
  };
  ASSERT_EQ(sorted(rings.start), sorted(rings.goal)) << "the goal holds the pieces the start deals";
  // Where each button sends the piece of each place, as the board moves it.
  engine::puzzles::Frames distinct(rings.start.size());
  for (int p = 1; p <= count; ++p) distinct[size_t(p - 1)] = p;
  std::vector<std::vector<int>> sends;
  std::set<std::pair<int, int>> swaps;
  for (int button = 1; button <= int(rings.groups.size()); ++button) {
    engine::puzzles::RotationGroups b(distinct, rings.goal, rings.groups);
    ASSERT_TRUE(b.rotate(button));
    std::vector<int> to(size_t(count) + 1, 0), moved;
    for (int p = 1; p <= count; ++p) {
      to[size_t(b.frame(p))] = p;
      if (b.frame(p) != p) moved.push_back(p);
    }
    sends.push_back(to);
    if (moved.size() == 2 && to[size_t(moved[0])] == moved[1] && to[size_t(moved[1])] == moved[0])
      swaps.insert({moved[0], moved[1]});
  }
  ASSERT_FALSE(swaps.empty()) << "a button exchanges two places";
  std::vector<std::pair<int, int>> todo(swaps.begin(), swaps.end());
  while (!todo.empty()) {
    auto [a, b] = todo.back();
    todo.pop_back();
    for (const auto& to : sends) {
      const auto carried = std::minmax(to[size_t(a)], to[size_t(b)]);
      if (swaps.insert(carried).second) todo.push_back(carried);
    }
  }
  std::vector<int> group(size_t(count) + 1);
  for (int p = 1; p <= count; ++p) group[size_t(p)] = p;
  auto root = [&](int p) {
    while (group[size_t(p)] != p) p = group[size_t(p)];
    return p;
  };
  for (auto [a, b] : swaps) group[size_t(root(a))] = root(b);
  for (int p = 2; p <= count; ++p)
    EXPECT_EQ(root(p), root(1)) << "place " << p << " is never swapped with q1's";
}

TEST(Level24Data, TheEndingCuesRunInOrderAndTheCaptionsKeepTheirBlanksAndNameTheKeepsakes) {
  const auto& cues = endingCueFrames();
  ASSERT_EQ(cues.size(), 20u);
  for (size_t k = 1; k < cues.size(); ++k) EXPECT_LT(cues[k - 1], cues[k]);
  const auto& c = strInventoryObject();
  ASSERT_EQ(c.size(), size_t(ITEM_COUNT + 1));
  EXPECT_EQ(c[9], "Diamond ");
  EXPECT_EQ(c[10], "Diamond");
  EXPECT_EQ(c[19], "Palm Script");
  // The items no place takes say so when held; frame 45 is never handed out.
  for (int f : {41, 42, 43, 44, 46}) EXPECT_EQ(c[size_t(f)], KEEPSAKE) << f;
  EXPECT_EQ(c[45], "");
}

TEST(Level24Data, TheControllerTakesTheWholeDescription) {
  // Every hook the class hangs on the description names a row the description has.
  EXPECT_NO_THROW({ Agamecontainer24 controller; });
}

// Every button that turns a ring bears the turning arrow, and nothing drawn over it: zoom95's turn
// button bore a play triangle, read as "start". {board, its ring's turn buttons}.
TEST(Level24Data, EveryRingsTurnButtonBearsATurningArrow) {
  const auto r =
      platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level24/Cryptwork24.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  const struct {
    const char* board;
    std::vector<std::string> buttons;
  } boards[] = {{"Puz91", {"n5"}}, {"Puz94", {"n1", "n2", "n3"}}, {"Puz95", {"s6"}}};
  for (const auto& b : boards) {
    const auto* sym = r.package->symbol(b.board);
    ASSERT_TRUE(sym) << b.board;
    for (const auto& name : b.buttons) {
      SCOPED_TRACE(std::string(b.board) + "." + name);
      const platform::PlacementDef* button = nullptr;
      for (const auto& p : sym->placements)
        if (p.name == name && p.kind == platform::PlacementDef::Kind::Button) button = &p;
      ASSERT_TRUE(button);
      EXPECT_EQ(button->text.text, "\u21bb");
      // No shape of the board's own lies over the button's face.
      for (const auto& p : sym->placements)
        if (p.kind == platform::PlacementDef::Kind::Shape && p.firstFrame <= button->lastFrame &&
            button->firstFrame <= p.lastFrame) {
          EXPECT_FALSE(p.x >= button->x && p.y >= button->y && p.x < button->x + button->shape.w &&
                       p.y < button->y + button->shape.h)
              << "a shape at line " << p.line << " over it";
        }
    }
  }
}

TEST(Level24Data, TheWaysBetweenViewsAreTheLevelsOwn) {
  const auto r =
      platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level24/Cryptwork24.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  Agamecontainer24 controller;
  auto level = testsupport::navLevelOf(*r.package, controller);
  level.backOf = [](const std::string& view) { return sceneOf(view); };
  // By code: the boards to their gates, zoom47 on to its board while it is unsolved, the way out of
  // main1, the Key, the trap, the Stone and the statues, and the ending.
  level.code = {{"zoom91", "zoom5"},         {"zoom92", "zoom28"},        {"zoom93", "zoom36"},
                {"zoom94", "zoom47"},        {"zoom95", "zoom57"},        {"zoom47", "zoom94"},
                {"zoom10", "main2", true},   {"zoom11", "main2", true},   {"zoom27", "main5", true},
                {"main5", "main6"},          {"zoom50", "main7", true},   {"zoom58", "main8"},
                {"main7", "main8"},          {"main8", "cong", true}};
  // The ways between the rooms, the gates' ways to their boards and their hot-spots on the scenes.
  std::vector<testsupport::NavEdge> edges = {
      {"main1", "main2", "", 0, "*"}, {"main2", "main1"}, {"main2", "main3"}, {"main3", "main2"},
      {"main2", "main4"},             {"main4", "main2"},           {"main7", "main9"}, {"main9", "main7"},
      {"main9", "main10"},            {"main10", "main9"},
      // The ways back the rooms after main2 were entered by, and the ways on into them once gone.
      {"main5", "main2"},             {"main6", "main5"},           {"main7", "main6"},
      {"main2", "main5", "", 0, "*"}, {"main5", "main6", "", 0, "*"}, {"main6", "main7", "", 0, "*"}};
  for (auto [gate, board] : std::initializer_list<std::pair<int, int>>{
           {5, 91}, {28, 92}, {36, 93}, {63, 93}, {57, 95}, {47, 94}}) {
    const std::string view = "zoom" + std::to_string(gate);
    edges.push_back({sceneOf(view), view, "puz" + std::to_string(gate), 0, "*"});
    edges.push_back({view, "zoom" + std::to_string(board)});
  }
  for (const auto& row : viewRows()) {
    if (row.back.empty()) continue;
    edges.push_back({row.back, row.label, "", 0, "*"});
    edges.push_back({row.label, row.back});
  }
  std::string issues;
  for (const auto& i : testsupport::lintNavigation(level, edges)) issues += i + "\n";
  EXPECT_EQ(issues, "");
}

}  // namespace
}  // namespace level24test
