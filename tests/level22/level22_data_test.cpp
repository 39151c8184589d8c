// Level 22's own tables: the views its description answers, the boards of its skippable puzzles in
// the counts its close-ups state, the chain trap's sides and windows, and the locks' wheels.
#include "levels/level22/level22_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/puzzles/block_slide.h"
#include "engine/puzzles/cycling_buttons.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/token_board.h"
#include "levels/level22/agamecontainer22.h"
#include "platform/package/package_reader.h"
#include "solve_board/solver.h"
#include "support/level_tables.h"
#include "support/nav_lint.h"
#include "support/package_text.h"
#include "support/clue_room.h"

namespace {

namespace l22 = levels::level22;
namespace pz = engine::puzzles;

TEST(Level22Data, TheDescriptionAnswersEverySceneCloseUpPuzzleAndItemView) {
  const auto spec = l22::levelSpec();
  const auto names = spec.labelNames();
  const std::set<std::string> labels(names.begin(), names.end());
  // 11 scenes, 80 close-ups, five skippable puzzles and ten item views; no zoom81 to zoom90.
  EXPECT_EQ(labels.size(), 106u);
  for (int z = 81; z <= 90; ++z) EXPECT_FALSE(labels.count("zoom" + std::to_string(z)));
  for (const char* l : {"main1", "main11", "zoom80", "zoom91", "zoom95", "iner1", "iner10"})
    EXPECT_TRUE(labels.count(l)) << l;
  EXPECT_EQ(l22::sceneOf("zoom44"), "main4");
  EXPECT_EQ(l22::sceneOf("zoom94"), "main7");
  EXPECT_EQ(l22::sceneOf("zoom95"), "main9");
  EXPECT_EQ(l22::strInventoryObject()[9], "Symbol ") << "stored with its blank";
  EXPECT_EQ(l22::strInventoryObject()[43], "Lader");
}

TEST(Level22Data, TheStripNamesTheLadderAndEveryDiamondApartAndEveryOtherItemAsTheRecordDoes) {
  // A player holding the ladder reads "Ladder" under it, a diamond its mark; the record's captions
  // stay as stored.
  const auto captions = l22::levelSpec().strip.captions;
  ASSERT_EQ(captions.size(), l22::strInventoryObject().size());
  const auto& named = l22::heldNames();
  for (size_t f = 0; f < captions.size(); ++f) {
    const std::string& stored = l22::strInventoryObject()[f];
    if (int(f) == l22::LADDER)
      EXPECT_EQ(captions[f], "Ladder");
    else if (named.count(int(f)))
      EXPECT_EQ(captions[f], named.at(int(f))) << f;
    else
      EXPECT_EQ(captions[f], stored) << f;
    // No item is left as the record's bare "Symbol", and only those are renamed.
    EXPECT_NE(captions[f].substr(0, 6), "Symbol") << f;
    EXPECT_EQ(named.count(int(f)) == 1, stored.rfind("Symbol", 0) == 0) << f;
  }
  // The marked diamonds' names differ: two alike would say nothing of which is which.
  std::map<std::string, int> marked;
  for (const auto& [item, name] : named)
    if (name != "Green diamond" && name != "Lion piece") ++marked[name];
  EXPECT_GT(marked.size(), 10u);
  for (const auto& [name, n] : marked) EXPECT_EQ(n, 1) << name;
}

TEST(Level22Data, EveryLockWheelFitsItsAnswerAndLock80NeedsNoClue) {
  for (const auto& l : l22::lockRows()) {
    EXPECT_EQ(l.lock.num, int(l.lock.ansarr.size())) << l.n;
    for (int a : l.lock.ansarr) EXPECT_GE(a, 1) << l.n;
  }
  const auto it =
      std::find_if(l22::lockRows().begin(), l22::lockRows().end(), [](const auto& l) { return l.n == 80; });
  ASSERT_NE(it, l22::lockRows().end());
  EXPECT_TRUE(it->lock.cluestr.empty());
  EXPECT_EQ(it->lock.vstr, "puzzlesolved120");
}

// The code the art shows once `flag` is set: the four sights of main2 and main3 one digit each, an
// item view's paper, page or lion, a clue close-up's text on the level timeline, or the clip whose
// end sets the flag.
std::string clueShown(const platform::PackageDef& pkg, const std::string& flag) {
  using testsupport::textOf;
  using testsupport::textOnLabel;
  if (flag == "puzzlesolved2") {
    // Each sight writes its digit in its place in the whole ("- 5 - -"): a piece that does not say
    // where it goes, or two that claim one place, join into no code.
    std::vector<std::string> whole;
    for (int z = 10; z <= 13; ++z) {
      std::istringstream in(textOnLabel(pkg, "Level22", "zoom" + std::to_string(z), "clue"));
      std::vector<std::string> signs{std::istream_iterator<std::string>(in), {}};
      if (whole.empty()) whole.assign(signs.size(), "-");
      if (signs.size() != whole.size())
        return "zoom" + std::to_string(z) + " gives a piece of another length";
      for (size_t i = 0; i < signs.size(); ++i) {
        if (signs[i] == "-") continue;
        if (whole[i] != "-") return "zoom" + std::to_string(z) + " claims a place already given";
        whole[i] = signs[i];
      }
    }
    std::string s;
    for (const auto& sign : whole) s += (s.empty() ? "" : " ") + sign;
    return s;
  }
  static const std::map<std::string, std::string> papers = {
      {"puzzlesolved92", "Cp2"},   {"puzzlesolved94", "Cp4"},   {"puzzlesolved95", "Cp5"},
      {"puzzlesolved96", "Cp6"},   {"puzzlesolved98", "Cp8"},   {"puzzlesolved105", "Cp9"},
      {"puzzlesolved106", "Cp10"}, {"puzzlesolved93", "Lion"},  {"puzzlesolved3", "Puz17"},
      {"puzzlesolved61", "Puz61"}, {"puzzlesolved120", "Puz80"}};
  if (auto it = papers.find(flag); it != papers.end()) return textOf(pkg, it->second, "clue");
  if (flag == "puzzlesolved91") return textOnLabel(pkg, "Level22", "iner1", "clue");
  if (flag == "puzzlesolved101") return textOnLabel(pkg, "Level22", "zoom51", "clue");
  const std::string n = flag.substr(std::string("puzzlesolved").size());
  return textOnLabel(pkg, "Level22", "zoom" + n, "clue");
}

TEST(Level22Data, TheCluesInTheArtAnswerTheLocksAndPanels) {
  const auto pkg = testsupport::levelPackage("level22/Cryptwork22.pkg");
  ASSERT_TRUE(pkg);
  for (const auto& l : l22::lockRows()) {
    if (!l.lock.cluestr.empty()) {
      EXPECT_EQ(clueShown(*pkg, l.lock.cluestr), testsupport::spaced(l.lock.ansarr)) << "lock " << l.n;
    }
  }
  // A panel's answer names its buttons ("q6q3q2"); its clue gives their numbers, the runs of one
  // number set apart by dots and the long ones counted ("1\u00d74 \u00b7 2"), read back press by press.
  const auto read = [](const std::string& s) {
    std::string out;
    for (std::string::size_type at = 0; at < s.size();) {
      auto end = s.find(' ', at);
      if (end == std::string::npos) end = s.size();
      const std::string word = s.substr(at, end - at);
      at = end + 1;
      if (word == "\u00b7") continue;
      const auto times = word.find("\u00d7");
      const int count = times == std::string::npos ? 1 : std::stoi(word.substr(times + 2));
      for (int i = 0; i < count; ++i) out += (out.empty() ? "" : " ") + word.substr(0, times);
    }
    return out;
  };
  for (const auto& t : l22::tapRows()) {
    EXPECT_EQ(read(clueShown(*pkg, t.seq.clue)), testsupport::spaced(testsupport::tapButtons(t.seq.strs)))
        << "panel " << t.n;
  }
}

TEST(Level22Boards, DialsAndTokenBoardsTakeTheMovesTheirCloseUpsState) {
  // zoom91: (F1 - 1) + (F2 - 2) + (F3 - 1) clicks for the package's dials.
  const auto f = l22::dialFrames91();
  pz::CyclingButtons dials(l22::dialStarts91(), {1, 1, 1}, f);
  const auto d = pz::solve(dials);
  ASSERT_TRUE(d.found);
  EXPECT_EQ(d.moves(), (f[0] - 1) + (f[1] - 2) + (f[2] - 1));

  // zoom92: end B in six moves, A in ten; either ends the board.
  const auto l = l22::tokenBoard92();
  pz::TokenBoard both(l.start, l.goal, l.links, l.emptyFrame, {.keepAfterMove = false});
  both.acceptAlso(l22::endB92());
  const auto s = pz::solve(both);
  ASSERT_TRUE(s.found);
  EXPECT_EQ(s.moves(), 6);
  EXPECT_EQ(s.path.back(), l22::endB92());
  pz::TokenBoard onlyA(l.start, l.goal, l.links, l.emptyFrame, {.keepAfterMove = false});
  EXPECT_EQ(pz::solve(onlyA).moves(), 10);
}

// The presses the token boards refuse, on zoom94's start (q1 to q6 empty, q7 a token beside q4):
// each ends the selection, moves nothing and is no move; a move ends the selection too.
TEST(Level22Boards, TheTokenBoardsRefuseAllButAMoveToAFreeNeighbour) {
  using Click = pz::TokenBoard::Click;
  struct Case {
    const char* what;
    std::vector<int> presses;
    Click last;
    int moves;
  };
  const Case cases[] = {
      {"an empty cell with nothing selected", {4}, Click::Nothing, 0},
      {"an empty cell that is no neighbour", {7, 1}, Click::Dropped, 0},
      {"a token on a token", {7, 8}, Click::Dropped, 0},
      {"the selected token again", {7, 7}, Click::Dropped, 0},
      {"a free neighbour", {7, 4}, Click::Moved, 1},
  };
  const auto l = l22::tokenBoard94();
  for (const auto& c : cases) {
    pz::TokenBoard b(l.start, l.goal, l.links, l.emptyFrame, {.keepAfterMove = false});
    Click last = Click::Nothing;
    for (int cell : c.presses) last = b.click(cell);
    EXPECT_EQ(last, c.last) << c.what;
    EXPECT_EQ(b.selected(), 0) << c.what << ": the pressed token is not selected";
    EXPECT_EQ(b.moves(), c.moves) << c.what;
    EXPECT_EQ(b.frames() == l.start, c.moves == 0) << c.what;
  }
}

// zoom95's presses: an arrow with no block picked is no move; one against a wall or a block moves
// nothing and still counts; the block stays picked for the next press.
TEST(Level22Boards, EveryArrowPressWithABlockPickedCounts) {
  struct Case {
    const char* what;
    int block;  // 0: none picked
    int direction;
    bool moved;
    int moves;
  };
  const Case cases[] = {
      {"nothing picked", 0, 2, false, 0},
      {"block 8 against the right wall", 8, 2, false, 1},
      {"block 1 against block 8", 1, 2, false, 1},
      {"block 1 up its column", 1, 1, true, 1},
  };
  for (const auto& c : cases) {
    pz::BlockSlide b(l22::blockLayout95());
    if (c.block) {
      ASSERT_TRUE(b.pick(c.block)) << c.what;
    }
    const auto before = b.cellOf(c.block ? c.block : 1);
    EXPECT_EQ(b.push(c.direction), c.moved) << c.what;
    EXPECT_EQ(b.cellOf(c.block ? c.block : 1) != before, c.moved) << c.what;
    EXPECT_EQ(b.moves(), c.moves) << c.what;
    EXPECT_EQ(b.picked(), c.block) << c.what;
  }
}

TEST(Level22Boards, TheBlocksLeaveWithinTheMoveChallengesPresses) {
  const pz::BlockSlide b(l22::blockLayout95());
  const auto s = pz::solve(b);
  ASSERT_TRUE(s.found);
  EXPECT_EQ(s.moves(), 6);
  EXPECT_LE(s.moves(), l22::MOVES_95);
}

TEST(Level22Boards, ARingTurnsItsBlockOnePlaceAndFourTurnsGiveItBack) {
  const auto r = l22::ringBoard93();
  ASSERT_EQ(r.groups.size(), 9u);
  pz::RotationGroups b(r.start, r.goal, r.groups);
  ASSERT_TRUE(b.rotate(1));
  // q1 -> q2 -> q6 -> q5 -> q1.
  EXPECT_EQ(b.frame(2), r.start[0]);
  EXPECT_EQ(b.frame(6), r.start[1]);
  EXPECT_EQ(b.frame(5), r.start[5]);
  EXPECT_EQ(b.frame(1), r.start[4]);
  for (int k = 0; k < 3; ++k) b.rotate(1);
  EXPECT_EQ(b.frames(), r.start);
}

TEST(Level22Trap, TheRightSidesAndTheHazardWindows) {
  const int sides[] = {2, 1, 2, 1, 2, 0};
  for (int k = 1; k <= l22::TRAP_STEPS; ++k) EXPECT_EQ(l22::rightSide(k), sides[k - 1]) << k;
  const auto& tests = l22::hazardTests();
  ASSERT_EQ(tests.size(), 6u);
  struct Case {
    size_t test;
    int hazard, runner;
    bool due;
  };
  const Case cases[] = {
      {0, 50, 1, true},  {0, 49, 19, false}, {0, 200, 1, true}, {0, 1, 40, true},     // chain b1, run q1
      {1, 75, 1, true},  {1, 69, 24, false}, {2, 15, 1, true},  {2, 16, 164, false},  // ring c1, chain b2
      {3, 5, 34, true},  {3, 11, 34, false}, {4, 155, 1, true}, {4, 161, 24, false},  // ring c2, b3 for q5
      {5, 151, 1, true}, {5, 152, 1, false}, {5, 3, 30, true},  // b3 for q6, by q5's frames
  };
  for (const auto& c : cases)
    EXPECT_EQ(l22::hazardDue(tests[c.test], c.hazard, c.runner), c.due)
        << "test " << c.test << " at " << c.hazard << "/" << c.runner;
  // Step 5 tests q5 and the waiting q6 against b3, both by q5's frames; step 6 tests nothing.
  EXPECT_EQ(tests[5].step, 5);
  EXPECT_EQ(tests[5].runnerClip, tests[4].runnerClip);
  for (const auto& t : tests) EXPECT_LT(t.step, l22::TRAP_STEPS);
}

// The ways between views as the package draws them: the ways on and back between the scenes, the
// ways on that a clip's end opens inside that clip and in its scene's copy, the gates' hot-spots
// and the ways into the boards, the close-ups' backs; the ladder (main10's and its close-up's) up
// to main11 once zoom70's switch is thrown; every other move is code.
TEST(Level22Data, TheWaysBetweenViewsAreTheLevelsOwn) {
  const auto r =
      platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level22/Cryptwork22.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  levels::level22::Agamecontainer22 controller;
  auto level = testsupport::navLevelOf(*r.package, controller);
  level.backOf = [](const std::string& view) { return l22::sceneOf(view); };
  // By code: the boards back to their gates, the first-time jumps, the trap's crossing and skip,
  // the exit lock to the door and the door to the ending.
  level.code = {{"zoom91", "zoom6"},        {"zoom92", "zoom38"},      {"zoom93", "zoom28"},
                {"zoom94", "zoom58"},       {"zoom95", "zoom69"},      {"zoom58", "zoom94"},
                {"zoom5", "main1", true},   {"zoom6", "main1", true},  {"zoom9", "main2", true},
                {"zoom26", "main4", true},  {"zoom43", "main7", true}, {"zoom59", "main9", true},
                {"zoom70", "main10", true}, {"main4", "main5"},        {"zoom75", "main11", true},
                {"main11", "cong", true}};
  std::vector<testsupport::NavEdge> edges = {{"main2", "main3"},
                                             {"main5", "main6"},
                                             {"main7", "main8"},
                                             {"main9", "main10"},
                                             {"zoom9", "main2", "puz9", 10},
                                             {"zoom26", "main4", "puz26", 10},
                                             {"zoom43", "main7", "puz43", 20},
                                             {"zoom59", "main9", "puz59", 10},
                                             // The scenes' copies of those clips keep the ways in
                                             // the rooms, where the hot-spot may go (zoom26's).
                                             {"main1", "main2", "puz9", 10},
                                             {"main2", "main4", "puz26", 10},
                                             {"main5", "main7", "puz43", 20},
                                             {"main7", "main9", "puz59", 10},
                                             {"main10", "main11", "puz67", 10, "*"},
                                             {"zoom67", "main11", "puz67", 10, "*"},
                                             {"main4", "zoom93", "", 0, "*"},
                                             // The doorway on from main4, its way never shown:
                                             // the trap is the way on.
                                             {"main4", "main5", "", 0, "*"}};
  // Each scene's way back leads to the one before, but main4 and main9, entered through a clip's way
  // from main2 and main7, lead back there.
  for (int s = 2; s <= 11; ++s)
    edges.push_back({"main" + std::to_string(s), "main" + std::to_string(s == 4 ? 2 : s == 9 ? 7 : s - 1)});
  // The gates: their hot-spots on the scenes, and on the close-up the way into the board.
  for (auto [gate, board] :
       std::initializer_list<std::pair<int, int>>{{6, 91}, {28, 93}, {38, 92}, {47, 93}, {69, 95}}) {
    const std::string z = "zoom" + std::to_string(gate), clip = "puz" + std::to_string(gate);
    edges.push_back({l22::sceneOf(z), z, clip, 0, "*"});
    edges.push_back({z, "zoom" + std::to_string(board), clip, 1, "*"});
  }
  edges.push_back({"main7", "zoom58", "puz58", 0, "*"});
  edges.push_back({"zoom58", "zoom94", "puz58", 10, "*"});
  for (const auto& row : l22::viewRows()) {
    if (row.back.empty()) continue;
    edges.push_back({row.back, row.label, "", 0, "*"});
    edges.push_back({row.label, row.back});
  }
  EXPECT_EQ(testsupport::navigationIssues(level, edges), "");
}

// Each board asleep until its clue names, on its sign, the room its level's tables set that clue in
// (the room of the item whose view holds it, where that is an item's).
TEST(Level22Data, EachSleepingBoardsSignNamesTheRoomOfItsClue) {
  const auto pkg = testsupport::levelPackage("level22/Cryptwork22.pkg");
  ASSERT_TRUE(pkg);
  std::string faults;
  levels::level22::Agamecontainer22 controller;
  for (const auto& f : testsupport::sleepingBoardSignFaults(controller, *pkg, "Level22", testsupport::ClueRooms(controller)))
    faults += f + "\n";
  EXPECT_EQ(faults, "");
}

}  // namespace

