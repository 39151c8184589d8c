// Level 8's tables: the boards of the skippable puzzles by their rules, the press tables of the
// panels and the dial, the flags the tables share, and the package against the tables (the ways
// between the views, the tube values, the wheels and dials showing their answers).
#include "levels/level08/level08_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/arms/tap_sequence.h"
#include "engine/puzzles/token_board.h"
#include "levels/level08/agamecontainer8.h"
#include "platform/package/package_reader.h"
#include "solve_board/board_catalog.h"
#include "support/board_includes.h"
#include "support/clue_room.h"
#include "support/level_tables.h"
#include "support/nav_lint.h"
#include "support/package_text.h"

namespace level08test {
namespace {

using namespace levels::level08;
namespace pz = engine::puzzles;

const platform::PackageDef& package() {
  static const auto r =
      platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level08/Cryptwork8.pkg");
  EXPECT_TRUE(r.ok()) << r.error.describe();
  return *r.package;
}

pz::TokenBoard board61() {
  auto d = tokenBoard61();
  return pz::TokenBoard(
      d.start, d.goal, d.links, d.emptyFrame,
      pz::TokenBoard::Options{.keepAfterMove = true, .oneWay = true, .highlightTrail = false});
}

using testsupport::replayInclude;

TEST(Level08Data, TheSlidingPiecesTakeTheirThirtyTwoMovesAndTheOneWayLinkRefusesBackwards) {
  EXPECT_EQ(replayInclude("level08.puz61"), std::make_pair(MOVES_61, true));
  EXPECT_TRUE(pz::linksInRange(tokenBoard61().links, 16));

  // A piece on 6 goes on to an empty 7; one on 7 never back to an empty 6.
  auto b = board61();
  pz::Frames f(16, 8);
  f[5] = 3;
  b.setFrames(f);
  b.click(6);
  EXPECT_EQ(b.click(7), pz::TokenBoard::Click::Moved);
  EXPECT_EQ(b.selected(), 7) << "the moved piece stays selected";
  EXPECT_NE(b.click(6), pz::TokenBoard::Click::Moved);
  EXPECT_EQ(b.frame(6), 8);
  b.click(7);
  EXPECT_NE(b.click(6), pz::TokenBoard::Click::Moved);
  EXPECT_EQ(b.frame(7), 3);

  // The goal holds on its six cells alone, wherever the kind-1 pieces and the gaps stand.
  auto g = tokenBoard61().goal;
  pz::Frames won = {6, 8, 8, 1, 4, 2, 1, 8, 8, 8, 3, 5, 1, 8, 8, 7};
  b.setFrames(won);
  EXPECT_TRUE(b.solved());
  won[3] = 8;
  won[8] = 1;
  b.setFrames(won);
  EXPECT_TRUE(b.solved());
  won[0] = 1;
  won[3] = 6;
  b.setFrames(won);
  EXPECT_FALSE(b.solved());
  // The search's bound never overestimates: from the start it is at most the fewest moves.
  EXPECT_LE(movesLeftAtLeast61(tokenBoard61().start), MOVES_61);
  EXPECT_EQ(movesLeftAtLeast61(g), 0);
}

TEST(Level08Data, TheTubesPourOnlyFromTheirTwoTubesAndTurnBackAfterFourTurns) {
  EXPECT_EQ(replayInclude("level08.puz64"), std::make_pair(MOVES_64, true));
  Tubes64 t;
  t.restart();
  EXPECT_EQ(t.sums(), (std::array<int, 4>{15, 20, 20, 15}));
  const auto start = t.tubes;
  for (int i = 0; i < 4; ++i) t.turn();
  EXPECT_EQ(t.tubes, start);
  t.pour(3);
  t.pour(4);
  EXPECT_EQ(t.tubes, start) << "tubes 3 and 4 pour nothing";
  // Tube 2 is full of balls and tube 3 has one free slot: one pour fills it, the next changes
  // nothing but is still a move the challenge counts.
  t.pour(2);
  EXPECT_EQ(t.tubes[2], (std::array<int, 4>{1, 1, 1, 2}));
  EXPECT_EQ(t.tubes[1], (std::array<int, 4>{3, 1, 1, 1}));
  const auto full = t.tubes;
  t.pour(2);
  EXPECT_EQ(t.tubes, full);
  // The total never changes: the goal needs all 70.
  EXPECT_EQ(t.sums()[0] + t.sums()[1] + t.sums()[2] + t.sums()[3], 70);
}

TEST(Level08Data, TheFeederRingShowsOneOneFourThreeTwoAndItsColumnsFillFromTheBottom) {
  Feeder62 f;
  f.restart();
  // Button 6 drops colour 2 before the first turn; from then on q6 follows q3 and q7 follows q2.
  EXPECT_TRUE(f.drop(6));
  EXPECT_EQ(f.columns[5][0], 2);
  std::vector<int> position1;
  for (int turn = 0; turn < 10; ++turn) {
    position1.push_back(f.feed[0]);
    f.turn();
    EXPECT_EQ(f.feed[5], f.feed[2]) << turn;
    EXPECT_EQ(f.feed[6], f.feed[1]) << turn;
  }
  EXPECT_EQ(position1, (std::vector<int>{1, 1, 4, 3, 2, 1, 1, 4, 3, 2}));
  EXPECT_EQ(Feeder62::cellOf(1, 1), 10);
  EXPECT_EQ(Feeder62::cellOf(1, 3), 8);
  EXPECT_EQ(Feeder62::cellOf(6, 1), 25);
  Feeder62 full;
  full.restart();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(full.drop(1));
  EXPECT_FALSE(full.drop(1)) << "a full column takes nothing";
  EXPECT_FALSE(full.solved());
}

// Plays presses on a tap table by its rule: the press that failed (0 for none) and whether the
// answer was completed.
std::pair<int, bool> tapPresses(const engine::arms::TapSequence& seq,
                                const std::vector<std::string>& presses) {
  std::string entry;
  std::vector<std::string> pressed;
  for (size_t i = 0; i < presses.size(); ++i) {
    entry += presses[i];
    pressed.push_back(presses[i]);
    if (!engine::arms::TapSequences::matches(seq, entry, pressed)) return {int(i) + 1, false};
  }
  return {0, entry == seq.strs};
}

TEST(Level08Data, ThePanelsAndTheDialAsPressTables) {
  struct Case {
    const char* what;
    engine::arms::TapSequence seq;
    std::vector<std::string> presses;
    std::pair<int, bool> expected;
  };
  const Case taps[] = {
      {"50 solved", panel50(), {"n9", "n9", "n8", "n3"}, {0, true}},
      {"50 wrong third", panel50(), {"n9", "n9", "n9"}, {3, false}},
      {"58 solved", panel58(), {"n1", "n2", "n9", "n5", "n4", "n7", "n8", "n6", "n3"}, {0, true}},
      {"58 wrong fifth", panel58(), {"n1", "n2", "n9", "n5", "n5"}, {5, false}},
  };
  for (const auto& c : taps) EXPECT_EQ(tapPresses(c.seq, c.presses), c.expected) << c.what;
  EXPECT_EQ(panel50().clue, "puzzlesolved91");
  EXPECT_TRUE(panel58().keepLit);

  struct DialCase {
    std::vector<int> confirms;
    std::set<int> lit;
    bool solved;
  };
  const DialCase dials[] = {
      {{4, 4, 1, 1, 6, 2, 5, 8}, {1, 2, 4, 5, 6, 8}, true},
      {{4, 1, 3}, {}, false},
      {{4, 1, 4}, {1, 4}, false},  // a confirm at 4 never puts the lamps out
      {{1}, {}, false},
      {{4, 1, 6, 2, 5, 7}, {}, false},
  };
  for (const auto& c : dials) {
    Dial59 d;
    for (int p : c.confirms) d.confirm(p);
    std::set<int> lit;
    for (int k = 1; k <= 8; ++k)
      if (d.lit[size_t(k)]) lit.insert(k);
    EXPECT_EQ(lit, c.lit);
    EXPECT_EQ(d.solved, c.solved);
  }
}

// Every lock, pad and dial that waits for a clue draws on its close-up the sign that says where
// that clue lies, in every language, and the refusal a press there shows: the locks whose clue is
// pieced together from two rooms name both.
TEST(Level08Data, EveryPanelWaitingForItsClueSaysWhereItLiesAndRefusesAPress) {
  const auto spec = levelSpec();
  const std::map<std::string, std::vector<int>> rooms = {
      {"puz16", {2, 3}}, {"puz53", {8, 9}}, {"puz59", {9}}, {"puz72", {8}}};
  std::set<std::string> waiting;
  for (const auto& [name, clip] : spec.puzzles) {
    if (engine::arms::armingClue(clip).empty()) continue;
    waiting.insert(name);
    const std::string sign = testsupport::symbolOnLabel(package(), "Level8", clip.view, name + "_unarmed");
    const auto* words = sign.empty() ? nullptr : package().caption("", "", sign);
    ASSERT_TRUE(words) << name << " on " << clip.view << " has no worded sign";
    EXPECT_EQ(words->texts.size(), 17u) << sign;
    EXPECT_FALSE(testsupport::symbolOnLabel(package(), "Level8", clip.view, name + "_refused").empty())
        << name << " refuses a press without saying so";
    if (auto r = rooms.find(name); r != rooms.end()) {
      for (int room : r->second) {
        EXPECT_TRUE(testsupport::namesRoom(words->texts.at("english"), "Room ", room))
            << name << ": " << words->texts.at("english");
      }
    }
  }
  for (const auto& [name, _] : rooms) EXPECT_TRUE(waiting.count(name)) << name << " does not wait for its clue";
}

// Every code the level shows for a lock names the room that lock stands in, on the padlock plate
// beside it: two codes under one sign (Room 6's two sun stones; Room 7's star stone giving Room 6's
// moon chest's code) read alike, and the parts of Room 8's sun chest and the two dials' orders
// named no lock at all.
TEST(Level08Data, EveryShownCodeNamesItsLocksRoom) {
  struct Case {
    const char* view;
    const char* lock;
  };
  for (const Case& c : {Case{"zoom36", "zoom37"}, Case{"zoom45", "zoom42"}, Case{"zoom51", "zoom38"},
                        Case{"zoom55", "zoom53"}, Case{"zoom56", "zoom53"}, Case{"zoom74", "zoom53"},
                        Case{"zoom75", "zoom53"}, Case{"iner11", "zoom53"}, Case{"zoom65", "zoom72"},
                        Case{"zoom66", "zoom58"}, Case{"zoom76", "zoom59"}}) {
    SCOPED_TRACE(c.view);
    const std::string room = "WordRoom" + sceneOf(c.lock).substr(4);
    bool plate = false, named = false;
    for (const auto* p : testsupport::placementsOnLabel(package(), "Level8", c.view)) {
      plate = plate || p->name == "lockroom";
      named = named || p->symbol == room;
    }
    EXPECT_TRUE(plate && named) << "no plate naming " << room;
  }
  // Filled, the star stones' wheel says it has readied the star chest of Room 9.
  const auto* wheel = package().symbol("Puz52");
  ASSERT_TRUE(wheel);
  bool done = false, named = false;
  for (const auto& p : wheel->placements) {
    if (p.firstFrame < wheel->totalFrames) continue;
    done = done || p.name == "done";
    named = named || p.symbol == "WordRoom" + sceneOf("zoom72").substr(4);
  }
  EXPECT_TRUE(done && named);
}

// A code carved for a lock of another sign bears that lock's sign on the code's own plate, left of
// the code, with the padlock plate of the lock's room right against it: up in the stone's corner
// the sign read as the stone's own, and Room 7's star stone, giving Room 6's moon chest's code, sent
// a player to Room 6's dials with it.
TEST(Level08Data, ACodeForALockOfAnotherSignBearsThatSignOnItsPlate) {
  using Kind = platform::PlacementDef::Kind;
  struct Case {
    const char* view;
    const char* lock;
  };
  for (const Case& c : {Case{"zoom45", "zoom42"}, Case{"zoom51", "zoom38"}, Case{"zoom55", "zoom53"},
                        Case{"zoom56", "zoom53"}, Case{"zoom74", "zoom53"}, Case{"zoom75", "zoom53"},
                        Case{"zoom65", "zoom72"}, Case{"zoom66", "zoom58"}, Case{"zoom76", "zoom59"}}) {
    SCOPED_TRACE(c.view);
    const auto shown = testsupport::placementsOnLabel(package(), "Level8", c.view);
    const platform::PlacementDef *clue = nullptr, *room = nullptr;
    for (const auto* p : shown) {
      if (p->name == "clue" && p->kind == Kind::Text) clue = p;
      if (p->name == "lockroom") room = p;
    }
    ASSERT_TRUE(clue && room);
    // The plate: the rect the code's text stands on.
    const platform::PlacementDef* plate = nullptr;
    for (const auto* p : shown)
      if (p->kind == Kind::Shape && p->shape.kind == platform::ShapeDef::Kind::Rect && p->x <= clue->x &&
          p->y <= clue->y && p->x + p->shape.w >= clue->x + clue->text.w &&
          p->y + p->shape.h >= clue->y + clue->text.h && (!plate || p->shape.w < plate->shape.w))
        plate = p;
    ASSERT_TRUE(plate);
    // What is drawn on the plate left of the code, and the colours the lock's own view draws.
    auto extent = [](const platform::PlacementDef& p) {
      if (p.shape.kind != platform::ShapeDef::Kind::Polygon) return std::pair{p.shape.w, p.shape.h};
      double w = 0, h = 0;
      for (const auto& [x, y] : p.shape.points) w = std::max(w, x), h = std::max(h, y);
      return std::pair{w, h};
    };
    std::set<uint32_t> onPlate, lockColours;
    for (const auto* p : shown)
      if (p != plate && p->kind == Kind::Shape && p->x >= plate->x &&
          p->x + extent(*p).first <= clue->x + 1 && p->y >= plate->y &&
          p->y + extent(*p).second <= plate->y + plate->shape.h)
        onPlate.insert(p->shape.fill);
    for (const auto* p : testsupport::placementsOnLabel(package(), "Level8", c.lock))
      if (p->kind == Kind::Shape) lockColours.insert(p->shape.fill);
    EXPECT_TRUE(std::any_of(onPlate.begin(), onPlate.end(), [&](uint32_t f) { return lockColours.count(f); }))
        << "no sign of " << c.lock << " on the code's plate";
    const bool under = room->y >= plate->y + plate->shape.h && room->y <= plate->y + plate->shape.h + 8;
    const bool over = room->y + room->shape.h <= plate->y && room->y + room->shape.h >= plate->y - 8;
    EXPECT_TRUE(under || over) << "the room's plate stands apart from the code";
  }
}

// The joined wood board's code, shown on its last frame, bears the star chest's sign at its left and
// the plate naming that chest's room under it: bare, it named no lock.
TEST(Level08Data, TheJoinedWoodCodeBearsItsChestsSign) {
  using Kind = platform::PlacementDef::Kind;
  const auto* board = package().symbol("Wood5");
  ASSERT_TRUE(board);
  std::vector<const platform::PlacementDef*> shown;
  for (const auto& p : board->placements)
    if (p.firstFrame <= board->totalFrames && board->totalFrames <= p.lastFrame) shown.push_back(&p);
  const platform::PlacementDef *clue = nullptr, *room = nullptr;
  for (const auto* p : shown) {
    if (p->name == "clue" && p->kind == Kind::Text) clue = p;
    if (p->name == "lockroom") room = p;
  }
  ASSERT_TRUE(clue && room);
  std::set<uint32_t> lockColours;
  for (const auto* p : testsupport::placementsOnLabel(package(), "Level8", "zoom43"))
    if (p->kind == Kind::Shape) lockColours.insert(p->shape.fill);
  EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const platform::PlacementDef* p) {
    return p->kind == Kind::Shape && p != room && p->x < clue->x && p->y >= clue->y &&
           p->y < clue->y + clue->text.h && lockColours.count(p->shape.fill);
  })) << "no sign of the star chest left of the code";
  EXPECT_GE(room->y, clue->y + clue->text.h) << "the room's plate stands under the code";
}

