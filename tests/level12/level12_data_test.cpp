// Level 12's tables: the flags the tables share are the record's, the boards of the skippable
// puzzles take the moves their puzzles are known to need, the art carries what the tables count,
// and the ways between the views are the level's own.
#include "levels/level12/level12_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/token_board.h"
#include "engine/views/view_tables.h"
#include "levels/level12/agamecontainer12.h"
#include "platform/package/package_reader.h"
#include "solve_board/board_catalog.h"
#include "support/board_includes.h"
#include "support/clue_room.h"
#include "support/level_tables.h"
#include "support/nav_lint.h"

namespace level12test {
namespace {

using namespace levels::level12;
namespace pz = engine::puzzles;

const platform::PackageDef& package() {
  static const auto r =
      platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level12/Cryptwork12.pkg");
  EXPECT_TRUE(r.ok()) << r.error.describe();
  return *r.package;
}

// The record holds no other progress numbers than these; that every flag the tables name is a key
// of the record is the level conformance test's (tests/levels_conformance/).
TEST(Level12Data, TheRecordHoldsSixtyFourSolvedFlags) {
  const auto keys = booleanKeys();
  EXPECT_EQ(std::count_if(keys.begin(), keys.end(),
                          [](const std::string& k) { return k.rfind("puzzlesolved", 0) == 0; }),
            64);
}

using testsupport::replayInclude;

TEST(Level12Data, TheBoardsTakeTheMovesTheirPuzzlesNeed) {
  // 61 in exactly the move challenge's limit; the others in their known fewest (63 counts the
  // selector's slides).
  const std::pair<const char*, int> fewest[] = {{"level12.puz61", MOVES_61}, {"level12.puz62", 9},
                                                {"level12.puz63", 21},       {"level12.puz64", 25},
                                                {"level12.puz65", 15},       {"level12.puz66", 15}};
  for (const auto& [name, moves] : fewest)
    EXPECT_EQ(replayInclude(name), std::make_pair(moves, true)) << name;
  for (const auto& l : {slideBoard61(), tokenBoard65()})
    EXPECT_TRUE(pz::linksValid(l.links, int(l.start.size())));
  // A two-piece ring swaps; the four-piece rings are the goal's groups of puzzle 64.
  auto b = ringBoard64();
  pz::RotationGroups r(b.start, b.goal, b.groups);
  r.rotate(2);
  EXPECT_EQ(r.frame(3), b.start[4]);
  EXPECT_EQ(r.frame(5), b.start[2]);
}

TEST(Level12Data, PuzzleSixtyFiveDropsItsSelectionAfterAMoveAndOnASecondPiece) {
  auto l = tokenBoard65();
  pz::TokenBoard b(l.start, l.goal, l.links, l.emptyFrame, {.keepAfterMove = false, .highlightTrail = false});
  struct Case {
    std::vector<int> presses;
    int selected;
    const char* why;
  };
  const Case cases[] = {
      {{1, 5}, 0, "a move ends the selection"},
      {{1, 2}, 0, "a second piece drops the first and is not selected"},
      {{4, 8}, 0, "an empty cell that is no neighbour drops it"},
      {{5}, 0, "an empty cell alone does nothing"},
      {{7}, 7, "a piece is selected"},
  };
  for (const auto& c : cases) {
    b.reset(true);
    for (int p : c.presses) b.click(p);
    EXPECT_EQ(b.selected(), c.selected) << c.why;
  }
  b.reset(true);
  b.click(1);
  b.click(5);
  EXPECT_EQ(b.frame(5), 1);
  EXPECT_EQ(b.frame(1), 8);
}

// The frame labels of a symbol, by frame.
std::map<int, std::string> labelsOf(const char* symbol) {
  std::map<int, std::string> out;
  for (const auto& [label, frame] : package().symbol(symbol)->labels) out[frame] = label;
  return out;
}

TEST(Level12Data, TheArtCarriesWhatTheTablesCount) {
  // Every wheel can show its answer (a wheel never rests on its last frame).
  const int wheel = package().symbol("Wheel")->totalFrames;
  for (const auto& s : spotRows())
    for (int a : s.lock.ansarr) EXPECT_LT(a, wheel) << "lock " << s.n;
  // The hero's stands and jumps; the fish windows lie inside jumps 3, 5 and 7.
  const auto hero = labelsOf("Hero");
  std::map<std::string, int> at;
  for (const auto& [f, l] : hero) at[l] = f;
  EXPECT_EQ(at["s1"], 1);
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(at["p" + std::to_string(k)], at["s" + std::to_string(k)] + 1);
  const int jumps[] = {3, 5, 7};
  const auto windows = beachPath().windows;
  ASSERT_EQ(windows.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_GT(windows[size_t(i)].first, at["p" + std::to_string(jumps[i])]);
    EXPECT_LT(windows[size_t(i)].last, at["s" + std::to_string(jumps[i] + 1)]);
  }
  // The sling's aiming labels.
  const auto sling = labelsOf("Sling");
  std::set<std::string> slingLabels;
  for (const auto& [f, l] : sling) slingLabels.insert(l);
  for (int pot = 1; pot <= 5; ++pot) EXPECT_TRUE(slingLabels.count(AIM_LABEL[pot])) << pot;
}

// The colours of a knob's map: its lit cells and the rest.
constexpr uint32_t MAP_LIT = 0xFFE27A, MAP_UNLIT = 0x4A4136;

// Each knob of the ring boards (room 4's, room 7's) bears a map of the board's places with its
// ring's places lit, laid row by row as the board lays its pieces: the knob shows what it turns
// before it is turned.
TEST(Level12Data, EachRingKnobMapsThePiecesItTurns) {
  struct Board {
    const char* symbol;
    int rows, cols;
    std::vector<std::vector<int>> rings;
    // Puzzle 64's four-piece rings each stand as a square, turned alike: clockwise.
    bool squares;
  };
  using Kind = platform::PlacementDef::Kind;
  for (const Board& c : {Board{"Puz64", 4, 4, ringBoard64().groups, true},
                         Board{"Puz66", 3, 4, ringBoard66().groups, false}}) {
    SCOPED_TRACE(c.symbol);
    const auto* board = package().symbol(c.symbol);
    ASSERT_TRUE(board);
    const int places = c.rows * c.cols;
    std::vector<const platform::PlacementDef*> pieces(size_t(places), nullptr);
    for (const auto& p : board->placements)
      for (int k = 1; k <= places; ++k)
        if (p.name == "q" + std::to_string(k)) pieces[size_t(k - 1)] = &p;
    // The pieces lie on a grid of `rows` x `cols`: each piece's row and column by its place.
    std::set<double> xs, ys;
    for (int k = 1; k <= places; ++k) {
      ASSERT_TRUE(pieces[size_t(k - 1)]) << "q" << k;
      xs.insert(pieces[size_t(k - 1)]->x);
      ys.insert(pieces[size_t(k - 1)]->y);
    }
    ASSERT_EQ(int(xs.size()), c.cols);
    ASSERT_EQ(int(ys.size()), c.rows);
    const auto rowOf = [&](int q) { return int(std::distance(ys.begin(), ys.find(pieces[size_t(q - 1)]->y))); };
    const auto colOf = [&](int q) { return int(std::distance(xs.begin(), xs.find(pieces[size_t(q - 1)]->x))); };
    std::set<int> cells;
    for (int k = 1; k <= places; ++k) cells.insert(rowOf(k) * c.cols + colOf(k) + 1);
    EXPECT_EQ(int(cells.size()), places) << "one piece to a place";
    for (size_t i = 0; i < c.rings.size(); ++i) {
      const std::string knob = "n" + std::to_string(i + 1);
      SCOPED_TRACE(knob);
      const auto& ring = c.rings[i];
      const auto at = std::find_if(board->placements.begin(), board->placements.end(),
                                   [&](const auto& p) { return p.kind == Kind::Button && p.name == knob; });
      ASSERT_NE(at, board->placements.end());
      const auto inKnob = [&](const platform::PlacementDef& p) {
        return p.kind == Kind::Shape && p.x >= at->x && p.y >= at->y && p.x + p.shape.w <= at->x + at->shape.w &&
               p.y + p.shape.h <= at->y + at->shape.h;
      };
      // The map's plate, then its cells: lit ones gold.
      const auto plate = std::find_if(board->placements.begin(), board->placements.end(), [&](const auto& p) {
        return inKnob(p) && p.shape.kind == platform::ShapeDef::Kind::Rect && p.shape.fill == 0x2B2116;
      });
      ASSERT_NE(plate, board->placements.end()) << "no map on the knob";
      const double cell = plate->shape.w / c.cols;
      std::set<int> lit, drawn, turned;
      for (const auto& p : board->placements) {
        if (!inKnob(p) || &p == &*plate || p.shape.kind != platform::ShapeDef::Kind::Rect) continue;
        const int col = int((p.x - plate->x) / cell), row = int((p.y - plate->y) / cell);
        if (col >= c.cols || row >= c.rows) continue;
        drawn.insert(row * c.cols + col + 1);
        if (p.shape.fill == MAP_LIT) lit.insert(row * c.cols + col + 1);
      }
      for (int q : ring) turned.insert(rowOf(q) * c.cols + colOf(q) + 1);
      EXPECT_EQ(int(drawn.size()), places) << "a cell for each place";
      EXPECT_EQ(lit, turned) << "the map lights the places of the pieces its ring turns";
      if (!c.squares) continue;
      if (ring.size() == 2) {
        EXPECT_EQ(std::abs(rowOf(ring[0]) - rowOf(ring[1])) + std::abs(colOf(ring[0]) - colOf(ring[1])), 1)
            << "a swap joins two pieces side by side";
        continue;
      }
      // Each piece passes its picture on to the next of the ring: round the square clockwise, one
      // step right, down, left or up in turn on the stage.
      ASSERT_EQ(ring.size(), 4u);
      const int steps[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
      const auto step = [&](int a, int b) {
        for (int s = 0; s < 4; ++s)
          if (rowOf(b) - rowOf(a) == steps[s][0] && colOf(b) - colOf(a) == steps[s][1]) return s;
        return -1;
      };
      const int first = step(ring[0], ring[1]);
      ASSERT_GE(first, 0) << "q" << ring[0] << " passes on to a piece beside it";
      for (size_t k = 1; k < 4; ++k)
        EXPECT_EQ(step(ring[k], ring[(k + 1) % 4]), (first + int(k)) % 4)
            << "q" << ring[k] << " passes on clockwise round its square";
    }
  }
}

// The column board's and ring boards' knobs read at a glance at the window's size: each at least
// 40 px on its smaller side, as every pressed control, with its arrow at least `arrow` px and the
// cells of its map at least `cell` px (at 5 to 10 px the ring knobs' maps could be read only by
// trying each knob or zooming in), and what shows a knob's move is drawn in its light ink or in the
// dark rim under that ink (thin red ways over the map's gold cells did not read).
TEST(Level12Data, TheBoardsKnobsAreLargeEnoughToReadAtAGlance) {
  using Kind = platform::PlacementDef::Kind;
  using Shape = platform::ShapeDef::Kind;
  struct Board {
    const char* symbol;
    double cell, arrow;
  };
  for (const Board& b : {Board{"Puz63", 10, 22}, Board{"Puz64", 13, 22}, Board{"Puz66", 13, 22}}) {
    SCOPED_TRACE(b.symbol);
    const auto* board = package().symbol(b.symbol);
    ASSERT_TRUE(board);
    int knobs = 0;
    for (const auto& knob : board->placements) {
      if (knob.kind != Kind::Button) continue;
      ++knobs;
      SCOPED_TRACE(knob.name);
      EXPECT_GE(std::min(knob.shape.w, knob.shape.h), 40);
      double arrow = 0, cell = 1e9;
      for (const auto& p : board->placements) {
        if (p.kind != Kind::Shape || p.x < knob.x || p.y < knob.y || p.x >= knob.x + knob.shape.w ||
            p.y >= knob.y + knob.shape.h)
          continue;
        if (p.shape.kind == Shape::Polygon) {
          EXPECT_TRUE(p.shape.fill == 0xFFF4D8 || p.shape.fill == 0x2B2116)
              << "a mark of the knob's move in " << std::hex << p.shape.fill;
        }
        // An arrow is drawn in the knob's light ink: a head, or a ring with its head.
        if (p.shape.kind == Shape::Polygon && p.shape.fill == 0xFFF4D8) {
          double w = 0, h = 0;
          for (const auto& [x, y] : p.shape.points) w = std::max(w, x), h = std::max(h, y);
          arrow = std::max(arrow, std::max(w, h));
        } else if (p.shape.kind == Shape::Ellipse && p.shape.line == 0xFFF4D8) {
          arrow = std::max(arrow, std::max(p.shape.w, p.shape.h));
        } else if (p.shape.kind == Shape::Rect && (p.shape.fill == MAP_LIT || p.shape.fill == MAP_UNLIT)) {
          cell = std::min(cell, std::min(p.shape.w, p.shape.h));
        }
      }
      EXPECT_GE(arrow, b.arrow) << "its arrow";
      EXPECT_GE(cell, b.cell) << "its map's cells";
    }
    EXPECT_GE(knobs, 4);
  }
}

// A ring knob's sign says how its pieces move, in the signs room 4's rule words teach: two arrows
// where its two pieces swap, one straight arrow where they move along their row, a round arrow (a
// light ring with its head) where they go round. Room 7's knobs that turn three pieces bore arrows
// there and back, read as a swap.
TEST(Level12Data, EachRingKnobsSignSaysHowItsPiecesMove) {
  using Kind = platform::PlacementDef::Kind;
  using Shape = platform::ShapeDef::Kind;
  struct Board {
    const char* symbol;
    std::vector<std::vector<int>> rings;
  };
  for (const Board& c : {Board{"Puz64", ringBoard64().groups}, Board{"Puz66", ringBoard66().groups}}) {
    SCOPED_TRACE(c.symbol);
    const auto* board = package().symbol(c.symbol);
    ASSERT_TRUE(board);
    // The row a piece stands in on the board: its y.
    const auto rowOf = [&](int q) {
      const auto p = std::find_if(board->placements.begin(), board->placements.end(),
                                  [&](const auto& p) { return p.name == "q" + std::to_string(q); });
      return p == board->placements.end() ? -1.0 : p->y;
    };
    for (size_t i = 0; i < c.rings.size(); ++i) {
      const std::string name = "n" + std::to_string(i + 1);
      SCOPED_TRACE(name);
      const auto knob = std::find_if(board->placements.begin(), board->placements.end(),
                                     [&](const auto& p) { return p.kind == Kind::Button && p.name == name; });
      ASSERT_NE(knob, board->placements.end());
      int arrows = 0, rings = 0;
      for (const auto& p : board->placements) {
        if (p.kind != Kind::Shape || p.x < knob->x || p.y < knob->y || p.x >= knob->x + knob->shape.w ||
            p.y >= knob->y + knob->shape.h)
          continue;
        if (p.shape.kind == Shape::Polygon && p.shape.fill == 0xFFF4D8) ++arrows;
        if (p.shape.kind == Shape::Ellipse && p.shape.line == 0xFFF4D8) ++rings;
      }
      const auto& ring = c.rings[i];
      std::set<double> rows;
      for (int q : ring) rows.insert(rowOf(q));
      ASSERT_FALSE(rows.count(-1.0)) << "a piece of the ring not on the board";
      if (ring.size() == 2) {
        EXPECT_EQ(arrows, 2) << "a swap's two arrows";
        EXPECT_EQ(rings, 0);
      } else if (rows.size() == 1) {
        EXPECT_EQ(arrows, 1) << "one straight arrow along the row";
        EXPECT_EQ(rings, 0);
      } else {
        EXPECT_EQ(rings, 1) << "a round arrow for " << ring.size() << " pieces going round";
        EXPECT_EQ(arrows, 1) << "its head alone";
      }
    }
  }
}

// A gate whose board is done lights the head of its niche from side to side, as wide as the seal
// it showed before, in its close-up and on its room alike: a round gold-rimmed light there read as
// a medallion to take.
TEST(Level12Data, ADoneGateLightsItsNichesHeadAcrossItsWidth) {
  using Shape = platform::ShapeDef::Kind;
  for (int gate : {1, 27, 37, 46, 51}) {
    for (const std::string& symbol : {"Puz" + std::to_string(gate), "Puz" + std::to_string(gate) + "Copy"}) {
      SCOPED_TRACE(symbol);
      const auto* clip = package().symbol(symbol);
      ASSERT_TRUE(clip);
      const platform::PlacementDef *lit = nullptr, *seal = nullptr;
      for (const auto& p : clip->placements) {
        if (p.name == "lit") lit = &p;
        if (p.shape.kind == Shape::Rect && p.shape.fill == 0x3C64B4) seal = &p;
      }
      ASSERT_TRUE(lit && seal);
      EXPECT_EQ(lit->shape.kind, Shape::Rect);
      EXPECT_DOUBLE_EQ(lit->x, seal->x);
      EXPECT_DOUBLE_EQ(lit->shape.w, seal->shape.w);
      EXPECT_EQ(lit->shape.lineWidth, 0) << "no rim of its own";
    }
  }
}

// Each scroll that wakes a board says which board, where it stands: a note of only its goal ("Two
// holes") read as a riddle until the board was found by chance.
TEST(Level12Data, EachScrollThatWakesABoardNamesIt) {
  for (const char* clue : {"Clue7.clue", "Clue9.clue", "Clue10.clue"}) {
    SCOPED_TRACE(clue);
    const auto caption = package().captions.find(clue);
    ASSERT_NE(caption, package().captions.end());
    const std::string& english = caption->second.texts.at("english");
    EXPECT_EQ(english.rfind("On this room's blue panel, ", 0), 0u) << english;
  }
}

// A panel's buttons come up again 200 ms after a press (100 ms on zoom15): what stays is the
// progress clip, one step of frames per press of the answer so that its last frame is the last
// right press, and the refusal sign over the buttons that a wrong or early press shows.
TEST(Level12Data, EveryPressOfAPanelLeavesASignThatOutlastsItsButton) {
  int panels = 0;
  for (const auto& s : spotRows()) {
    if (s.kind != SpotKind::Taps) continue;
    ++panels;
    const std::string view = "zoom" + std::to_string(s.n);
    const std::string bar = testsupport::symbolOnLabel(package(), "Level12", view, s.taps.progress);
    ASSERT_FALSE(bar.empty()) << view << " shows no " << s.taps.progress;
    EXPECT_EQ(package().symbol(bar)->totalFrames, int(s.taps.strs.size()) / 2 * s.taps.progressStep) << view;
    EXPECT_EQ(testsupport::symbolOnLabel(package(), "Level12", view, "puz" + std::to_string(s.n) + "_refused"),
              "Refused")
        << view;
  }
  EXPECT_EQ(panels, 4);
}

TEST(Level12Data, TheStoryShowsItsOwnSubtitleFromEachCueToTheNext) {
  const auto* story = package().symbol("Story");
  ASSERT_NE(story, nullptr);
  std::vector<const platform::PlacementDef*> subs;
  for (const auto& p : story->placements)
    if (p.name == "txt") subs.push_back(&p);
  ASSERT_EQ(subs.size(), std::size(STORY_CUES));
  std::set<std::string> english;
  for (size_t k = 0; k < subs.size(); ++k) {
    EXPECT_EQ(subs[k]->firstFrame, STORY_CUES[k]) << k;
    EXPECT_EQ(subs[k]->lastFrame, k + 1 < subs.size() ? STORY_CUES[k + 1] - 1 : story->totalFrames) << k;
    const auto* c = package().caption("Story", "txt", subs[k]->symbol);
    ASSERT_NE(c, nullptr) << subs[k]->symbol;
    english.insert(c->texts.at("english"));
  }
  EXPECT_EQ(english.size(), subs.size()) << "a subtitle repeats";
}

TEST(Level12Data, PuzzleSixtyThreesSelectorStartsAtTheColumnTheSolutionStartsFrom) {
  const auto* board = package().symbol("Puz63");
  ASSERT_NE(board, nullptr);
  double s1 = -1, q1 = -1;
  for (const auto& p : board->placements) {
    if (p.name == "s1") s1 = p.x;
    if (p.name == "q1") q1 = p.x;
  }
  ASSERT_GE(s1, 0);
  EXPECT_EQ(std::lround((s1 - q1) / COLUMN_DX_63) + 1, START_COLUMN_63);
  // The slides stop at the ends; the turns act on the selected column.
  ColumnBoard63 b;
  EXPECT_FALSE(b.press(2));
  EXPECT_TRUE(b.press(1));
  EXPECT_TRUE(b.press(1));
  EXPECT_FALSE(b.press(1));
  EXPECT_EQ(b.column, 3);
  ASSERT_TRUE(b.press(3));
  const auto start = ringBoard63().start;
  EXPECT_EQ(b.rings.frame(3), start[5]) << "q6's picture passes to q3";
  EXPECT_EQ(b.rings.frame(1), start[0]) << "the first column's ring stands still";
}

// The placement `name` on `label`'s frame of the level timeline, or null.
const platform::PlacementDef* onScene(const std::string& label, const std::string& name) {
  const auto* tl = package().symbol("Level12");
  const int frame = tl->labels.at(label);
  for (const auto& p : tl->placements)
    if (p.name == name && p.firstFrame <= frame && frame <= p.lastFrame) return &p;
  return nullptr;
}

// What lies in a close-up shows on its scene, and goes with its hot-spot once taken; a gate's way
// in is a child of the gate's clip on its scene, which the gate hides with its last reward.
TEST(Level12Data, TheScenesShowTheirPickUpsAndTheGatesWaysIn) {
  struct Loose {
    const char* scene;
    int item;
    const char* spot;
  };
  const std::vector<Loose> loose = {{"main1", 5, "zoom4"},   {"main3", 24, "zoom24"}, {"main3", 25, "zoom25"},
                                    {"main5", 30, "zoom38"}, {"main5", 35, "zoom44"}, {"main5", 36, "zoom45"},
                                    {"main5", 46, "zoom57"}, {"main7", 38, "zoom47"}};
  const auto rows = viewRows();
  auto hiddenWhen = [&rows](const std::string& scene, const std::string& path) {
    for (const auto& r : rows)
      if (r.label == scene)
        for (const auto& t : r.hideWhen)
          if (t.path == path) return t.when;
    return std::string("never");
  };
  for (const auto& l : loose) {
    const std::string obj = "obj" + std::to_string(l.item);
    SCOPED_TRACE(obj);
    const auto* p = onScene(l.scene, obj);
    ASSERT_TRUE(p) << l.scene << " shows no " << obj;
    EXPECT_EQ(p->symbol, "Item");
    EXPECT_EQ(p->startFrame.value_or(0), l.item) << "the item's own picture";
    EXPECT_FALSE(p->inputEnabled) << "the hot-spot under it opens the close-up";
    EXPECT_EQ(hiddenWhen(l.scene, obj), "obj" + std::to_string(l.item) + "_taken");
    EXPECT_EQ(hiddenWhen(l.scene, obj), hiddenWhen(l.scene, l.spot));
  }
  testsupport::NavLevel level;
  level.package = &package();
  level.timeline = "Level12";
  level.backOf = [](const std::string& view) { return sceneOf(view); };
  Agamecontainer12 controller;
  std::vector<std::string> gates;
  for (const auto& g : gateRows()) gates.push_back("zoom" + std::to_string(g.n));
  EXPECT_EQ(testsupport::gateWayInIssues(level, controller.arms().puzzles.gates(), gates), "");
}

// The column board and the two ring boards sleep until their scrolls are opened; each sign names
// the room its scroll is found in. Scroll 26 is laid by the level's code in room 3 once its trap is
// passed, where the art draws it.
TEST(Level12Data, TheSleepingBoardsNameTheRoomsOfTheScrollsThatWakeThem) {
  EXPECT_FALSE(testsupport::symbolOnLabel(package(), "Level12", "main3", "obj26").empty());
  Agamecontainer12 controller;
  const auto faults = testsupport::sleepingBoardSignFaults(controller, package(), "Level12",
                                                           testsupport::ClueRooms(controller, {{26, 3}}));
  EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
}

TEST(Level12Data, TheWaysBetweenViewsAreTheLevelsOwn) {
  const auto rows = viewRows();
  Agamecontainer12 controller;
  auto level = testsupport::navLevelOf(package(), controller);
  level.backOf = [](const std::string& view) { return sceneOf(view); };
  // By code: the plate's way to puzzle 62 and back, the puzzles' ways to their gates, the beach
  // trap's end, the last door and the ending.
  level.code = {{"zoom11", "zoom62"}, {"zoom11", "main1"},  {"zoom62", "main1"},    {"zoom61", "zoom1"},
                {"zoom63", "zoom27"}, {"zoom64", "zoom37"}, {"zoom65", "zoom46"},   {"zoom66", "zoom51"},
                {"main6", "main7"},   {"main8", "main9"},   {"main9", "cong", true}};
  // Forward steps in the open frames of the doors; the ways back; the gates' hot-spots on their
  // first frame.
  std::vector<testsupport::NavEdge> edges = {{"main1", "main2"},
                                             {"main2", "main3", "door1", 12},
                                             {"main3", "main4", "sling_trap.door2", 12},
                                             {"main4", "main5", "door3", 12},
                                             {"main5", "main6", "door4", 12},
                                             {"main7", "main8", "door6", 12},
                                             {"main2", "main1"},
                                             {"main3", "main2"},
                                             {"main4", "main3"},
                                             {"main5", "main4"},
                                             {"main6", "main5"},
                                             {"main7", "main6"},
                                             {"main8", "main7"},
                                             {"zoom1", "zoom61", "puz1", 1},
                                             {"zoom27", "zoom63", "puz27", 1, "*"},
                                             {"zoom37", "zoom64", "puz37", 1},
                                             {"zoom46", "zoom65", "puz46", 1},
                                             {"zoom51", "zoom66", "puz51", 1},
                                             // The gates' copies on the scenes carry the way in.
                                             {"main1", "zoom1", "puz1"},
                                             {"main3", "zoom27", "puz27"},
                                             {"main4", "zoom37", "puz37"},
                                             {"main5", "zoom46", "puz46"},
                                             {"main7", "zoom51", "puz51"}};
  for (const auto& row : rows) {
    if (row.back.empty()) continue;
    edges.push_back({row.back, row.label, "", 0, "*"});
    edges.push_back({row.label, row.back});
  }
  std::string issues;
  for (const auto& i : testsupport::lintNavigation(level, edges)) issues += i + "\n";
  EXPECT_EQ(issues, "");
}

// A need's plate drops each item set in its sockets: room 8's dial takes three alike tiles, one a
// board's reward that no flag of its own marks taken, in any order.
TEST(Level12Needs, APlateDropsTheItemsSetInItsSockets) {
  using Item = Agamecontainer12::SetItem;
  const Item boardTile{41, false, false, false};
  const Item heldTile{41, false, false, true};
  // Room 8's door: two board wheels alike, room 7's (42) first in the set, room 8's (43) won first.
  const Item unwon42{42, false, false, false, false}, held42{42, false, false, true, true},
      set42{42, false, false, false, true};
  const Item set43{43, false, false, false, true}, held43{43, false, false, true, true};
  const Item lying44{44, true, false, false}, held44{44, true, true, true}, set44{44, true, true, false};
  const Item lying45{45, true, false, false}, set45{45, true, true, false};
  struct Case {
    std::vector<Item> items;
    int filled;
    std::vector<int> placed;
  } cases[] = {
      {{boardTile, lying44, lying45}, 0, {}},
      {{boardTile, lying44, lying45}, 1, {41}},   // the board's tile went in first
      {{boardTile, set44, lying45}, 1, {44}},     // the board not yet solved: only 44 went in
      {{heldTile, set44, lying45}, 1, {44}},
      {{heldTile, held44, lying45}, 0, {}},       // taken is not set in
      {{boardTile, set44, set45}, 3, {44, 45, 41}},
      {{heldTile, set44, set45}, 2, {44, 45}},
      {{unwon42, set43}, 1, {43}},   // room 8's wheel set in before room 7's was won
      {{held42, set43}, 1, {43}},
      {{set42, held43}, 1, {42}},
      {{set42, set43}, 2, {42, 43}},
      {{unwon42, held43}, 0, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Agamecontainer12::placedItems(c.items, c.filled), c.placed) << c.filled;
}

}  // namespace
}  // namespace level12test
