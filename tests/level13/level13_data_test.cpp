// Level 13's tables: the boards take the moves their puzzles are known to need, the clues in the
// art answer the locks and panels they belong to, the panels take their presses, and the ways
// between the views are the level's own.
#include "levels/level13/level13_data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/puzzles/rotation_groups.h"
#include "levels/level13/agamecontainer13.h"
#include "levels/level_names.h"
#include "platform/core/runtime.h"
#include "platform/package/package_reader.h"
#include "solve_board/board_catalog.h"
#include "support/board_includes.h"
#include "support/level_tables.h"
#include "support/nav_lint.h"
#include "support/tap_presses.h"

namespace level13test {
namespace {

using namespace levels::level13;
namespace pz = engine::puzzles;

const platform::PackageDef& package() {
  static const auto r =
      platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level13/Cryptwork13.pkg");
  EXPECT_TRUE(r.ok()) << r.error.describe();
  return *r.package;
}

using testsupport::replayInclude;

TEST(Level13Data, TheBoardsTakeTheMovesTheirPuzzlesNeed) {
  const std::pair<const char*, int> fewest[] = {
      {"level13.puz61", 23}, {"level13.puz62", 8}, {"level13.puz63", 15}, {"level13.puz64", 19},
      {"level13.puz65", 6},  {"level13.puz66", 7}, {"level13.puz86", 14}, {"level13.puz87", 24}};
  for (const auto& [name, moves] : fewest)
    EXPECT_EQ(replayInclude(name), std::make_pair(moves, true)) << name;
  EXPECT_LE(7, MOVES_66) << "the move challenge can be won";
  for (const auto& l : {slideBoard63(), slideBoard87()})
    EXPECT_TRUE(pz::linksValid(l.links, int(l.start.size())));
  // Puzzle 86: a column down and up again, and the middle row both ways, restore the board.
  auto l = ringBoard86();
  pz::RotationGroups b(l.start, l.goal, l.groups);
  b.rotate(1);
  EXPECT_EQ((std::vector<int>{b.frame(1), b.frame(8), b.frame(15)}), (std::vector<int>{3, 1, 1}));
  b.rotate(15);
  b.rotate(8);
  b.rotate(16);
  for (int k = 1; k <= 21; ++k) EXPECT_EQ(b.frame(k), l.start[size_t(k - 1)]) << k;
}

TEST(Level13Data, TheCarriersPocketsTradeWithTheCellsTheyReach) {
  // Upright the pockets face the start column in their order; turned, the goal column reversed.
  struct Reach {
    int height;
    bool turned;
    std::array<int, 2> cells;
  };
  const Reach reach[] = {{0, false, {1, 2}}, {3, false, {4, 5}}, {0, true, {7, 6}}, {2, true, {9, 8}}};
  for (const auto& r : reach) EXPECT_EQ(carrierReach61(r.height, r.turned), r.cells) << r.height << r.turned;

  auto c = carrierStart61();
  EXPECT_FALSE(pressCarrier61(c, Press61::Up)) << "the upper stop";
  ASSERT_TRUE(pressCarrier61(c, Press61::Dock));  // picks up the pieces of q1 and q2
  EXPECT_EQ(c.pictures[0], EMPTY_61);
  EXPECT_EQ(c.pictures[1], EMPTY_61);
  EXPECT_EQ(c.pictures[10], 1);
  EXPECT_EQ(c.pictures[11], 2);
  ASSERT_TRUE(pressCarrier61(c, Press61::Down));
  ASSERT_TRUE(pressCarrier61(c, Press61::Dock));  // a full pocket against a full cell trades
  EXPECT_EQ(c.pictures[1], 1);
  EXPECT_EQ(c.pictures[10], EMPTY_61);
  EXPECT_EQ(c.pictures[11], 3);
  EXPECT_EQ(c.pictures[2], 2);
  for (int k = 0; k < 2; ++k) ASSERT_TRUE(pressCarrier61(c, Press61::Down));
  EXPECT_FALSE(pressCarrier61(c, Press61::Down)) << "the lower stop";
  // A turn twice is upright again; a fresh start keeps the carrier where it stood.
  ASSERT_TRUE(pressCarrier61(c, Press61::Turn));
  ASSERT_TRUE(pressCarrier61(c, Press61::Turn));
  EXPECT_FALSE(c.turned);
  const auto again = carrierStart61(c.height, c.turned);
  EXPECT_EQ(again.height, HEIGHTS_61 - 1);
  EXPECT_EQ(again.pictures, carrierStart61().pictures);
}

TEST(Level13Data, TheCarriersArtStandsWhereItsModelMeasures) {
  // The package draws the cells and the carrier where the model measures its reach.
  const auto* board = package().symbol("Puz61");
  const auto* carrier = package().symbol("Carrier61");
  ASSERT_TRUE(board && carrier);
  const Geometry61& g = GEOMETRY_61;
  auto at = [](const platform::SymbolDef* s, const std::string& name) -> const platform::PlacementDef* {
    for (const auto& p : s->placements)
      if (p.name == name) return &p;
    return nullptr;
  };
  for (int c = 1; c <= CELLS_61; ++c) {
    const auto* p = at(board, levels::n("q", c));
    ASSERT_TRUE(p) << c;
    EXPECT_EQ(p->x + g.cell / 2, c <= 5 ? g.leftX : g.rightX) << c;
    EXPECT_EQ(p->y + g.cell / 2, g.rowY + g.step * ((c - 1) % 5)) << c;
  }
  const auto* scorp = at(board, "scorp");
  ASSERT_TRUE(scorp);
  EXPECT_EQ(scorp->x, g.restX);
  EXPECT_EQ(scorp->y, g.topY);
  for (int k = 1; k <= 2; ++k) {
    const auto* m = at(carrier, levels::n("hit", k));
    ASSERT_TRUE(m) << k;
    EXPECT_EQ(m->x + g.marker / 2, g.pocketDx);
    EXPECT_EQ(m->y + g.marker / 2, k == 1 ? g.pocketDy1 : g.pocketDy2);
  }
}

TEST(Level13Data, PuzzleSixtyFivesLampsLightByTheirGroupsOfPlaces) {
  struct Case {
    std::vector<int> pieces;  // dropped, each on its own place
    std::vector<int> lit;
  };
  const Case cases[] = {{{}, {}},   {{5}, {}}, {{2, 5}, {1}}, {{3, 5}, {2}},
                        {{6}, {3}}, {{1}, {}}, {{1, 4}, {4}}, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4}}};
  for (const auto& c : cases) {
    auto b = dragBoard65();
    for (int k : c.pieces) EXPECT_EQ(b.drop(k, {k}), k);
    EXPECT_EQ(lampsLit65(b), c.lit) << testing::PrintToString(c.pieces);
  }
  // A piece is refused by another piece's place.
  auto b = dragBoard65();
  EXPECT_EQ(b.drop(1, {2}), 0);
}