// The two nine-pad panels bear their sign where no pad covers it: high in the middle of the face
// it stood behind the pad "2", half hidden.
TEST(Level08Data, ThePadPanelsSignsStandClearOfTheirPads) {
  using Kind = platform::PlacementDef::Kind;
  const auto* pad = package().symbol("PadButton");
  ASSERT_TRUE(pad && pad->art);
  for (int z : {50, 58}) {
    SCOPED_TRACE(z);
    const std::string view = "zoom" + std::to_string(z), clip = "puz" + std::to_string(z);
    const auto shown = testsupport::placementsOnLabel(package(), "Level8", view);
    const platform::PlacementDef* panel = nullptr;
    for (const auto* p : shown)
      if (p->name == clip) panel = p;
    ASSERT_TRUE(panel);
    const auto* board = package().symbol(panel->symbol);
    ASSERT_TRUE(board);
    // The pads on the stage.
    std::vector<std::array<double, 4>> pads;
    for (const auto& p : board->placements)
      if (p.symbol == "PadButton")
        pads.push_back({panel->x + p.x * panel->scaleX, panel->y + p.y * panel->scaleY,
                        pad->art->w * p.scaleX * panel->scaleX, pad->art->h * p.scaleY * panel->scaleY});
    ASSERT_EQ(pads.size(), 9u);
    int signs = 0;
    for (const auto* p : shown) {
      if (p->kind != Kind::Shape || p->shape.kind != platform::ShapeDef::Kind::Ellipse) continue;
      ++signs;
      for (const auto& [px, py, pw, ph] : pads)
        EXPECT_FALSE(p->x < px + pw && px < p->x + p->shape.w && p->y < py + ph && py < p->y + p->shape.h)
            << "the sign at " << p->x << "," << p->y << " lies under a pad";
    }
    EXPECT_GT(signs, 0) << "the panel bears no sign";
  }
}

