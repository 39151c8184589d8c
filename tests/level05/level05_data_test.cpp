// Level 5's tables against each other: a flag typed differently in two tables, an item caption
// read from the wrong entry or a socket group taking the wrong item fails here.
#include "levels/level05/level05_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "engine/agamecontainer.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/token_board.h"
#include "platform/package/package_reader.h"
#include "solve_board/solver.h"
#include "support/level_tables.h"
#include "support/nav_lint.h"

using namespace levels::level05;

namespace {

// The record's keys the smoke test records, each once; that every flag the tables name is one of
// them is the level conformance test's (tests/levels_conformance/).
TEST(Level05Data, TheRecordsKeysAreListedOnceEach) {
  auto keys = booleanKeys();
  std::set<std::string> saved(keys.begin(), keys.end());
  EXPECT_EQ(saved.size(), keys.size()) << "a key is listed twice";
  // 59 solved flags, 40 pick-ups, 11 single drops, 23 sockets, 5 reward gates, 5 challenge flags.
  EXPECT_EQ(saved.size(), size_t(59 + 40 + 11 + 23 + 5 + 5));
}

TEST(Level05Data, CaptionsFromItem28OnAreReadOneEntryFurther) {
  const auto& c = strInventoryObject();
  ASSERT_EQ(c.size(), size_t(ITEM_COUNT + 1));
  EXPECT_EQ(c[0], "");
  const std::pair<int, const char*> expected[] = {
      {28, "Colorball"}, {29, "Symbol"},  {30, "Cluepaper"}, {31, "Woodpiece"}, {32, "Button"},
      {33, "Symbol"},    {34, "Wheel"},   {35, "Woodpiece"}, {36, "Woodpiece"}, {37, "Feather"},
      {38, "Feather"},   {39, "Feather"}, {40, "Woodpiece"}, {9, "Cluepaper "}, {27, "Ball"},
  };
  for (auto [item, caption] : expected) EXPECT_EQ(c[size_t(item)], caption) << "item " << item;
  for (int f = 1; f <= ITEM_COUNT; ++f) EXPECT_FALSE(c[size_t(f)].empty()) << "item " << f;
  // Every socket group shows one caption for all of its items.
  for (const auto& t : socketTargets()) {
    std::set<std::string> shown;
    for (int item : t.items) shown.insert(c[size_t(item)]);
    for (const auto& s : t.sockets)
      for (int item : s.items) shown.insert(c[size_t(item)]);
    EXPECT_EQ(shown.size(), 1u) << t.view;
  }
}

TEST(Level05Data, ItemViewsAndItem28sRemoval) {
  const std::pair<int, const char*> views[] = {
      {4, "iner1"}, {9, "iner2"}, {21, "iner3"}, {30, "iner4"}, {28, "iner5"}};
  auto examined = examineItems();
  ASSERT_EQ(examined.size(), std::size(views));
  for (size_t k = 0; k < examined.size(); ++k) {
    EXPECT_EQ(examined[k].item, views[k].first);
    EXPECT_EQ(examined[k].view, views[k].second);
  }
  // "iner5" is reached from "zoom95" with no return recorded: its close button must still leave.
  EXPECT_EQ(examined.back().fallback, "main5");
  auto again = reconsumed();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].item, 28);
  EXPECT_EQ(again[0].when, "obj29_taken");
}