// The text a clip of the package writes, on any frame, by the placement's name.
std::string textOf(const char* symbol, const char* name) {
  const auto* s = package().symbol(symbol);
  if (!s) return "no symbol " + std::string(symbol);
  for (const auto& p : s->placements)
    if (p.name == name) return p.text.text;
  return "";
}

// The text the close-up `label` writes on the level timeline.
std::string textOnView(const std::string& label, const std::string& name) {
  const auto* tl = package().symbol("Level13");
  const int frame = tl->labels.at(label);
  for (const auto& p : tl->placements)
    if (p.name == name && p.firstFrame <= frame && frame <= p.lastFrame) return p.text.text;
  return "";
}

// The wheels the close-up `label` draws as clue<i>, by place: the frame each shows.
std::map<int, int> drumsOnView(const std::string& label) {
  const auto* tl = package().symbol("Level13");
  const int frame = tl->labels.at(label);
  std::map<int, int> out;
  for (const auto& p : tl->placements)
    if (p.name.rfind("clue", 0) == 0 && p.name.size() > 4 && p.firstFrame <= frame && frame <= p.lastFrame)
      out[std::stoi(p.name.substr(4))] = p.startFrame.value_or(1);
  return out;
}

std::string code(int lock) {
  for (const auto& l : spotRows())
    if (l.n == lock && l.kind == Spot::Kind::Lock) {
      std::string s;
      for (int a : l.lock.ansarr) s += (s.empty() ? "" : " ") + std::to_string(a);
      return s;
    }
  return "no lock " + std::to_string(lock);
}