// The items a socket set takes each in a socket of its own share one icon ("Symbol", "Button"):
// each must still look like no other such item, across all the sets, or the player cannot tell
// which socket an item goes in (nor that a gem of another set fits none of these).
TEST(Level22Data, ItemsThatGoInSocketsOfTheirOwnLookApart) {
  const auto r =
      platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level22/Cryptwork22.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  const auto* item = r.package->symbol("Item");
  ASSERT_TRUE(item);
  // What the item's picture draws on frame f: every piece but where it stands.
  auto drawn = [&](int f) {
    std::vector<std::tuple<int, std::string, platform::ShapeDef>> out;
    for (const auto& p : item->placements)
      if (p.firstFrame <= f && f <= p.lastFrame) out.emplace_back(int(p.kind), p.symbol, p.shape);
    return out;
  };
  std::vector<int> own;
  for (const auto& t : l22::levelSpec().sockets)
    for (const auto& s : t.sockets)
      if (!s.items.empty()) own.push_back(s.items.front());
  ASSERT_GE(own.size(), 10u) << "the iron, steel and diamond sets";
  for (size_t i = 0; i < own.size(); ++i)
    for (size_t j = i + 1; j < own.size(); ++j)
      EXPECT_NE(drawn(own[i]), drawn(own[j])) << "items " << own[i] << " and " << own[j] << " look alike";
}