// An ice box opened by a press, drawn with no open state of its own, shows its front opened on a
// hollow in the room and at the edges of the close-ups beside it: dark under the front's edge, its
// floor lit. A flat dark pane there read as a digit plate left over from the box's close-up.
TEST(Level08Data, AnOpenedBoxShowsAHollowWhereverItIsSeen) {
  using Kind = platform::PlacementDef::Kind;
  auto light = [](uint32_t c) { return ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF); };
  for (int n : {13, 14, 19, 20}) {
    for (const std::string& sym : {"Puz" + std::to_string(n) + "Copy", "Puz" + std::to_string(n) + "Nb"}) {
      SCOPED_TRACE(sym);
      const auto* box = package().symbol(sym);
      ASSERT_TRUE(box);
      bool hollow = false, pane = false;
      for (const auto& p : box->placements) {
        if (p.kind != Kind::Shape || p.shape.kind != platform::ShapeDef::Kind::Rect ||
            p.lastFrame < box->totalFrames || p.firstFrame < box->totalFrames || p.shape.w < 40)
          continue;
        if (p.shape.shadeTo && light(*p.shape.shadeTo) > light(p.shape.fill) + 60) hollow = true;
        if (!p.shape.shadeTo && light(p.shape.fill) < 120 && p.shape.h > 40) pane = true;
      }
      EXPECT_TRUE(hollow) << "no lit floor in the opened front";
      EXPECT_FALSE(pane) << "a flat dark pane on the opened front";
    }
  }
}