TEST(Level05Data, SocketGroupsFillTheFirstFreeSocketExceptIronItsOwn) {
  auto targets = socketTargets();
  ASSERT_EQ(targets.size(), 6u);
  size_t sockets = 0;
  for (const auto& t : targets) {
    sockets += t.sockets.size();
    EXPECT_EQ(t.delayMs, 300) << t.view;
    EXPECT_EQ(t.sound, "slide") << t.view;
    EXPECT_FALSE(t.lockInput) << t.view;
    for (size_t k = 0; k < t.sockets.size(); ++k) EXPECT_EQ(t.sockets[k].clip, "i" + std::to_string(k + 1));
    if (t.view == "zoom31") {
      EXPECT_TRUE(t.items.empty());
      const int own[] = {15, 16, 17, 18};
      for (size_t k = 0; k < 4; ++k) EXPECT_EQ(t.sockets[k].items, std::vector<int>{own[k]});
      EXPECT_EQ(t.waitAt.label, "s1");
    } else {
      EXPECT_FALSE(t.items.empty()) << t.view;
      for (const auto& s : t.sockets) EXPECT_TRUE(s.items.empty()) << t.view << " " << s.flag;
      EXPECT_EQ(t.waitAt.frame, 1) << t.view;
    }
  }
  EXPECT_EQ(sockets, 23u);
  // Every single drop locks input and plays its target on from its waiting frame.
  auto drops = dropRules();
  EXPECT_EQ(drops.size(), 11u);
  for (const auto& r : drops) {
    EXPECT_TRUE(r.lockInput) << r.view;
    EXPECT_EQ(r.waitAt.frame, 1) << r.view;
    ASSERT_EQ(r.items.size(), 1u);
    EXPECT_EQ(r.flag, "i" + std::to_string(r.items[0]) + "_hit");
  }
}

TEST(Level05Data, LabelTableHoldsEveryLevelLabelOnce) {
  const auto names = levelSpec().labelNames();
  std::set<std::string> labels(names.begin(), names.end());
  // 86 labels, of which the engine binds "add", "start", "inst", "game" and "cong" itself.
  EXPECT_EQ(names.size(), size_t(86 - 5));
  EXPECT_EQ(labels.size(), names.size());
  for (const char* unused : {"zoom59", "zoom65", "zoom90", "iner6", "main8"})
    EXPECT_FALSE(labels.count(unused)) << unused;
}

}  // namespace

namespace {

namespace pz = engine::puzzles;

// The first press of each board as the players see it, and the fewest moves a search finds:
// puz92 must fit its 11-move challenge.
TEST(Level05Data, RotationBoardsTurnTheirGroupsAndSolveInTheirFewestMoves) {
  struct Case {
    int puzzle;
    int button;
    std::vector<std::pair<int, int>> after;  // piece, picture after the first press
    int fewest;                              // 0: not searched here
  };
  const Case cases[] = {
      {92, 1, {{1, 2}, {2, 1}, {3, 1}, {4, 2}}, 8},
      // puz93 takes 23 moves at the fewest: an exact search only the solver program runs
      // (board_solutions_test.cpp replays its include).
      {93, 1, {{1, 2}, {3, 5}, {4, 3}}, 0},
      {94, 1, {{2, 4}, {3, 3}}, 16},
  };
  for (const auto& c : cases) {
    auto d = rotationBoard(c.puzzle);
    pz::RotationGroups board(d.start, d.goal, d.groups);
    ASSERT_TRUE(board.rotate(c.button)) << c.puzzle;
    for (auto [piece, picture] : c.after)
      EXPECT_EQ(board.frames()[size_t(piece - 1)], picture) << c.puzzle << " q" << piece;
    if (c.fewest == 0) continue;
    pz::RotationGroups fresh(d.start, d.goal, d.groups);
    auto s = pz::solve(fresh);
    ASSERT_TRUE(s.found) << c.puzzle << ": " << s.why;
    EXPECT_EQ(s.moves(), c.fewest) << c.puzzle;
    if (c.puzzle == 92) {
      EXPECT_LE(s.moves(), MOVE_CHALLENGE_MOVES);
    }
  }
}

}  // namespace