TEST(Level13Data, TheCluesInTheArtAnswerTheLocks) {
  // The clue close-ups each show their lock's code (zoom30 and zoom31 a half each).
  const std::pair<int, int> views[] = {{16, 20}, {21, 26}, {22, 32}, {27, 17}, {49, 53}};
  for (auto [view, lock] : views) EXPECT_EQ(textOnView(levels::zoom(view), "clue"), code(lock)) << view;
  // Each tablet draws its share of the chest's wheels in their places, the other's left dark.
  std::map<int, int> drums = drumsOnView("zoom30");
  const std::map<int, int> second = drumsOnView("zoom31");
  EXPECT_EQ(drums.size(), 3u);
  EXPECT_EQ(second.size(), 2u);
  drums.insert(second.begin(), second.end());
  std::string shown;
  for (const auto& [place, digit] : drums) shown += (shown.empty() ? "" : " ") + std::to_string(digit);
  EXPECT_EQ(drums.size(), 5u);
  EXPECT_EQ(drums.rbegin()->first, 5);
  EXPECT_EQ(shown, code(35));
  // The scrolls of the item views, and what the opened clips of zoom71 and zoom73 bring out.
  EXPECT_EQ(textOf("Direction7", "clue"), code(76));
  EXPECT_EQ(textOf("Graph9", "clue"), code(82));
  EXPECT_EQ(textOf("Insect10", "clue"), code(81));
  EXPECT_EQ(textOf("Puz71", "clue"), code(69));
  EXPECT_EQ(textOf("Puz73", "clue"), code(74));
  // The panels' orders, by the numbers their stones carry.
  EXPECT_EQ(textOf("Tick6", "clue"), "2 3 7");
  EXPECT_EQ(textOf("Arrow8", "clue"), "3 4 2 4");
}

// The shapes `placements` draw on `frame` with their corner inside x0..x1, y0..y1, shape by shape:
// kind, fill and corner count, and with `where` their places too.
std::string shapesIn(const std::vector<platform::PlacementDef>& placements, int frame, double x0, double x1,
                     double y0, double y1, bool where = true) {
  std::string sign;
  for (const auto& p : placements) {
    if (p.kind != platform::PlacementDef::Kind::Shape || p.firstFrame > frame || frame > p.lastFrame)
      continue;
    if (p.x < x0 || p.x > x1 || p.y < y0 || p.y > y1) continue;
    if (where) sign += "@" + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + " ";
    sign += std::to_string(int(p.shape.kind)) + " " + std::to_string(p.shape.fill) + " " +
            std::to_string(p.shape.points.size()) + ";";
  }
  return sign;
}

// What the close-up `label` draws on the plate beside its object (its sign).
std::string signOnView(const std::string& label, bool where = true) {
  const auto* tl = package().symbol("Level13");
  return shapesIn(tl->placements, tl->labels.at(label), 125, 200, 100, 178, where);
}

// What clip `symbol` draws on its frame `frame` in the box given.
std::string signIn(const char* symbol, int frame, double x0, double x1, double y0, double y1) {
  const auto* s = package().symbol(symbol);
  return s ? shapesIn(s->placements, frame, x0, x1, y0, y1, false) : "no symbol " + std::string(symbol);
}

// Whether the level's timeline places `name` on the frame of `label`.
bool placedOn(const std::string& label, const std::string& name) {
  const auto* tl = package().symbol("Level13");
  const int frame = tl->labels.at(label);
  for (const auto& p : tl->placements)
    if (p.name == name && p.firstFrame <= frame && frame <= p.lastFrame) return true;
  return false;
}