// Room 2's window lock has no clue of its own: its code stands on the wall of Room 3, where the
// brush is found, on a plate naming Room 2, and not under the lock's wheels, where it made the lock
// no puzzle.
TEST(Level08Data, TheWindowsCodeStandsInRoomThreeNamingRoomTwo) {
  std::string code;
  const auto spec = levelSpec();
  for (int a : spec.puzzles.at("puz15").stages.at(0).lock->ansarr) code += std::to_string(a);
  EXPECT_EQ(testsupport::symbolOnLabel(package(), "Level8", "main3", "code15"), "WallCode15");
  std::string shown = testsupport::textOf(package(), "WallCode15", "clue");
  shown.erase(std::remove(shown.begin(), shown.end(), ' '), shown.end());
  EXPECT_EQ(shown, code);
  bool room2 = false;
  for (const auto& p : package().symbol("WallCode15")->placements) room2 = room2 || p.symbol == "WordRoom2";
  EXPECT_TRUE(room2);
  EXPECT_EQ(testsupport::clueOnLabel(package(), "Level8", "zoom15"), "");
}

// The window's code and its lock meet: the plate in Room 3 hangs as a slab of the wall's stone, and
// the window, while iced, shows through its ice the lock frozen under it, its wheels and the plate's
// sign, in its close-up and in the room alike. The plate as a dark panel read as a label floating
// over the wall, and its code met no lock in Room 2 until the ice was brushed off.
TEST(Level08Data, TheWindowsIceShowsTheSignOfItsCodesPlate) {
  // The shapes of a sign, drawn in its colour: {kind, points} sorted, and the colour.
  using Sign = std::multiset<std::pair<int, size_t>>;
  auto sign = [](const std::vector<const platform::PlacementDef*>& placed, uint32_t colour, int lastFrame) {
    Sign out;
    for (const auto* p : placed)
      if (p->kind == platform::PlacementDef::Kind::Shape && p->shape.fill == colour && p->lastFrame <= lastFrame &&
          p->alpha == 1 && p->shape.fillAlpha == 1)
        out.insert({int(p->shape.kind), p->shape.points.size()});
    return out;
  };
  std::vector<const platform::PlacementDef*> plate;
  bool stone = false;
  for (const auto& p : package().symbol("WallCode15")->placements) {
    plate.push_back(&p);
    stone = stone || (p.kind == platform::PlacementDef::Kind::Shape && p.shape.fill == 0x8C8170);
  }
  EXPECT_TRUE(stone) << "the plate is a slab of the wall's stone";
  // The plate's sign is the one drawn in a colour of its own on it (neither stone nor ink nor gilt).
  std::map<uint32_t, int> colours;
  for (const auto* p : plate)
    if (p->kind == platform::PlacementDef::Kind::Shape && p->shape.kind == platform::ShapeDef::Kind::Polygon)
      ++colours[p->shape.fill];
  ASSERT_EQ(colours.size(), 1u);
  const uint32_t colour = colours.begin()->first;
  const Sign onPlate = sign(plate, colour, 1);
  ASSERT_FALSE(onPlate.empty());
  // The ice stands on the clip's frames before its sweep's end (label s2, frame 10).
  for (const char* clip : {"Puz15", "Puz15Copy"}) {
    SCOPED_TRACE(clip);
    std::vector<const platform::PlacementDef*> iced;
    int ghosts = 0;
    for (const auto& p : package().symbol(clip)->placements) {
      iced.push_back(&p);
      ghosts += p.kind == platform::PlacementDef::Kind::Shape && p.shape.kind == platform::ShapeDef::Kind::Rect &&
                (p.alpha < 1 || p.shape.fillAlpha < 1) && p.lastFrame < 10;
    }
    EXPECT_EQ(sign(iced, colour, 9), onPlate);
    EXPECT_EQ(ghosts, int(levelSpec().puzzles.at("puz15").stages.at(0).lock->ansarr.size()))
        << "each wheel of the lock faint under the ice";
  }
}