namespace {

TEST(Level05Data, TokenAndTileBoardsSolveInTheirFewestMoves) {
  auto t = tokenBoard91();
  EXPECT_TRUE(engine::puzzles::linksValid(t.links, int(t.start.size())));
  // A move ends the selection; a second token or the same one drops it.
  engine::puzzles::TokenBoard tokens(t.start, t.goal, t.links, t.emptyFrame, {.keepAfterMove = false});
  EXPECT_EQ(tokens.click(1), engine::puzzles::TokenBoard::Click::Nothing);
  EXPECT_EQ(tokens.click(10), engine::puzzles::TokenBoard::Click::Selected);
  EXPECT_EQ(tokens.click(3), engine::puzzles::TokenBoard::Click::Dropped) << "node 3 is no neighbour of 10";
  tokens.click(10);
  EXPECT_EQ(tokens.click(4), engine::puzzles::TokenBoard::Click::Moved);
  EXPECT_EQ(tokens.selected(), 0);
  auto ts = engine::puzzles::solve(
      engine::puzzles::TokenBoard(t.start, t.goal, t.links, t.emptyFrame, {.keepAfterMove = false}));
  ASSERT_TRUE(ts.found) << ts.why;
  EXPECT_EQ(ts.moves(), 20);

  auto s = slidingTiles95();
  EXPECT_TRUE(engine::puzzles::linksValid(s.links, int(s.start.size())));
  engine::puzzles::SlidingTiles tiles(s.start, s.goal, s.links, s.emptyFrame);
  // The blank stands on place 7: only the tiles on places 1, 6 and 9 can move.
  for (int place = 1; place <= 9; ++place)
    EXPECT_EQ(tiles.plan(place).has_value(), place == 1 || place == 6 || place == 9) << "place " << place;
  auto ss = engine::puzzles::solve(tiles);
  ASSERT_TRUE(ss.found) << ss.why;
  EXPECT_EQ(ss.moves(), 26);
}

}  // namespace