// A hot-spot spent in a room bears the tick alone: the item once taken there (or, lying in two
// rooms, taken in the other) is in the bag or used up, and drawn again beside the tick it read as
// a leftover still lying there.
TEST(Level22Data, ARoomsSpentSealsDrawNoItem) {
  const auto pkg = testsupport::levelPackage("level22/Cryptwork22.pkg");
  ASSERT_TRUE(pkg);
  // Whether `symbol` or anything it places draws an item picture.
  std::function<bool(const std::string&, int)> drawsItem = [&](const std::string& symbol, int depth) {
    const auto* s = pkg->symbol(symbol);
    if (!s || depth > 6) return false;
    return std::any_of(s->placements.begin(), s->placements.end(), [&](const platform::PlacementDef& p) {
      return p.symbol == "Item" || (!p.symbol.empty() && drawsItem(p.symbol, depth + 1));
    });
  };
  int seals = 0;
  for (int room = 1; room <= 11; ++room)
    for (const auto* p : testsupport::placementsOnLabel(*pkg, "Level22", "main" + std::to_string(room))) {
      const std::string& n = p->name;
      if (n.size() < 6 || n.compare(n.size() - 6, 6, "_spent") != 0) continue;
      ++seals;
      EXPECT_FALSE(drawsItem(p->symbol, 0)) << "main" << room << ": " << n << " (" << p->symbol << ")";
    }
  EXPECT_GT(seals, 0);
}