// The date board opens nothing (its skip alone solves it, and no rule reads that), and the scroll
// that wakes it says so, as the board does, naming where it stands: "The date board opens: the
// panel with this mark" sent a first player to it as a step, to be told there it was nothing.
TEST(Level08Data, TheDateScrollSaysItsBoardOpensNothingAsTheBoardDoes) {
  auto english = [](const std::string& parent, const std::string& instance, const std::string& symbol) {
    const auto* words = package().caption(parent, instance, symbol);
    return words && words->texts.count("english") ? words->texts.at("english") : std::string();
  };
  const std::string scroll = english("Date4", "clue", "ClueWord"), board = english("", "", "Rule63");
  ASSERT_FALSE(scroll.empty());
  ASSERT_FALSE(board.empty());
  for (const std::string& words : {scroll, board}) EXPECT_NE(words.find("opens nothing"), std::string::npos) << words;
  EXPECT_NE(scroll.find("Room " + sceneOf("zoom63").substr(4)), std::string::npos)
      << scroll;
}

// A lock whose code a set gathered in the bag gives (the star chest's wood pieces, the waves
// chest's clue papers) names every room the set's pieces are found in, while it waits and once its
// code is read: "its code is on this item, found in this room" sent a player who had found two of
// the wood pieces in Room 7 round Room 6.
TEST(Level08Data, ALockOfAGatheredSetNamesEveryRoomItsPiecesComeFrom) {
  const auto spec = levelSpec();
  auto english = [](const std::string& symbol) {
    const auto* words = package().caption("", "", symbol);
    return words && words->texts.count("english") ? words->texts.at("english") : std::string();
  };
  for (const auto& [lock, set] : {std::pair{"zoom43", "iner5"}, std::pair{"zoom44", "iner10"}}) {
    SCOPED_TRACE(lock);
    // The rooms of the close-ups each piece is taken in (its pick-up flag names that close-up).
    std::set<std::string> rooms;
    for (const auto& e : spec.examine)
      if (e.view == set) {
        const std::string flag = pickUpFlag(e.item);
        rooms.insert("Room " + sceneOf("zoom" + std::to_string(std::atoi(flag.c_str() + 9))).substr(4));
      }
    ASSERT_GT(rooms.size(), 1u);
    const std::string clip = std::string("puz") + (lock + 4);
    for (const char* sign : {"_unarmed", "_where"}) {
      const std::string words = english(testsupport::symbolOnLabel(package(), "Level8", lock, clip + sign));
      ASSERT_FALSE(words.empty()) << sign;
      for (const auto& room : rooms) EXPECT_NE(words.find(room), std::string::npos) << sign << ": " << words;
    }
  }
}