// The description's lists, which the level's code answers, are what the art draws: each board's
// panel stands on its room with the seal it shows once done with, each plain close-up's object with
// its sign, each find beside a close-up at its edge, and no other close-up or room holds a plain
// object or a board's panel.
TEST(Level13Data, ThePlacesTheDescriptionListsStandInTheArt) {
  const auto spec = levelSpec();
  std::set<std::pair<std::string, std::string>> listed;
  for (const auto& p : spec.skippables) listed.insert({sceneOf(p.destination), "board" + p.view.substr(4)});
  for (double z : spec.art.at(PLAIN_ART).at(0))
    listed.insert({levels::zoom(int(z)), levels::n("plain", int(z))});
  EXPECT_EQ(listed.size(), spec.skippables.size() + spec.art.at(PLAIN_ART).at(0).size());
  for (const auto& [label, place] : listed) {
    EXPECT_TRUE(placedOn(label, place)) << place << " on " << label;
    const char* sign = place.starts_with("board") ? "_spent" : "_waiting";
    EXPECT_TRUE(placedOn(label, place + sign)) << place << "'s sign on " << label;
  }
  const auto* tl = package().symbol("Level13");
  for (const auto& [label, frame] : tl->labels)
    for (const auto& p : tl->placements) {
      const bool answersNothing =
          !p.name.ends_with("_waiting") && !p.name.ends_with("_spent") &&
          (p.name.starts_with("plain") || p.name.starts_with("board"));
      if (answersNothing && p.firstFrame <= frame && frame <= p.lastFrame) {
        EXPECT_TRUE(listed.count({label, p.name})) << p.name << " on " << label << " is in no list";
      }
    }
  for (const auto& f : spec.art.at(FINDS_BESIDE_ART))
    EXPECT_TRUE(placedOn(levels::zoom(int(f.at(0))), levels::n("obj", int(f.at(2)))))
        << f.at(0) << " " << f.at(1);
}

// The placement `name` on the frame of `label`.
const platform::PlacementDef& placedAt(const std::string& label, const std::string& name) {
  const auto* tl = package().symbol("Level13");
  const int frame = tl->labels.at(label);
  for (const auto& p : tl->placements)
    if (p.name == name && p.firstFrame <= frame && frame <= p.lastFrame) return p;
  ADD_FAILURE() << name << " is not on " << label;
  return tl->placements.front();
}

// Every lock's close-up says under its wheels the numbers they run through, as its wheels show
// them: the eye lock's code takes a 10, and nothing said the wheels went past 9.
TEST(Level13Data, EveryLockSaysTheRangeItsWheelsTurnThrough) {
  for (const auto& s : spotRows()) {
    if (s.kind != Spot::Kind::Lock) continue;
    const auto* clip = package().symbol("Puz" + std::to_string(s.n));
    ASSERT_TRUE(clip) << s.n;
    std::string range, wheel;
    for (const auto& p : clip->placements) {
      if (p.name == "range") range = p.text.text;
      if (p.name == "n1") wheel = p.symbol;
    }
    const auto* wheelSym = package().symbol(wheel);
    ASSERT_TRUE(wheelSym) << s.n;
    // A lock's wheel never shows its last frame.
    EXPECT_EQ(range, "1\u2013" + std::to_string(wheelSym->totalFrames - 1)) << s.n;
  }
}

// The ring board's joined pieces are marked as such: each cell of a pair a tap swaps stands in a
// gold frame, and no other cell does. A thin bracket under two cells and a sentence left a player
// unsure which pieces joined.
TEST(Level13Data, TheRingBoardFramesEachJoinedPieceInGold) {
  const auto* board = package().symbol("Puz64");
  ASSERT_TRUE(board);
  for (int q = 1; q <= 12; ++q) {
    const platform::PlacementDef* cell = nullptr;
    for (const auto& p : board->placements)
      if (p.name == levels::n("q", q)) cell = &p;
    ASSERT_TRUE(cell) << q;
    bool framed = false;
    for (const auto& p : board->placements) {
      if (p.kind != platform::PlacementDef::Kind::Shape || p.shape.kind != platform::ShapeDef::Kind::Rect ||
          p.shape.fill != 0xD8AE48)
        continue;
      // The frame holds the cell's 40 x 40 piece with a margin round it.
      framed = framed || (p.x < cell->x && p.y < cell->y && p.x + p.shape.w > cell->x + 40 &&
                          p.y + p.shape.h > cell->y + 40);
    }
    EXPECT_EQ(framed, levels::level13::PAIR_CELLS_64.count(q) == 1) << "q" << q;
  }
}