namespace {

std::shared_ptr<const platform::PackageDef> package5() {
  auto r = platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level05/Cryptwork5.pkg");
  EXPECT_TRUE(r.ok()) << r.error.describe();
  return r.package;
}

// Symbol `name` of level 5's package, kept alive with it; null where either is missing.
struct Symbol5 {
  std::shared_ptr<const platform::PackageDef> pkg;
  const platform::SymbolDef* sym = nullptr;
};
Symbol5 symbol5(const char* name) {
  Symbol5 s{package5()};
  if (s.pkg) s.sym = s.pkg->symbol(name);
  EXPECT_NE(s.sym, nullptr) << name;
  return s;
}

testsupport::NavLevel navLevel(const platform::PackageDef& pkg, const engine::Agamecontainer& c) {
  auto level = testsupport::navLevelOf(pkg, c);
  level.backOf = [](const std::string& view) { return sceneOf(view); };
  // The jumps of the clips' ends (once each), the gates' redirects, the puzzles' hand-overs and
  // the ending.
  level.code = {{"zoom10", "main2", true}, {"zoom17", "main4", true}, {"zoom32", "main5", true},
                {"zoom33", "main6", true}, {"zoom35", "main6", true}, {"zoom57", "main7", true},
                {"zoom31", "zoom92"},      {"zoom53", "zoom93"},      {"zoom91", "zoom21"},
                {"zoom92", "zoom31"},      {"zoom93", "zoom53"},      {"zoom94", "zoom58"},
                {"zoom95", "iner5"},       {"zoom60", "promo"},       {"main7", "promo"},
                {"promo", "cong", true}};
  return level;
}

TEST(Level05Data, TheWaysBetweenViewsAreTheLevelsOwn) {
  auto pkg = package5();
  ASSERT_TRUE(pkg);
  engine::Agamecontainer controller(levelSpec());
  auto level = navLevel(*pkg, controller);
  // The back buttons of the scenes, always shown.
  std::vector<testsupport::NavEdge> edges = {{"main2", "main1"}, {"main2", "main3"}, {"main3", "main2"},
                                             {"main4", "main2"}, {"main5", "main4"}, {"main6", "main5"},
                                             {"main6", "main4"}, {"main7", "main4"}};
  // The forward buttons in the solved last frame of the clip that opens the scene, on the scene's
  // copy and on the close-up.
  const std::tuple<const char*, const char*, const char*> forward[] = {
      {"main1", "puz10", "main2"},  {"zoom10", "puz10", "main2"}, {"main2", "puz17", "main4"},
      {"zoom17", "puz17", "main4"}, {"main4", "puz32", "main5"},  {"zoom32", "puz32", "main5"},
      {"main4", "puz33", "main6"},  {"zoom33", "puz33", "main6"}, {"main5", "puz40", "main6"},
      {"zoom40", "puz40", "main6"}, {"zoom35", "puz35", "main6"}, {"main4", "puz62", "main7"}};
  for (const auto& [from, via, to] : forward) edges.push_back({from, to, via, 10, "*"});
  // Hot-spots inside clips: the gates' own on their scenes, the puzzles' in the gates' first frame.
  edges.push_back({"main3", "zoom21", "puz21", 0, "*"});
  edges.push_back({"main4", "zoom31", "puz31", 0, "*"});
  edges.push_back({"main7", "zoom58", "puz58", 0, "*"});
  edges.push_back({"zoom21", "zoom91", "puz21", 1, "*"});
  edges.push_back({"zoom58", "zoom94", "puz58", 1, "*"});
  edges.push_back({"iner5", "zoom95", "cp5", 1, "*"});
  testsupport::addCloseUpEdges(edges, viewRows());
  // The neighbours a close-up shows at its edges lead into their own close-ups.
  for (const auto& [z, beside] : spotsBeside())
    for (int m : beside) edges.push_back({"zoom" + std::to_string(z), "zoom" + std::to_string(m), "", 0, "*"});
  EXPECT_EQ(testsupport::navigationIssues(level, edges), "");
}

// Whatever the level did once, every scene leads to every other by the package's buttons alone
// (a close-up passed through counts; the moves the code makes do not).
TEST(Level05Data, EveryOpenedSceneStaysReachableByButtons) {
  auto pkg = package5();
  ASSERT_TRUE(pkg);
  engine::Agamecontainer controller(levelSpec());
  auto level = navLevel(*pkg, controller);
  std::multimap<std::string, std::string> edges;
  for (const auto& b : testsupport::navButtons(level)) edges.emplace(b.from, b.to);
  for (int a = 1; a <= 7; ++a) {
    const auto seen = testsupport::navlint_detail::reachable("main" + std::to_string(a), edges);
    for (int b = 1; b <= 7; ++b)
      EXPECT_TRUE(seen.count("main" + std::to_string(b))) << "main" << a << " never leads to main" << b;
  }
}

// Every code the locks open with is shown by the art that gives its clue.
TEST(Level05Data, TheCluesInTheArtAnswerTheLocks) {
  auto pkg = package5();
  ASSERT_TRUE(pkg);
  // Every text the package draws, without blanks.
  std::set<std::string> texts;
  for (const auto& [name, sym] : pkg->symbols)
    for (const auto& p : sym.placements)
      if (p.kind == platform::PlacementDef::Kind::Text) {
        std::string t;
        for (char ch : p.text.text)
          if (ch != ' ') t += ch;
        texts.insert(t);
      }
  // Locks whose clue is split over two views show both halves; zoom57's, from two rooms, each in
  // its place in the whole ("-" for a digit the other half gives).
  const std::map<int, std::vector<std::string>> split = {
      {12, {"56", "32"}}, {25, {"64", "82"}}, {57, {"14--", "--23"}}};
  const auto own = [](std::string half) {
    std::erase(half, '-');
    return half;
  };
  for (const auto& l : lockRows()) {
    if (l.lock.cluestr.empty()) continue;  // zoom28's lock has no clue
    std::string code;
    for (int f : l.lock.ansarr) code += std::to_string(f);
    if (auto it = split.find(l.n); it != split.end()) {
      EXPECT_EQ(own(it->second[0]) + own(it->second[1]), code) << "zoom" << l.n;
      for (const auto& half : it->second) EXPECT_TRUE(texts.count(half)) << "zoom" << l.n << " " << half;
    } else {
      EXPECT_TRUE(texts.count(code)) << "zoom" << l.n << ": no clue shows " << code;
    }
  }
}

}  // namespace