// A neighbour at a close-up's edge bears the sign it bears in its room: Room 1's niches stood blank
// beside the one looked at. {close-up, the neighbour's sign's colour, drawn as a polygon (the star)
// or an ellipse (the moon)}.
TEST(Level08Data, TheNeighboursBesideACloseUpBearTheirRoomsSigns) {
  const struct {
    const char* view;
    uint32_t colour;
    platform::ShapeDef::Kind kind;
  } cases[] = {{"zoom11", 0xE9DCB5, platform::ShapeDef::Kind::Ellipse},   // the moon niche, left
               {"zoom12", 0x7FD8F0, platform::ShapeDef::Kind::Polygon}};  // the star niche, left
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    int signs = 0;
    for (const auto* p : testsupport::placementsOnLabel(package(), "Level8", c.view))
      signs += p->kind == platform::PlacementDef::Kind::Shape && p->shape.kind == c.kind && p->shape.fill == c.colour;
    EXPECT_GT(signs, 0);
  }
}

// The ending's lines, and the way on under the last, stand inside the ending's panel: the way on
// hung below its edge.
TEST(Level08Data, TheEndingsLinesAndTheWayOnStandInsideItsPanel) {
  const auto* ending = package().symbol("Ending");
  ASSERT_TRUE(ending && ending->art);
  auto height = [](const platform::SymbolDef* s) { return s && s->art ? s->art->h : -1.0; };
  int lines = 0, wayOn = 0;
  for (const auto& p : ending->placements) {
    if (p.name != "dia1" && p.name != "inpromo") continue;
    const auto* sym = package().symbol(p.symbol);
    ASSERT_TRUE(sym) << p.symbol;
    // A line placed itself, or a clip holding one and perhaps the way on under it.
    std::vector<std::pair<double, const platform::SymbolDef*>> parts;
    if (sym->art) parts.push_back({p.y, sym});
    for (const auto& c : sym->placements) parts.push_back({p.y + c.y, package().symbol(c.symbol)});
    for (const auto& [y, part] : parts) {
      SCOPED_TRACE(p.symbol + " at line " + std::to_string(p.line));
      ASSERT_GT(height(part), 0);
      EXPECT_GE(y, 0);
      EXPECT_LE(y + height(part), ending->art->h);
      ++lines;
      wayOn += part->name == "GoOn";
    }
  }
  EXPECT_GE(lines, 9);
  EXPECT_EQ(wayOn, 1);
}