// Room 2's star niche's signs stand under it only as far as the strip lets them, their item's plate
// under the niche of the middle column, where a player read them as that niche's: each points at
// the star niche, the tip of its pointer under the niche's foot, within its width.
TEST(Level13Data, TheStarNichesSignsPointAtIt) {
  // The niche's hot-spot, which the ladder's clip carries: a 100 x 100 Place scaled onto its box.
  const auto& ladder = placedAt("main2", "ladderbg2");
  const platform::PlacementDef* niche = nullptr;
  for (const auto& p : package().symbol(ladder.symbol)->placements)
    if (p.name == "zoom21") niche = &p;
  ASSERT_TRUE(niche);
  const double left = ladder.x + niche->x * ladder.scaleX;
  const double right = left + 100 * niche->scaleX * ladder.scaleX;
  const double foot = ladder.y + (niche->y + 100 * niche->scaleY) * ladder.scaleY;
  for (const char* name : {"ladderbg2_waiting", "ladderbg2_held"}) {
    const auto& sign = placedAt("main2", name);
    const auto* sym = package().symbol(sign.symbol);
    ASSERT_TRUE(sym) << name;
    bool points = false;
    for (const auto& p : sym->placements) {
      if (p.kind != platform::PlacementDef::Kind::Shape || p.shape.kind != platform::ShapeDef::Kind::Polygon) continue;
      for (const auto& [px, py] : p.shape.points) {
        const double x = sign.x + px, y = sign.y + py;
        points = points || (left <= x && x <= right && foot - 6 <= y && y <= foot + 6);
      }
    }
    EXPECT_TRUE(points) << name << " points at no niche";
  }
}

// What the engine draws over the rooms stays with its object: room 2's ladder stands clear of the
// doorway it rises over (drawn across it, the open way read as barred), and room 6's pulled lever,
// rendered swung out over the wall, is drawn only within its panel, on the close-up and in the room.
TEST(Level13Data, TheLadderAndThePulledLeverStayWithTheirObjects) {
  const auto& ladder = placedAt("main2", "ladderbg2");
  const auto& door = placedAt("main2", "maindoor2");
  for (const auto& p : package().symbol("LadderBg2")->placements) {
    if (p.kind == platform::PlacementDef::Kind::Shape) {
      EXPECT_LE(ladder.y + (p.y + p.shape.h) * ladder.scaleY, door.y + 3) << "a rail or rung at " << p.y;
    }
  }
  for (const char* sym : {"Puz67", "Puz67Copy"}) {
    const auto* lever = package().symbol(sym);
    int pulled = 0;
    for (const auto& p : lever->placements) {
      const bool rendered =
          p.kind == platform::PlacementDef::Kind::Shape && p.shape.kind == platform::ShapeDef::Kind::Picture;
      EXPECT_FALSE(rendered) << sym << " draws a rendered state past its box";
      if (p.kind != platform::PlacementDef::Kind::Symbol || !p.symbol.ends_with("Pulled")) continue;
      const auto* window = package().symbol(p.symbol);
      ++pulled;
      EXPECT_TRUE(window->mask) << p.symbol;
      EXPECT_EQ(std::make_pair(window->art->w, window->art->h), std::make_pair(lever->art->w, lever->art->h));
      EXPECT_EQ(std::make_tuple(p.x, p.y, p.scaleX, p.scaleY), std::make_tuple(0.0, 0.0, 1.0, 1.0));
    }
    EXPECT_EQ(pulled, 1) << sym;
  }
}

// A code is tried on the lock whose sign its clue shows: each lock's close-up and the close-ups
// showing its code carry one sign, and no two locks the same. zoom73's panel is a lock of its own:
// its plate bears its own sign, which its order's scroll bears too, and the code of zoom74 it opens
// onto bears zoom74's.
TEST(Level13Data, EachLockAndTheViewsShowingItsCodeShareASignOfTheirOwn) {
  const std::map<int, std::vector<int>> clues = {{20, {16}}, {26, {21}}, {32, {22}}, {17, {27}}, {35, {30, 31}},
                                                 {53, {49}}, {69, {71}}, {74, {}},   {73, {}}};
  std::set<std::string> signs;
  for (const auto& [lock, views] : clues) {
    const std::string sign = signOnView(levels::zoom(lock));
    EXPECT_NE(sign, "") << lock;
    EXPECT_TRUE(signs.insert(sign).second) << lock << " shares its sign with another lock";
    for (int v : views) EXPECT_EQ(signOnView(levels::zoom(v)), sign) << v << " for " << lock;
  }
  EXPECT_EQ(signIn("Puz73", 10, 0, 59, 120, 170), signOnView("zoom74", false));
  EXPECT_EQ(signIn("Arrow8", 10, 120, 180, 20, 80), signOnView("zoom73", false));
}

