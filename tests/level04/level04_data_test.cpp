// Level 4's tables: the trap's corridor, the boards of the skippable puzzles (each solvable, the
// move puzzle in exactly its limit), the card check's art (each target answered by one open card)
// and the package against the tables.
#include "levels/level04/level04_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <set>

#include "engine/arms/tap_sequence.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/swap_board.h"
#include "engine/puzzles/token_board.h"
#include "levels/level04/agamecontainer4.h"
#include "platform/package/package_reader.h"
#include "solve_board/solver.h"
#include "support/level_tables.h"
#include "support/nav_lint.h"
#include "support/tap_presses.h"

namespace level04test {
namespace {

using namespace levels::level04;

// Shortest way through the corridor by the move table, as the cells visited.
std::vector<int> shortestTrapWay(int from, int to) {
  std::map<int, int> prev{{from, 0}};
  std::deque<int> q{from};
  while (!q.empty()) {
    int c = q.front();
    q.pop_front();
    for (int next : trapMoves()[size_t(c)])
      if (next && !prev.count(next)) {
        prev[next] = c;
        q.push_back(next);
      }
  }
  std::vector<int> way;
  for (int c = to; c; c = prev.count(c) ? prev[c] : 0) way.insert(way.begin(), c);
  return way;
}

TEST(Level04Data, TheCorridorLeadsFromTheStartToTheExitAndEveryMoveCanBeUndone) {
  EXPECT_EQ(shortestTrapWay(TRAP_START, TRAP_EXIT), (std::vector<int>{9, 4, 7, 10}));
  EXPECT_EQ(trapMoves()[9][2], 0);  // n3 from the start is a wall
  EXPECT_EQ(trapMoves()[9][0], 4);
  const int opposite[4] = {2, 3, 0, 1};
  for (int c = 1; c <= 9; ++c)
    for (int d = 0; d < 4; ++d) {
      const int t = trapMoves()[size_t(c)][size_t(d)];
      if (t && t != TRAP_EXIT) {
        EXPECT_EQ(trapMoves()[size_t(t)][size_t(opposite[d])], c) << c << " by n" << d + 1;
      }
    }
  EXPECT_EQ(trapMoves()[TRAP_EXIT], (std::array<int, 4>{0, 0, 0, 0}));
}

TEST(Level04Data, TheSlidePuzzleTakesElevenMovesAtLeastAndItsWayDoesIt) {
  auto d = slideBoard67();
  engine::puzzles::SlidingTiles b(d.start, d.goal, d.links, d.emptyFrame);
  auto best = engine::puzzles::solve(b);
  ASSERT_TRUE(best.found) << best.why;
  EXPECT_EQ(best.moves(), MOVES_67);

  // Only the neighbours of the empty place move from the start.
  for (int p = 1; p <= 7; ++p) EXPECT_EQ(b.plan(p).has_value(), p == 5 || p == 6) << p;
  for (int p : d.solution) ASSERT_TRUE(b.click(p)) << p;
  EXPECT_TRUE(b.solved());
  EXPECT_EQ(b.moves(), MOVES_67);
}

TEST(Level04Data, TheSwapAndTokenBoardsAreSolvedByTheSearch) {
  {
    // The goal is a set of pictures per row: an A* search, bounded below by the rows each picture
    // still has to cross (one swap moves two pictures by one row at most).
    auto d = swapBoard69();
    engine::puzzles::SwapBoard b(d.start, d.goal, d.links, {.unlinkedSelects = false, .sameDrops = true});
    EXPECT_TRUE(rowSetsHold69(d.goal)) << "the goal shown is one the rule takes";
    b.goalRule(rowSetsHold69);
    EXPECT_FALSE(b.solved());
    auto rowOf = [](int picture) {
      for (int r = 0; r < 3; ++r)
        for (int p : rowSets69()[size_t(r)])
          if (p == picture) return r;
      return 0;
    };
    engine::puzzles::SearchSpec spec;
    spec.next = [&d](const engine::puzzles::Frames& f,
                     const std::function<void(const engine::puzzles::Frames&)>& out) {
      for (int a = 1; a <= 12; ++a)
        for (int n : d.links[size_t(a - 1)])
          if (a < n) {
            auto g = f;
            std::swap(g[size_t(a - 1)], g[size_t(n - 1)]);
            out(g);
          }
    };
    spec.bound = [&rowOf](const engine::puzzles::Frames& f) {
      int rows = 0;
      for (int i = 0; i < 12; ++i) rows += std::abs(rowOf(f[size_t(i)]) - i / 4);
      return (rows + 1) / 2;
    };
    auto s = engine::puzzles::searchFrames(b, spec, {});
    ASSERT_TRUE(s.found) << s.why;
    EXPECT_EQ(s.moves(), 9);
    EXPECT_TRUE(rowSetsHold69(s.path.back()));
    for (int p : d.solution) b.click(p);
    EXPECT_TRUE(b.solved());
    EXPECT_EQ(b.moves(), 9);
  }
  {
    auto d = tokenBoard70();
    engine::puzzles::TokenBoard b(d.start, d.goal, d.links, d.emptyFrame, {.keepAfterMove = false});
    auto s = engine::puzzles::solve(b);
    ASSERT_TRUE(s.found) << s.why;
    EXPECT_EQ(s.moves(), 24);
    auto replay =
        engine::puzzles::TokenBoard(d.start, d.goal, d.links, d.emptyFrame, {.keepAfterMove = false});
    for (int c : d.solution) replay.click(c);
    EXPECT_TRUE(replay.solved());
    EXPECT_EQ(replay.moves(), 24);
    for (auto p : s.presses) engine::puzzles::pressBoard(b, p);
    EXPECT_TRUE(b.solved());
  }
}

TEST(Level04Data, TheRingPuzzleClearsPairsInOrderAndRestartsOnAWrongPress) {
  Rings68 r;
  r.restart();
  // Tile 1 shows 1 but tile 2 shows 8: a wrong press, back to the start.
  EXPECT_FALSE(r.press(1));
  EXPECT_EQ(r.tiles, ringBoard68().start);
  for (int i = 0; i < 7; ++i) r.turn(1);
  EXPECT_EQ(r.tiles[14], 1);
  EXPECT_TRUE(r.press(15));
  EXPECT_EQ(r.due(), 2);
  // Tile 16 has no partner: always wrong.
  Rings68 last;
  last.restart();
  last.tiles[15] = 1;
  EXPECT_FALSE(last.press(16));
  EXPECT_EQ(last.presses, 0);
  // A search over the turns finds each value's pair; the puzzle is solvable from its start.
  Rings68 s;
  s.restart();
  while (!s.solved()) {
    std::set<engine::puzzles::Frames> seen;
    bool cleared = false;
    for (int a = 0; a < 8 && !cleared; ++a)
      for (int b = 0; b < 8 && !cleared; ++b) {
        Rings68 t = s;
        for (int i = 0; i < a; ++i) t.turn(1);
        for (int i = 0; i < b; ++i) t.turn(2);
        for (int k = 1; k < 16 && !cleared; ++k)
          if (t.tiles[size_t(k - 1)] == t.due() && t.tiles[size_t(k)] == t.due()) {
            ASSERT_TRUE(t.press(k));
            s = t;
            cleared = true;
          }
      }
    ASSERT_TRUE(cleared) << "no pair for value " << s.due();
  }
  EXPECT_EQ(s.presses, 8);
}

// The frame labels of a package symbol, by frame.
std::map<int, std::string> labelsOf(const platform::PackageDef& pkg, const char* symbol) {
  std::map<int, std::string> out;
  for (const auto& [label, frame] : pkg.symbol(symbol)->labels) out[frame] = label;
  return out;
}

TEST(Level04Data, EachCardTargetIsAnsweredByExactlyOneOpenCard) {
  auto r = platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level04/Cryptwork4.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  const auto markers = labelsOf(*r.package, "Marker");
  const std::map<int, std::string> targets[3] = {
      labelsOf(*r.package, "Target0"), labelsOf(*r.package, "Target1"), labelsOf(*r.package, "Target2")};
  // The marker clips stand on the frames the tables give them.
  std::map<std::string, int> placed;
  for (const auto& p : r.package->symbol("Puz71")->placements) placed[p.name] = p.startFrame.value_or(1);
  for (int m = 17; m <= 28; ++m)
    ASSERT_EQ(placed["q" + std::to_string(m)], markerFrames71()[size_t(m - 17)]) << m;
  auto cardLabels = [&](int card) {
    std::array<std::string, 3> out;
    for (size_t j = 0; j < 3; ++j)
      out[j] = markers.at(markerFrames71()[size_t(cardMarkers71()[size_t(card - 1)][j] - 17)]);
    return out;
  };
  std::set<int> open;
  for (int c = 1; c <= 16; ++c) open.insert(c);
  for (size_t t = 0; t < targets71().size(); ++t) {
    std::array<std::string, 3> want;
    for (size_t j = 0; j < 3; ++j) want[j] = targets[j].at(targets71()[t][j]);
    std::vector<int> answering;
    for (int c : open)
      if (cardLabels(c) == want) answering.push_back(c);
    ASSERT_EQ(answering.size(), 1u) << "target " << t;
    open.erase(answering[0]);
  }
  EXPECT_TRUE(open.empty());
}

// Room 7's lock altar: the hollow its tile is set in stands clear above its wheels, over whose
// upper rims the tile stood.
TEST(Level04Data, TheLockAltarsTileStandsAboveItsWheels) {
  auto r = platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level04/Cryptwork4.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  const auto* altar = r.package->symbol("Puz49");
  ASSERT_TRUE(altar);
  double slotFoot = -1, wheelsTop = 1e9;
  for (const auto& p : altar->placements) {
    if (p.name == "slot") slotFoot = p.y + p.shape.h;
    if (p.name.size() == 2 && p.name[0] == 'q') wheelsTop = std::min(wheelsTop, p.y);
  }
  ASSERT_GE(slotFoot, 0);
  ASSERT_LT(wheelsTop, 1e9);
  EXPECT_LT(slotFoot, wheelsTop);
}

using testsupport::tapPresses;

TEST(Level04Data, TheTapAnswersComparedByTheirLastCharacter) {
  const auto& z15 = tapRows()[0].seq;
  EXPECT_EQ(tapPresses(z15, {"q1", "q3", "q5"}), std::make_pair(0, true));
  EXPECT_EQ(tapPresses(z15, {"q1", "q3", "q3"}).first, 3);
  // zoom30's two-digit names: q1 passes where q10 is due, and the next press then fails.
  const auto& z30 = tapRows()[2].seq;
  EXPECT_EQ(tapPresses(z30, {"q5", "q2", "q7", "q10", "q12", "q4", "q3"}), std::make_pair(0, true));
  EXPECT_EQ(tapPresses(z30, {"q5", "q2", "q7", "q1", "q12"}).first, 5);
}

struct Navigation {
  platform::PackagePtr package;
  levels::level04::Agamecontainer4 controller;
  testsupport::NavLevel level;
};

// The package's ways as the navigator reads them, with the moves the level makes by code: passages
// lead on at every visit once open, the corridor's exit to the crypt, the gates to their puzzles
// and back, the ending.
std::unique_ptr<Navigation> navigation() {
  auto nav = std::make_unique<Navigation>();
  auto r = platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level04/Cryptwork4.pkg");
  if (!r.ok()) return nullptr;
  nav->package = std::move(r.package);
  nav->level = testsupport::navLevelOf(*nav->package, nav->controller);
  nav->level.backOf = [](const std::string& view) { return sceneOf(view); };
  nav->level.code = {{"zoom7", "main3"},       {"zoom29", "main4"},  {"zoom33", "main5"},  {"zoom43", "main6"},
                     {"main6", "main7"},       {"zoom56", "main9"},  {"zoom63", "main10"}, {"main9", "main10"},
                     {"main10", "cong", true}, {"zoom2", "zoom67"},  {"zoom22", "zoom68"}, {"zoom43", "zoom69"},
                     {"zoom56", "zoom70"},     {"zoom63", "zoom71"}, {"zoom67", "zoom2"},  {"zoom68", "zoom22"},
                     {"zoom69", "zoom43"},     {"zoom70", "zoom56"}, {"zoom71", "zoom63"}};
  return nav;
}

TEST(Level04Data, TheWaysBetweenViewsAreTheLevelsOwn) {
  auto nav = navigation();
  ASSERT_TRUE(nav);
  // Scenes: main1 and main2, main7 and main8 both ways; room 3 back to room 1 through the symbol
  // door and on to room 2; the back buttons of main4 to main7 and main9.
  std::vector<testsupport::NavEdge> edges = {{"main1", "main2"}, {"main2", "main1"}, {"main3", "main1"},
                                             {"main3", "main2"}, {"main4", "main3"}, {"main5", "main4"},
                                             {"main6", "main5"}, {"main7", "main6"}, {"main7", "main8"},
                                             {"main8", "main7"}, {"main9", "main8"},
                                             // The plates of the objects a solve makes ways, once they are.
                                             {"main1", "main3", "puz7", 10}, {"main3", "main4", "puz29", 10},
                                             {"main4", "main5", "puz33", 20}};
  testsupport::addCloseUpEdges(edges, viewRows());
  EXPECT_EQ(testsupport::navigationIssues(nav->level, edges), "");
}

// A player who came into a room through a door a solve opened (or out of the corridor) finds a way
// back to the room that door stands in, and every way between rooms names the room it leads to.
TEST(Level04Data, EachRoomShowsTheWayBackToWhereItWasEnteredAndNamesWhereEachWayLeads) {
  auto nav = navigation();
  ASSERT_TRUE(nav);
  const auto* tl = platform::timelineSymbol(*nav->package);
  ASSERT_TRUE(tl);
  std::set<std::pair<std::string, std::string>> ways;
  for (const auto& b : testsupport::navButtons(nav->level)) {
    if (b.from.rfind("main", 0) != 0 || b.to.rfind("main", 0) != 0 || !b.via.empty()) continue;
    ways.insert({b.from, b.to});
    const int frame = tl->labels.at(b.from);
    const platform::PlacementDef* caption = nullptr;
    for (const auto& p : tl->placements)
      if (p.name == b.name + "_to" && p.firstFrame <= frame && frame <= p.lastFrame) caption = &p;
    ASSERT_TRUE(caption) << b.from << ": " << b.name << " names no room";
    // The room's word, on the plate across the doorway the way stands on.
    EXPECT_EQ(caption->symbol.rfind("WayPlate_WordRoom" + b.to.substr(4) + "_", 0), 0u)
        << b.from << ": " << b.name << " leads to " << b.to << ", named by " << caption->symbol;
  }
  std::set<std::string> rooms;
  for (const auto& [from, to] : ways) rooms.insert(from);
  std::set<std::pair<std::string, std::string>> entries;
  for (const auto& m : nav->level.code) {
    const std::string from = m.from.rfind("zoom", 0) == 0 ? sceneOf(m.from) : m.from;
    if (m.once || from.rfind("main", 0) != 0 || !rooms.count(m.to) || from == m.to) continue;
    entries.insert({from, m.to});
    EXPECT_TRUE(ways.count({m.to, from})) << m.to << " shows no way back to " << from << ", entered from there by "
                                          << m.from;
  }
  // Room 1's symbol door and the corridor's exit are among them.
  EXPECT_TRUE(entries.count({"main1", "main3"}));
  EXPECT_TRUE(entries.count({"main6", "main7"}));
}

}  // namespace
}  // namespace level04test