// Room 8's tube board stands in a plain frame: the frame shows the board's four tubes within its
// hot-spot, so the clue naming the tube board leads to it.
TEST(Level08Data, TheTubeBoardsFrameShowsItsTubes) {
  const auto placed = testsupport::placementsOnLabel(package(), "Level8", "main8");
  const platform::PlacementDef* spot = nullptr;
  for (const auto* p : placed)
    if (p->name == "zoom64") spot = p;
  ASSERT_TRUE(spot);
  // The hot-spot is a Place, 100 x 100 scaled over the frame.
  const double x0 = spot->x, y0 = spot->y, x1 = x0 + 100 * spot->scaleX, y1 = y0 + 100 * spot->scaleY;
  int tubes = 0;
  for (const auto* p : placed)
    tubes += p->kind == platform::PlacementDef::Kind::Shape && p->shape.kind == platform::ShapeDef::Kind::Rect &&
             p->shape.fill == 0xBFE3F2 && p->shape.h > 2 * p->shape.w && p->x >= x0 && p->y >= y0 &&
             p->x + p->shape.w <= x1 && p->y + p->shape.h <= y1;
  EXPECT_EQ(tubes, 4);
}

// The window's eight-wheel code and the window itself bear a sign of their own that reads apart
// from the gold rhombus Room 2's four-wheel chest shares with its four parts: a green rhombus there
// read as that diamond, and the eight digits were tried on the four-wheel chest.
TEST(Level08Data, TheWindowsCodeBearsNoRhombusLikeTheFourWheelChestsMark) {
  auto rhombi = [](const std::vector<const platform::PlacementDef*>& placed) {
    int n = 0;
    for (const auto* p : placed)
      n += p->kind == platform::PlacementDef::Kind::Shape &&
           p->shape.kind == platform::ShapeDef::Kind::Polygon && p->shape.points.size() == 4;
    return n;
  };
  std::vector<const platform::PlacementDef*> plate;
  for (const auto& p : package().symbol("WallCode15")->placements) plate.push_back(&p);
  EXPECT_EQ(rhombi(plate), 0);
  EXPECT_EQ(rhombi(testsupport::placementsOnLabel(package(), "Level8", "zoom15")), 0);
  // The four-wheel chest's mark is a rhombus, the one its parts share.
  EXPECT_GT(rhombi(testsupport::placementsOnLabel(package(), "Level8", "zoom16")), 0);
}

// A set of holes says what it takes over its ring, clear of the numbers over its holes: centred
// where the waiting sign stood, it covered holes 2 and 3 of Room 1's spear wheel with their numbers.
TEST(Level08Data, ASetsTakesSignStandsOverItsRing) {
  for (const auto& t : levelSpec().sockets) {
    SCOPED_TRACE(t.view);
    const platform::PlacementDef *clip = nullptr, *sign = nullptr;
    for (const auto* p : testsupport::placementsOnLabel(package(), "Level8", t.view)) {
      if (p->name == t.target) clip = p;
      if (p->name == t.target + "_waiting") sign = p;
    }
    ASSERT_TRUE(clip && sign);
    const auto* face = package().symbol(sign->symbol);
    ASSERT_TRUE(face && face->art);
    EXPECT_LE(sign->y + face->art->h, clip->y);
  }
}

// The tube board writes under each tube the total that solves it (Tubes64::solved tests those), as
// the number paper gives them.
TEST(Level08Data, TheTubeBoardShowsTheTotalsItIsSolvedBy) {
  auto textOf = [](const char* symbol, const std::string& name) -> std::string {
    for (const auto& p : package().symbol(symbol)->placements)
      if (p.name == name) return p.text.text;
    return "";
  };
  std::string paper;
  for (size_t t = 0; t < 4; ++t) {
    EXPECT_EQ(textOf("Puz64", "total" + std::to_string(t + 1)), std::to_string(TUBE_TOTALS64[t])) << t + 1;
    paper += (t ? "  " : "") + std::to_string(TUBE_TOTALS64[t]);
  }
  EXPECT_EQ(textOf("Number9", "clue"), paper);
}