namespace {

// The panels compare the last character of the entry with the answer's at the same place: on
// zoom26, q1 after q2 and q8 counts as right (progress 30), and only q11 keeps that entry alive.
TEST(Level05Data, TapPanelsJudgeEachPressByItsLastCharacter) {
  const engine::arms::TapSequence* seq26 = nullptr;
  for (const auto& t : tapRows())
    if (t.n == 26) seq26 = &t.seq;
  ASSERT_NE(seq26, nullptr);
  // The progress a run of presses leaves: each right press adds the step, a wrong one clears it.
  auto progress = [](const engine::arms::TapSequence& seq, const std::vector<std::string>& presses) {
    std::string entry;
    std::vector<std::string> pressed;
    int p = 0;
    for (const auto& b : presses) {
      entry += b;
      pressed.push_back(b);
      if (engine::arms::TapSequences::matches(seq, entry, pressed)) {
        p += seq.progressStep;
      } else {
        entry.clear();
        pressed.clear();
        p = 0;
      }
    }
    return p;
  };
  EXPECT_EQ(progress(*seq26, {"q2", "q8", "q1"}), 30);
  EXPECT_EQ(progress(*seq26, {"q2", "q8", "q1", "q11"}), 40);
  EXPECT_EQ(progress(*seq26, {"q2", "q8", "q1", "q15"}), 0);
  // Every panel's own answer, pressed in order, is right at every press.
  for (const auto& t : tapRows()) {
    std::vector<std::string> presses;
    std::string rest = t.seq.strs;
    for (size_t at = 0; at < rest.size();) {
      size_t next = rest.find('q', at + 1);
      presses.push_back(rest.substr(at, next == std::string::npos ? std::string::npos : next - at));
      at = next == std::string::npos ? rest.size() : next;
    }
    EXPECT_EQ(progress(t.seq, presses), int(presses.size()) * t.seq.progressStep) << "zoom" << t.n;
  }
}

}  // namespace