TEST(Level13Data, ThePanelsTakeTheirPresses) {
  Agamecontainer13 controller;
  auto seq = [&](const char* clip) { return *controller.arms().puzzles.row(clip)->taps; };
  struct Case {
    const char* clip;
    std::vector<std::string> presses;
    std::pair<int, bool> result;
  };
  const Case cases[] = {
      {"puz52", {"n2", "n3", "n7"}, {0, true}},
      {"puz52", {"n2", "n4"}, {2, false}},
      {"puz52", {"n1"}, {1, false}},
      {"puz73", {"n3", "n4", "n2", "n4"}, {0, true}},
      {"puz73", {"n3", "n4", "n4"}, {3, false}},
  };
  for (const auto& c : cases) EXPECT_EQ(testsupport::tapPresses(seq(c.clip), c.presses), c.result) << c.clip;
}

// A board a player may stall on offers help on its close-up: its video, its goal toggle, or a hint
// button with a card of its own.
TEST(Level13Data, EveryBoardOffersAVideoAGoalOrAHint) {
  const auto spec = levelSpec();
  const auto* cards = package().symbol("HintPics");
  ASSERT_TRUE(cards);
  for (const auto& p : spec.skippables) {
    if (p.video || p.clueToggle) continue;
    ASSERT_FALSE(p.hintButton.empty()) << p.view << " offers no help";
    const int card = std::atoi(p.hintButton.c_str() + std::string("mcHint_").size());
    EXPECT_LE(card, cards->totalFrames) << p.view << " has no card";
  }
}

TEST(Level13Data, TheRoutesAreEightStonesFromTheFirst) {
  for (int r = 0; r < 3; ++r) {
    const auto& stones = ROUTES[r];
    ASSERT_EQ(stones.size(), 8u) << r;
    EXPECT_EQ(stones.front(), 1) << r;
    for (size_t i = 1; i < stones.size(); ++i) EXPECT_NE(stones[i], stones[i - 1]) << r;
    for (int s : stones) EXPECT_TRUE(s >= 1 && s <= STONES) << r;
  }
}

// What the frog shows is what the stones are judged by: each route clip's keys put the frog on the
// route's stones in order, and it starts off every stone, so the first stone is a hop seen too.
TEST(Level13Data, TheFrogHopsOntoEveryStoneOfItsRouteFromTheBank) {
  const auto* trap = package().symbol("PathTrap");
  ASSERT_TRUE(trap);
  std::map<int, std::pair<double, double>> stoneAt;
  for (const auto& p : trap->placements)
    for (int s = 1; s <= STONES; ++s)
      if (p.name == levels::n("n", s)) stoneAt[s] = {p.x, p.y};
  ASSERT_EQ(int(stoneAt.size()), STONES);
  for (int r = 1; r <= 3; ++r) {
    const auto* route = package().symbol(levels::n("Route", r));
    ASSERT_TRUE(route && !route->placements.empty()) << r;
    const auto& frog = route->placements.front();
    const auto& keys = frog.keyframes;
    ASSERT_EQ(keys.size(), ROUTES[r - 1].size()) << r;
    // The frog's offset from the stone it sits on, taken from its first hop.
    const auto [sx, sy] = stoneAt[ROUTES[r - 1].front()];
    const double dx = keys.front().x.value_or(frog.x) - sx, dy = keys.front().y.value_or(frog.y) - sy;
    for (size_t i = 0; i < keys.size(); ++i) {
      const auto [x, y] = stoneAt[ROUTES[r - 1][i]];
      EXPECT_EQ(keys[i].x.value_or(-1), x + dx) << r << " hop " << i;
      EXPECT_EQ(keys[i].y.value_or(-1), y + dy) << r << " hop " << i;
      // Each stone holds the frog half a second at least, so the path can be followed.
      if (i) {
        EXPECT_GE(keys[i].frame - keys[i - 1].frame, platform::Runtime::FPS / 2) << r << " hop " << i;
      }
    }
    EXPECT_GT(keys.front().frame, 1) << r;
    EXPECT_GE(route->totalFrames - keys.back().frame + 1, platform::Runtime::FPS / 2) << r << " last stone";
    for (const auto& [s, at] : stoneAt)
      EXPECT_FALSE(frog.x == at.first + dx && frog.y == at.second + dy) << "route " << r << " starts on stone " << s;
  }
}