TEST(Level08Data, CaptionsAndItemsAsStored) {
  const auto& c = strInventoryObject();
  ASSERT_EQ(c.size(), size_t(ITEM_COUNT + 1));
  for (int f : {21, 13, 30, 38, 43}) EXPECT_EQ(c[size_t(f)], "Scroll") << f;
  for (int f : {2, 4, 5}) EXPECT_EQ(c[size_t(f)], "Ice Spear") << f;
  EXPECT_EQ(pickUpFlag(7), "obj_taken6a");
  EXPECT_EQ(pickUpFlag(44), "obj_taken3i");
  EXPECT_EQ(pickUpFlag(21), "obj_taken33") << "the scroll of zoom33";
  std::set<std::string> flags;
  for (int f = 1; f <= ITEM_COUNT; ++f) EXPECT_TRUE(flags.insert(pickUpFlag(f)).second) << f;
}

// The record's keys as counted, and every item's pick-up flag among them; that every flag the
// tables name is a key of the record is the level conformance test's (tests/levels_conformance/).
TEST(Level08Data, TheRecordHoldsEveryPickUpFlag) {
  std::set<std::string> keys;
  for (const auto& k : booleanKeys()) keys.insert(k);
  EXPECT_EQ(keys.size(), 416u);
  for (int f = 1; f <= ITEM_COUNT; ++f) EXPECT_TRUE(keys.count(pickUpFlag(f))) << "item " << f;
}

// The frame labels of a symbol, by frame.
std::map<int, std::string> labelsOf(const char* symbol) {
  std::map<int, std::string> out;
  for (const auto& [label, frame] : package().symbol(symbol)->labels) out[frame] = label;
  return out;
}

TEST(Level08Data, TheArtCarriesTheValuesAndPicturesTheTablesCount) {
  // Tube slots name their value in their frame labels.
  const auto slot = labelsOf("TubeSlot");
  for (int f = 1; f <= 3; ++f) EXPECT_EQ(slot.at(f), "v" + std::to_string(SLOT_VALUES[size_t(f)])) << f;
  // Every lock wheel can show its answer (a wheel shows its frames but the last), every dial of
  // zoom42 its clue.
  const int wheel = package().symbol("Wheel")->totalFrames;
  for (const auto& s : spotRows())
    for (int a : s.lock.ansarr) EXPECT_LT(a, wheel) << "lock " << s.n;
  for (int a : DIALS42) EXPECT_LT(a, package().symbol("Dial6")->totalFrames);
  for (int p : CONFIRMS59) EXPECT_LE(p, package().symbol("Dial8")->totalFrames);
  // The hero's walks and the trap's test windows.
  const auto hero = labelsOf("Hero");
  EXPECT_EQ(hero.at(1), "s1");
  EXPECT_EQ(hero.at(74), "s4");
  for (const auto& w : stonePath().windows) EXPECT_LT(w.first, w.last);
}

TEST(Level08Data, TheWaysBetweenViewsAreTheLevelsOwn) {
  const auto rows = viewRows();
  Agamecontainer8 controller;
  auto level = testsupport::navLevelOf(package(), controller);
  level.backOf = [](const std::string& view) { return sceneOf(view); };
  // By code: the gate of zoom7 and the puzzles' ways to their gates, the ends that return to their
  // scene, the trap, the last door and the ending.
  level.code = {{"zoom7", "zoom61"},  {"zoom61", "zoom7"},     {"zoom62", "zoom28"}, {"zoom63", "zoom34"},
                {"zoom64", "zoom60"}, {"zoom11", "main1"},     {"zoom26", "main3"},  {"zoom31", "main4"},
                {"zoom32", "main4"},  {"zoom44", "main6"},     {"zoom73", "main9"},  {"main5", "main6"},
                {"main9", "main10"},  {"main10", "cong", true}};
  // The doors hold the ways on in their open last frame; the back buttons; main6 and main7, main8
  // and main9 both ways; the hot-spots of the puzzles on their scenes.
  std::vector<testsupport::NavEdge> edges = {{"main1", "main2", "doorbg1", 12},
                                             {"main2", "main3", "doorbg2", 12},
                                             {"main3", "main4", "puz26", 36},
                                             {"main4", "main5", "doorbg4", 12},
                                             {"main6", "main8", "doorbg6", 12},
                                             {"main2", "main1"},
                                             {"main3", "main2"},
                                             {"main4", "main3"},
                                             {"main5", "main4"},
                                             {"main8", "main6"},
                                             {"main6", "main7"},
                                             {"main7", "main6"},
                                             {"main8", "main9"},
                                             {"main9", "main8"},
                                             {"main4", "zoom62"},
                                             {"main4", "zoom63"},
                                             {"main8", "zoom64"},
                                             {"main5", "zoom87"},
                                             // The hot-spots that stand in their gate's copy.
                                             {"main1", "zoom7", "puz7", 0, "*"},
                                             {"main4", "zoom28", "puz28", 0, "*"},
                                             {"main8", "zoom60", "puz60", 0, "*"}};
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
}  // namespace level08test