namespace {

// Room 6's board of fifteen pieces draws on its face which pieces each of its eight buttons moves:
// a spoke from the button to each piece of its group, and none to any other piece.
using Point = std::pair<double, double>;

// The pairs of named places (n<k>, q<k>) a board's face joins by a band of four points, a spoke or
// a groove, on frame 1; a band's ends lie midway between its first and last, second and third.
std::set<std::pair<std::string, std::string>> joinedOnItsFace(const char* symbolName) {
  const auto [pkg, board] = symbol5(symbolName);
  std::set<std::pair<std::string, std::string>> joined;
  if (!board) return joined;
  std::map<std::string, Point> centres;
  for (const auto& p : board->placements) {
    if (p.kind != platform::PlacementDef::Kind::Symbol || p.firstFrame > 1 || p.name.empty()) continue;
    const auto* sym = pkg->symbol(p.symbol);
    if (!sym || !sym->art) continue;
    centres[p.name] = {p.x + sym->art->w * p.scaleX / 2, p.y + sym->art->h * p.scaleY / 2};
  }
  const auto at = [&](Point end) -> std::string {
    for (const auto& [name, c] : centres)
      if (std::hypot(c.first - end.first, c.second - end.second) < 3) return name;
    return {};
  };
  for (const auto& p : board->placements) {
    if (p.kind != platform::PlacementDef::Kind::Shape || p.firstFrame > 1 ||
        p.shape.kind != platform::ShapeDef::Kind::Polygon || p.shape.points.size() != 4)
      continue;
    const auto& q = p.shape.points;
    std::string from = at(Point{p.x + (q[0].first + q[3].first) / 2, p.y + (q[0].second + q[3].second) / 2});
    std::string to = at(Point{p.x + (q[1].first + q[2].first) / 2, p.y + (q[1].second + q[2].second) / 2});
    if (from.empty() || to.empty()) continue;
    if (from[0] == 'q' && to[0] == 'q' ? to < from : from[0] == 'q') std::swap(from, to);
    joined.insert({from, to});
  }
  return joined;
}

// Room 6's board of fifteen pieces draws on its face which pieces each of its eight buttons moves:
// a spoke from the button to each piece of its group, and none to any other piece.
TEST(Level05Data, EachButtonOfTheTurningBoardIsJoinedToThePiecesItMoves) {
  std::set<std::pair<std::string, std::string>> moves;
  const auto groups = rotationBoard(93).groups;
  for (size_t b = 0; b < groups.size(); ++b)
    for (int piece : groups[b]) moves.insert({"n" + std::to_string(b + 1), "q" + std::to_string(piece)});
  EXPECT_EQ(joinedOnItsFace("Puz93"), moves);
}

// The token board and the sliding tiles draw the lines their pieces move along, each link once and
// no other: with bare places, which moves a piece could make was learnt by trial.
TEST(Level05Data, TheLinkedBoardsDrawTheirLinks) {
  for (const auto& [name, layout] : {std::pair{"Puz91", tokenBoard91()}, std::pair{"Puz95", slidingTiles95()}}) {
    SCOPED_TRACE(name);
    std::set<std::pair<std::string, std::string>> links;
    for (size_t a = 0; a < layout.links.size(); ++a)
      for (int b : layout.links[a]) {
        std::string from = "q" + std::to_string(a + 1), to = "q" + std::to_string(b);
        if (to < from) std::swap(from, to);
        links.insert({from, to});
      }
    ASSERT_FALSE(links.empty());
    EXPECT_EQ(joinedOnItsFace(name), links);
  }
}

// What the strip's slot draws on item F's frame, as comparable lines.
std::vector<std::string> slotFrame(const platform::SymbolDef& slot, int f) {
  std::vector<std::string> drawn;
  for (const auto& p : slot.placements) {
    if (p.firstFrame > f || f > p.lastFrame) continue;
    std::ostringstream line;
    line << int(p.kind) << ' ' << p.symbol << ' ' << int(p.shape.kind) << ' ' << p.shape.w << 'x' << p.shape.h
         << ' ' << p.shape.fill << " @" << p.x << ',' << p.y;
    drawn.push_back(line.str());
  }
  return drawn;
}

// An item that opens a view at a tap never looks in the bag like one of its caption that does not:
// Room 1's wood piece shows a code, and the three found later, drawn alike, were tapped in vain.
TEST(Level05Data, AnItemThatOpensAtATapLooksApartFromThoseThatDoNot) {
  const auto [pkg, slot] = symbol5("Slot");
  ASSERT_NE(slot, nullptr);
  std::set<int> opens;
  for (const auto& e : examineItems()) opens.insert(e.item);
  const auto& caps = strInventoryObject();
  int pairs = 0;
  for (int a : opens)
    for (int b = 1; b <= ITEM_COUNT; ++b) {
      if (opens.count(b) || caps[size_t(b)] != caps[size_t(a)]) continue;
      ++pairs;
      EXPECT_NE(slotFrame(*slot, a), slotFrame(*slot, b)) << "item " << a << " opens, item " << b << " does not";
    }
  EXPECT_GT(pairs, 0) << "no item that opens shares its caption with one that does not";
}

// What a close-up shows of its room's other objects takes a tap into their own close-ups, as the
// room does: Room 1's niche close-up drew the next niche's box and a knob frame, and taps on them
// met nothing. Each spot goes with its room's.
TEST(Level05Data, TheNeighboursACloseUpShowsLeadIntoTheirOwnCloseUps) {
  const auto [pkg, tl] = symbol5("Level5");
  ASSERT_NE(tl, nullptr);
  std::map<int, std::set<int>> placed;
  for (const auto& [label, frame] : tl->labels) {
    if (label.rfind("zoom", 0) != 0) continue;
    for (const auto& p : tl->placements)
      if (p.firstFrame <= frame && frame <= p.lastFrame && p.symbol == "Place" && p.name.rfind("zoom", 0) == 0 &&
          p.name != label)
        placed[std::stoi(label.substr(4))].insert(std::stoi(p.name.substr(4)));
  }
  std::map<int, std::set<int>> table;
  for (const auto& [z, beside] : spotsBeside()) table[z].insert(beside.begin(), beside.end());
  EXPECT_EQ(placed, table);
  ASSERT_TRUE(placed.count(4) && placed[4].count(6)) << "Room 1's box niche beside the first niche";
  // Each is shown up close exactly as its room shows its spot.
  for (const auto& r : viewRows()) {
    if (r.label.rfind("zoom", 0) != 0) continue;
    std::set<int> rule;
    for (const auto& s : r.spotsAsInRoom) rule.insert(std::stoi(s.substr(4)));
    const int z = std::stoi(r.label.substr(4));
    EXPECT_EQ(rule, table.count(z) ? table[z] : std::set<int>{}) << r.label;
  }
}

}  // namespace