TEST(Level13Data, TheWaysBetweenViewsAreTheLevelsOwn) {
  Agamecontainer13 controller;
  auto level = testsupport::navLevelOf(package(), controller);
  level.backOf = [](const std::string& view) { return sceneOf(view); };
  // By code: the boards and drops that send the player on, the puzzles' ways to their gates, the
  // trap's end, the diamonds and the ending.
  level.code = {{"zoom6", "main1"},   {"zoom44", "main3"},  {"zoom51", "main5"},     {"zoom77", "main7"},
                {"zoom28", "zoom61"}, {"zoom61", "zoom28"}, {"zoom62", "zoom29"},    {"zoom63", "zoom39"},
                {"zoom64", "zoom43"}, {"zoom65", "zoom75"}, {"zoom66", "zoom79"},    {"zoom86", "zoom80"},
                {"zoom87", "zoom48"}, {"main8", "main9"},   {"zoom83", "main9"},     {"zoom84", "main9"},
                {"zoom83", "main11"}, {"zoom84", "main11"}, {"main11", "cong", true}};
  std::vector<testsupport::NavEdge> edges = {
      // Forward in the open frames of the doors and the board; the ways back.
      {"main1", "main2", "puz6", 34},
      {"main2", "main3", "doorbg2", 10},
      {"main2", "main4", "maindoor2", 10},
      {"main3", "main5", "puz44", 10},
      {"main5", "main7", "maindoor5", 10},
      {"main7", "main8", "door7", 10},
      {"main5", "main6"},
      {"main2", "main1"},
      {"main3", "main2"},
      {"main4", "main2"},
      {"main5", "main3"},
      {"main6", "main5"},
      {"main7", "main5"},
      {"main8", "main7"},
      {"main2", "zoom21", "ladderbg2", 10, "!puzzlesolved26"},
      // The gates' copies on the scenes, and their waiting frames' ways into the puzzles.
      {"main3", "zoom28", "puz28"},
      {"main3", "zoom29", "puz29"},
      {"main4", "zoom39", "puz39"},
      {"main4", "zoom43", "puz43"},
      {"main5", "zoom48", "puz48"},
      {"main7", "zoom75", "puz75"},
      {"main9", "zoom79", "puz79"},
      {"main9", "zoom80", "puz80"},
      {"zoom29", "zoom62", "puz29", 1},
      {"zoom39", "zoom63", "puz39", 1},
      {"zoom43", "zoom64", "puz43", 1},
      {"zoom48", "zoom87", "puz48", 1},
      {"zoom75", "zoom65", "puz75", 1},
      {"zoom79", "zoom66", "puz79", 1},
      {"zoom80", "zoom86", "puz80", 1},
      // Each board's panel in its room, into the gate it is played through.
      {"main3", "zoom28", "board61", 0, "*"},
      {"main3", "zoom29", "board62", 0, "*"},
      {"main4", "zoom39", "board63", 0, "*"},
      {"main4", "zoom43", "board64", 0, "*"},
      {"main5", "zoom48", "board87", 0, "*"},
      {"main7", "zoom75", "board65", 0, "*"},
      {"main9", "zoom79", "board66", 0, "*"},
      {"main9", "zoom80", "board86", 0, "*"}};
  // A find drawn beside a close-up, on its neighbour, leads into the neighbour's close-up.
  const auto spec = levelSpec();
  for (const auto& f : spec.art.at(levels::level13::FINDS_BESIDE_ART))
    edges.push_back({levels::zoom(int(f.at(0))), levels::zoom(int(f.at(1))), "", 0, "*"});
  // Each close-up is entered from its scene (main7's nooks, niches in its wall, from the cabinet of
  // zoom78 as well); each returns to its scene.
  for (const auto& [label, row] : controller.views().rows()) {
    if (row.back.empty()) continue;
    const int z = std::atoi(label.c_str() + 4);
    edges.push_back({row.back, row.label, "", 0, "*"});
    if (88 <= z && z <= 95) edges.push_back({"zoom78", row.label, "", 0, "*"});
    edges.push_back({row.label, row.back});
  }
  std::string issues;
  for (const auto& i : testsupport::lintNavigation(level, edges)) issues += i + "\n";
  EXPECT_EQ(issues, "");
}

}  // namespace
}  // namespace level13test
