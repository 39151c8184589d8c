// Level 7's tables against each other and against the package: the boards in the counts their
// close-ups promise, the passes of the token grid, the rings' gates, the trap's path, the clues
// drawn in the art, every flag the tables name, and the ways between the views.
#include "levels/level07/level07_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <map>
#include <set>

#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/token_board.h"
#include "levels/level07/agamecontainer7.h"
#include "platform/package/package_reader.h"
#include "solve_board/board_catalog.h"
#include "solve_board/solver.h"
#include "support/level_tables.h"
#include "support/nav_lint.h"
#include "support/package_text.h"

namespace level07test {
namespace {

using testsupport::spaced;
using testsupport::textOf;
using namespace levels::level07;
using engine::puzzles::DirectionBoard;
using engine::puzzles::Frames;
using engine::puzzles::RotationGroups;

platform::PackagePtr package() {
  return testsupport::levelPackage("level07/Cryptwork7.pkg");
}

DirectionBoard board61() {
  auto d = directionBoard61();
  DirectionBoard::Options o;
  o.keepSelection = true;
  return DirectionBoard(d.start, d.goal, d.steps, d.emptyFrame, o);
}

DirectionBoard board62(Frames start = {}) {
  auto d = tokenGrid62();
  DirectionBoard::Options o;
  o.passes = passes62();
  return DirectionBoard(start.empty() ? d.start : start, d.goal, d.steps, d.emptyFrame, o);
}

RotationGroups board63() {
  auto d = ringBoard63();
  RotationGroups b(d.start, d.goal, d.rings);
  b.turnWhen(ringRule63());
  return b;
}

// The cells holding tokens A, B, C (frames 1, 2, 3).
std::vector<int> cellsOf(const DirectionBoard& b) {
  std::vector<int> at(3, 0);
  for (int c = 1; c <= b.places(); ++c)
    if (b.frame(c) >= 1 && b.frame(c) <= 3) at[size_t(b.frame(c) - 1)] = c;
  return at;
}

Frames tokensAt(int a, int b, int c) {
  Frames f(32, 4);
  f[size_t(a - 1)] = 1;
  f[size_t(b - 1)] = 2;
  f[size_t(c - 1)] = 3;
  return f;
}

// The solver finds each board's fewest moves: 61 in 26, 62 in 12, 63 in 12 (one under the move
// challenge's 13); 64, too large for one search, is solved from its start stage by stage.
TEST(Level07Data, TheBoardsTakeTheMovesTheirCloseUpsPromise) {
  const std::map<std::string, int> fewest = {
      {"level07.puz61", MOVES_61}, {"level07.puz62", MOVES_62}, {"level07.puz63", MOVES_63}};
  for (const auto& [name, moves] : fewest) {
    const auto* board = levels::catalogBoard(name);
    ASSERT_TRUE(board) << name;
    auto s = board->solve({});
    ASSERT_TRUE(s.found) << name << ": " << s.why;
    EXPECT_EQ(s.moves(), moves) << name;
    EXPECT_TRUE(board->replay(s.presses).second) << name;
  }
  EXPECT_LT(MOVES_63, CHALLENGE_MOVES);
  const auto* b64 = levels::catalogBoard("level07.puz64");
  ASSERT_TRUE(b64);
  EXPECT_EQ(b64->search, levels::Search::InStages);
  // Bounded by states, not by a clock a loaded machine would run out.
  engine::puzzles::SolveLimits patient;
  patient.maxTime = std::chrono::seconds(240);
  auto s = b64->solve(patient);
  ASSERT_TRUE(s.found) << s.why;
  auto [moves, solved] = b64->replay(s.presses);
  EXPECT_TRUE(solved);
  EXPECT_EQ(moves, s.moves());
}

TEST(Level07Data, TheTrackBoardSteersThePickedPieceAndKeepsItThroughEmptyCells) {
  auto b = board61();
  EXPECT_FALSE(b.press(1)) << "nothing picked: the arrows do nothing";
  ASSERT_TRUE(b.pick(24));
  EXPECT_FALSE(b.press(1)) << "cell 24 has no passage to the right";
  EXPECT_TRUE(b.press(0));  // up, to cell 20
  EXPECT_EQ(b.frame(20), 3);
  // A press on an empty cell keeps the selection: the next arrow moves the same piece on.
  EXPECT_FALSE(b.pick(5));
  EXPECT_TRUE(b.press(0));
  EXPECT_EQ(b.frame(18), 3);
  // Cells 3 and 4 stand side by side but are not linked.
  EXPECT_EQ(b.stepFrom(3, 1), 0);
  EXPECT_EQ(b.stepFrom(4, 3), 0);
}

// Every arrow moves all three tokens, C, B, A first and then C, A, B for one left behind.
TEST(Level07Data, TheTokenGridMovesEveryTokenInItsTwoPasses) {
  struct Case {
    Frames start;
    int direction;  // 0 up, 1 right, 2 down, 3 left
    std::vector<int> after;
  };
  const std::vector<Case> cases = {
      {{}, 1, {2, 8, 26}},                  // B stays in its corner
      {tokensAt(1, 2, 3), 1, {2, 3, 4}},    // a row moves together toward the free side
      {tokensAt(2, 3, 4), 3, {1, 2, 4}},    // against the passes' order C is left behind
      {tokensAt(1, 2, 3), 3, {1, 2, 3}},    // a chain against the wall stays
      {tokensAt(9, 1, 17), 0, {9, 1, 17}},  // a column under B against the wall stays
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    auto b = board62(cases[i].start);
    b.press(cases[i].direction);
    EXPECT_EQ(cellsOf(b), cases[i].after) << "case " << i;
  }
}

TEST(Level07Data, ARingTurnsOnlyWhileItsGatePieceIsPlainAndATurnCanBeUndone) {
  auto b = board63();
  for (int ring = 1; ring <= 8; ++ring) EXPECT_EQ(b.canTurn(ring), ring <= 4 || ring == 8) << "n" << ring;
  const Frames start = b.frames();
  EXPECT_FALSE(b.rotate(5));
  EXPECT_EQ(b.moves(), 0) << "a refused turn is no move";
  ASSERT_TRUE(b.rotate(1));
  ASSERT_TRUE(b.rotate(6));  // the same ring the other way
  EXPECT_EQ(b.frames(), start);
  EXPECT_EQ(b.moves(), 2);
}

// The mend: the next stone is compared by its whole name, so "stone1" is no step toward
// "stone10" (a same-length prefix of the joined names would take it and then never finish).
TEST(Level07Data, TheStonesAreJudgedByTheirWholeNames) {
  std::string joined;
  for (int s : frogPath()) joined += "stone" + std::to_string(s);
  EXPECT_EQ(joined, FROG_STRS);
  EXPECT_EQ(joined.size(), 55u);
  EXPECT_EQ(demonstration(), std::vector<int>(frogPath().begin(), frogPath().begin() + 8));
  EXPECT_EQ(nextStone(0), 3);
  EXPECT_EQ(nextStone(8), 10);
  EXPECT_NE(nextStone(8), 1);
  EXPECT_EQ(nextStone(9), 0);
  // The prefix rule would have accepted stone1 at step 9.
  std::string eight = joined.substr(0, joined.size() - 7);
  EXPECT_EQ(std::string(FROG_STRS).substr(0, eight.size() + 6), eight + "stone1");
}

// Every symbol `sym` draws, through the symbols it places too.
std::set<std::string> drawnBy(const platform::PackageDef& pkg, const std::string& sym) {
  std::set<std::string> out;
  std::vector<std::string> todo = {sym};
  while (!todo.empty()) {
    const auto* s = pkg.symbol(todo.back());
    todo.pop_back();
    if (!s) continue;
    for (const auto& p : s->placements)
      if (!p.symbol.empty() && out.insert(p.symbol).second) todo.push_back(p.symbol);
  }
  return out;
}

// The clue paper's view holds two things that open at a tap, the sealed paper and its torn scrap:
// each says so in words of its own, where both read "Tap to open".
TEST(Level07Data, TheClueViewsTwoTappedThingsSayDifferentWords) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  const auto* tl = pkg->symbol("Level7");
  const int frame = tl->labels.at("iner3");
  std::map<std::string, std::string> placed;
  for (const auto& p : tl->placements)
    if (p.firstFrame <= frame && frame <= p.lastFrame) placed[p.name] = p.symbol;
  ASSERT_TRUE(placed.count("clue1") && placed.count("tapsign"));
  const auto paper = drawnBy(*pkg, placed["clue1"]);
  auto scrap = drawnBy(*pkg, placed["tapsign"]);
  scrap.insert(placed["tapsign"]);
  ASSERT_TRUE(paper.count("WordTapToOpen")) << "the sealed paper says it opens at a tap";
  std::vector<std::string> shared;
  std::set_intersection(paper.begin(), paper.end(), scrap.begin(), scrap.end(), std::back_inserter(shared));
  EXPECT_FALSE(std::count_if(shared.begin(), shared.end(), [](const std::string& s) { return s.rfind("Word", 0) == 0; }))
      << "the scrap's words are its own";
  EXPECT_FALSE(scrap.count("WordTapToOpen"));
}

// The niche's pull on zoom36 shows its arrow large enough to read on the close-up: drawn at the
// button's default size it stood there a few pixels high, and read as a mark, not the handle.
TEST(Level07Data, TheNichesPullShowsItsArrowLargeEnoughToRead) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  double scale = 0;
  const auto* tl = pkg->symbol("Level7");
  const int frame = tl->labels.at("zoom36");
  for (const auto& p : tl->placements)
    if (p.name == "puz36" && p.firstFrame <= frame && frame <= p.lastFrame) scale = p.scaleY;
  ASSERT_GT(scale, 0);
  const auto* clip = pkg->symbol("Puz36");
  ASSERT_TRUE(clip);
  auto hit = std::find_if(clip->placements.begin(), clip->placements.end(), [](const auto& p) { return p.name == "hit"; });
  ASSERT_NE(hit, clip->placements.end());
  // As large as the carved signs of the press-in-order stones, 14 px, and more: the arrow is the
  // whole of what the button says.
  EXPECT_GE(hit->text.size * scale, 28) << "the arrow stands " << hit->text.size * scale << " px high";
  EXPECT_LE(hit->text.size * scale, hit->shape.h * scale) << "and within its button";
}

// The trap's words name its last stone, which shows only once the light is done, by what is seen
// from the start: the path's top stone, alone on its row, the last stone standing level with it on
// its right. "The far right stone" was read as one of the two path stones furthest right.
TEST(Level07Data, TheTrapsLastStoneIsNamedByTheTopStoneSeenFromTheStart) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  std::map<std::string, std::pair<double, double>> path, trap;
  for (const auto& p : pkg->symbol("Path")->placements) path[p.name] = {p.x, p.y};
  for (const auto& p : pkg->symbol("Trap")->placements) trap[p.name] = {p.x, p.y};
  ASSERT_TRUE(trap.count("stone10") && trap.count("path"));
  auto top = std::min_element(path.begin(), path.end(), [](auto& a, auto& b) { return a.second.second < b.second.second; });
  for (const auto& [name, at] : path) {
    if (name != top->first) {
      EXPECT_GT(at.second, top->second.second) << name << " stands as high as the top stone";
    }
  }
  const auto last = trap["stone10"], origin = trap["path"];
  EXPECT_NEAR(last.second, origin.second + top->second.second - 2, 4) << "the last stone stands level with the top one";
  EXPECT_GT(last.first, origin.first + top->second.first) << "on its right";
  std::map<double, int> furthestRight;
  for (const auto& [name, at] : path) ++furthestRight[at.first];
  ASSERT_GT(furthestRight.rbegin()->second, 1) << "two path stones stand furthest right";
  const std::string words = pkg->captions.at("TrapWords").texts.at("english");
  EXPECT_EQ(words.find("far right"), std::string::npos) << words;
  EXPECT_NE(words.find("top one"), std::string::npos) << words;
}

std::string onView(const platform::PackageDef& pkg, const std::string& label) {
  const auto* tl = pkg.symbol("Level7");
  const int frame = tl->labels.at(label);
  for (const auto& p : tl->placements)
    if (p.name == "clue" && p.firstFrame <= frame && frame <= p.lastFrame) return p.text.text;
  return "";
}

// Where each code is drawn: a clue close-up, the clip whose opening is the clue, an item view.
TEST(Level07Data, TheCluesInTheArtAnswerTheLocksAndPanels) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  const std::map<int, std::pair<std::string, std::string>> drawnIn = {
      {5, {"", "zoom4"}},   {9, {"Puz8", "clue"}},       {12, {"Puz11", "clue"}}, {26, {"", "zoom32"}},
      {28, {"", "zoom34"}}, {33, {"", "zoom27"}},        {35, {"", "zoom29"}},    {39, {"", "zoom38"}},
      {43, {"", "zoom42"}}, {46, {"CluePaper", "clue"}},
  };
  for (const auto& l : lockRows()) {
    const int largest = *std::max_element(l.lock.ansarr.begin(), l.lock.ansarr.end());
    EXPECT_TRUE(pkg->symbol("Wheel" + std::to_string(largest + 1))) << l.n;
    if (l.n == 54) {
      // The four clue views of main8 each show one wheel's sign.
      std::vector<int> code;
      for (const char* z : {"zoom50", "zoom51", "zoom52", "zoom53"})
        code.push_back(std::stoi(onView(*pkg, z)));
      EXPECT_EQ(code, l.lock.ansarr);
      continue;
    }
    auto it = drawnIn.find(l.n);
    ASSERT_NE(it, drawnIn.end()) << l.n;
    const auto& [symbol, name] = it->second;
    EXPECT_EQ(symbol.empty() ? onView(*pkg, name) : textOf(*pkg, symbol, name), spaced(l.lock.ansarr)) << l.n;
  }
  const std::map<int, std::string> tapClues = {{2, "zoom1"}, {7, "iner1"}, {17, "zoom16"}, {41, "zoom40"}};
  for (const auto& t : tapRows()) {
    std::vector<int> order;
    for (size_t i = 1; i < t.seq.strs.size(); i += 2) order.push_back(t.seq.strs[i] - '0');
    EXPECT_EQ(onView(*pkg, tapClues.at(t.n)), spaced(order)) << t.n;
  }
}

// A spot a room hides once done with keeps its object drawn, so the room marks it spent; and the
// hints of the two places whose clue the tables cannot trace say where it is: the stones of zoom7
// take their order from the wood piece looked at up close, the niche of zoom10 opens with the
// board on its own close-up (not "a puzzle in Room 1", which sends a player to the other board).
TEST(Level07Data, SpentSpotsAreMarkedAndTheUntracedHintsSayWhere) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  const auto* tl = pkg->symbol("Level7");
  ASSERT_TRUE(tl);
  const auto unmarked = testsupport::unmarkedSpentSpots(*pkg, "Level7", viewRows());
  EXPECT_TRUE(unmarked.empty()) << ::testing::PrintToString(unmarked);
  const auto* pics = pkg->symbol("HintPics");
  ASSERT_TRUE(pics);
  const bool woodOnFour = std::any_of(pics->placements.begin(), pics->placements.end(), [](const auto& p) {
    return p.symbol == "StIconPlank" && p.firstFrame <= 4 && 4 <= p.lastFrame;
  });
  EXPECT_TRUE(woodOnFour) << "hint 4 does not show the wood piece";
  const auto words = pkg->captions.find("HintWord7");
  ASSERT_NE(words, pkg->captions.end());
  EXPECT_NE(words->second.texts.at("english").find("the board beside it"), std::string::npos)
      << words->second.texts.at("english");
}

// The rings' eight turn buttons are alike but for what they draw: each shows the board small with
// the places its ring moves lit, the one its pieces reach last (which must stand empty) brightest.
TEST(Level07Data, EachTurnButtonDrawsTheRingItTurns) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  const auto* board = pkg->symbol("Board63");
  ASSERT_TRUE(board);
  // A board place by its grid cell (44 px apart from 30, 20), a button's dot by its (7 px from 9, 1).
  std::map<std::pair<int, int>, int> places;
  std::map<int, std::string> buttons;
  for (const auto& p : board->placements) {
    if (p.name.size() > 1 && p.name[0] == 'q')
      places[{int(p.x - 30) / 44, int(p.y - 20) / 44}] = std::stoi(p.name.substr(1));
    if (p.name.size() > 1 && p.name[0] == 'n') buttons[std::stoi(p.name.substr(1))] = p.symbol;
  }
  const auto rings = ringBoard63().rings;
  ASSERT_EQ(buttons.size(), rings.size());
  for (const auto& [k, sym] : buttons) {
    const auto* drawn = pkg->symbol(sym);
    ASSERT_TRUE(drawn) << sym;
    std::set<int> lit;
    int last = 0;
    for (const auto& d : drawn->placements) {
      if (d.kind != platform::PlacementDef::Kind::Shape || d.shape.fill == 0x5A3E14) continue;
      const auto at = places.find({int(d.x - 9) / 7, int(d.y - 1) / 7});
      if (at == places.end()) continue;
      lit.insert(at->second);
      if (d.shape.fill == 0xF2A33A) last = at->second;
    }
    const auto& ring = rings[size_t(k - 1)];
    EXPECT_EQ(lit, std::set<int>(ring.begin(), ring.end())) << "n" << k;
    EXPECT_EQ(last, ring.back()) << "n" << k;
  }
}

// A box on the stage or in a symbol's units: x, y, w, h.
struct Box {
  double x, y, w, h;
  bool overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
  bool holds(const Box& o) const { return x <= o.x && y <= o.y && o.x + o.w <= x + w && o.y + o.h <= y + h; }
  bool holds(double px, double py) const { return x <= px && px <= x + w && y <= py && py <= y + h; }
};

Box shapeBox(const platform::PlacementDef& p) {
  if (p.shape.kind != platform::ShapeDef::Kind::Polygon) return {p.x, p.y, p.shape.w, p.shape.h};
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const auto& [px, py] : p.shape.points) {
    x0 = std::min(x0, px), y0 = std::min(y0, py), x1 = std::max(x1, px), y1 = std::max(y1, py);
  }
  return {p.x + x0, p.y + y0, x1 - x0, y1 - y0};
}

const platform::PlacementDef* named(const platform::SymbolDef& s, const std::string& name) {
  for (const auto& p : s.placements)
    if (p.name == name) return &p;
  return nullptr;
}

// The sign under a lock or panel waiting for its clue names the room to look in, never the room the
// player stands in ("its clue is in Room 1", read in Room 1, sent players away from the clue).
TEST(Level07Data, AWaitingLockNeverSendsThePlayerToTheRoomItStandsIn) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  const auto spec = levelSpec();
  const auto& rooms = spec.art.at("rooms").at(0);
  std::vector<int> machines;
  for (const auto& l : lockRows()) machines.push_back(l.n);
  for (const auto& t : tapRows()) machines.push_back(t.n);
  int signs = 0;
  for (int n : machines) {
    const std::string view = "zoom" + std::to_string(n);
    const std::string words = testsupport::unarmedWords(*pkg, "Level7", view, "puz" + std::to_string(n));
    if (words.empty()) continue;
    ++signs;
    const int scene = std::stoi(backOf(view).substr(4));
    const auto at = std::find(rooms.begin(), rooms.end(), double(scene));
    ASSERT_NE(at, rooms.end()) << view;
    const std::string here = "Room " + std::to_string(int(at - rooms.begin()) + 1);
    EXPECT_EQ(words.find(here + "."), std::string::npos) << view << " stands in " << here << ": " << words;
    EXPECT_EQ(words.find(here + " "), std::string::npos) << view << " stands in " << here << ": " << words;
  }
  EXPECT_GT(signs, 0) << "no lock draws its waiting sign";
}

// Of the four wood pieces only the one looked at up close opens at a tap: the instructions name
// that one by the mark the strip gives it, and the strip marks it alone.
TEST(Level07Data, TheInstructionsNameTheOneWoodPieceThatOpensByItsMark) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  const auto* line = pkg->caption("", "", "Level7.inst2");
  ASSERT_TRUE(line);
  const std::string english = line->texts.at("english");
  EXPECT_NE(english.find("the marked wood piece"), std::string::npos) << english;
  const auto* slot = pkg->symbol("Slot");
  ASSERT_TRUE(slot);
  std::set<int> marked;
  for (const auto& p : slot->placements)
    if (p.kind == platform::PlacementDef::Kind::Shape && p.shape.w == 3 && p.shape.h == 6 &&
        p.shape.fill == 0x2B2116)
      for (int f = p.firstFrame; f <= p.lastFrame; ++f) marked.insert(f);
  std::set<int> opens;
  for (const auto& e : levelSpec().examine) opens.insert(e.item);
  EXPECT_EQ(marked, opens);
}

// A held item is named as it is drawn: the strip's caption of each item says what its icon shows
// (the red balls were called bugs).
TEST(Level07Data, EachItemIsNamedAsItsIconDrawsIt) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  const std::map<std::string, std::string> named = {
      {"StIconBall", "ball"},   {"StIconKey", "key"},     {"StIconGem", "diamond"}, {"StIconSymbol", "symbol"},
      {"StIconLever", "lever"}, {"StIconStick", "rod"},   {"StIconWheel", "wheel"}, {"StIconPlank", "wood piece"},
      {"StIconCloth", "cloth"}, {"StIconBox", "box"},     {"StIconScroll", "clue paper"}};
  const auto* item = pkg->symbol("Item");
  ASSERT_TRUE(item);
  const auto& captions = levelSpec().strip.captions;
  std::string wrong;
  int seen = 0;
  for (const auto& p : item->placements) {
    const auto icon = named.find(p.symbol);
    if (p.kind != platform::PlacementDef::Kind::Symbol || icon == named.end()) continue;
    for (int f = p.firstFrame; f <= p.lastFrame; ++f, ++seen)
      if (size_t(f) >= captions.size() || captions[size_t(f)] != icon->second)
        wrong += std::to_string(f) + " drawn as " + p.symbol + " is called \"" +
                 (size_t(f) < captions.size() ? captions[size_t(f)] : "") + "\"\n";
  }
  EXPECT_EQ(seen, ITEM_COUNT);
  EXPECT_EQ(wrong, "");
}

// The seal of main5, filled, leads on: its way's plate stands clear of the seal and of every other
// hot-spot of the room (over the seal it hid the diamonds just set), and its press takes the plate.
TEST(Level07Data, TheSealsWayIsNamedClearOfTheSealAndTheRoomsObjects) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  const platform::PlacementDef* copy = nullptr;
  std::vector<std::pair<std::string, Box>> spots;
  for (const auto* p : testsupport::placementsOnLabel(*pkg, "Level7", "main5")) {
    if (p->name == "puz30" && p->symbol == "Puz30Copy") copy = p;
    if (p->symbol == "Place") spots.push_back({p->name, {p->x, p->y, 100 * p->scaleX, 100 * p->scaleY}});
  }
  ASSERT_TRUE(copy);
  // Where a placement `w` x `h` inside the copy stands on the stage.
  auto boxIn = [&](const platform::PlacementDef& within, double w, double h) {
    return Box{copy->x + copy->scaleX * within.x, copy->y + copy->scaleY * within.y,
               copy->scaleX * within.scaleX * w, copy->scaleY * within.scaleY * h};
  };
  const auto* clip = pkg->symbol("Puz30Copy");
  ASSERT_TRUE(clip);
  const auto* to = named(*clip, "main7_to");
  const auto* way = named(*clip, "main7");
  ASSERT_TRUE(to && way);
  const auto* plateSym = pkg->symbol(to->symbol);
  ASSERT_TRUE(plateSym && plateSym->art);
  const Box plate = boxIn(*to, plateSym->art->w, plateSym->art->h);
  auto said = [](const Box& b) { return ::testing::PrintToString(std::vector{b.x, b.y, b.w, b.h}); };
  ASSERT_FALSE(spots.empty());
  for (const auto& [name, box] : spots)
    EXPECT_FALSE(plate.overlaps(box))
        << "the plate " << said(plate) << " covers " << name << " " << said(box);
  const Box press = boxIn(*way, way->shape.w, way->shape.h);
  EXPECT_TRUE(press.holds(plate)) << "a tap on the plate goes nowhere: " << said(press);
}

// Every lock's close-up says which numbers its wheels run through (some run past 9), as its wheels
// reach them: 1 to their last frame but one (a lock's wheel never shows its last frame).
TEST(Level07Data, EveryLockSaysTheRangeItsWheelsTurnThrough) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  for (const auto& l : lockRows()) {
    const auto* clip = pkg->symbol("Puz" + std::to_string(l.n));
    ASSERT_TRUE(clip) << l.n;
    const auto* wheel = named(*clip, "q1");
    const auto* range = named(*clip, "range");
    ASSERT_TRUE(wheel && range) << l.n;
    const auto* wheelSym = pkg->symbol(wheel->symbol);
    ASSERT_TRUE(wheelSym) << l.n;
    EXPECT_EQ(range->text.text, "1\u2013" + std::to_string(wheelSym->totalFrames - 1)) << l.n;
    EXPECT_EQ(range->firstFrame, wheel->firstFrame) << l.n;
    EXPECT_EQ(range->lastFrame, wheel->lastFrame) << l.n;
  }
}

// Every skippable board's close-up puts its rule in words (the seal solved only by its skip says
// so), and the token board draws each of its links as a groove between the two places it joins:
// its rule moves a token only into an empty place a groove joins.
TEST(Level07Data, EveryBoardStatesItsRuleAndTheTokenBoardDrawsItsLinks) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  for (const SkipRow& r : skipRows()) {
    const std::string rule = "Rule" + std::to_string(r.n);
    const auto on = testsupport::placementsOnLabel(*pkg, "Level7", "zoom" + std::to_string(r.n));
    EXPECT_TRUE(std::any_of(on.begin(), on.end(), [&](const auto* p) { return p->symbol == rule; })) << rule;
    const auto* words = pkg->caption("", "", rule);
    ASSERT_TRUE(words) << rule;
    EXPECT_EQ(words->texts.size(), 17u) << rule;
  }
  const auto* board = pkg->symbol("Board64");
  const auto* token = pkg->symbol("Token64");
  ASSERT_TRUE(board && token && token->art);
  const auto links = tokenGraph64().links;
  auto centre = [&](int place) -> std::pair<double, double> {
    const auto* q = named(*board, "q" + std::to_string(place));
    return q ? std::pair{q->x + token->art->w / 2, q->y + token->art->h / 2} : std::pair{-1e9, -1e9};
  };
  for (size_t a = 0; a < links.size(); ++a)
    for (int b : links[a]) {
      const auto [x1, y1] = centre(int(a) + 1);
      const auto [x2, y2] = centre(b);
      const bool grooved =
          std::any_of(board->placements.begin(), board->placements.end(), [&](const auto& p) {
            if (p.kind != platform::PlacementDef::Kind::Shape) return false;
            const Box g = shapeBox(p);
            return g.holds((x1 + x2) / 2, (y1 + y2) / 2) && g.holds(x1, y1) && g.holds(x2, y2);
          });
      EXPECT_TRUE(grooved) << "no groove joins q" << a + 1 << " and q" << b;
    }
}

// What is set on a statue or an altar stands on it in view: no dark opening is drawn over the
// pedestal (it opens nothing). What is set in a door sits in a socket on its jamb, drawn on every
// frame, so it does not hang in the air once the door swings in.
TEST(Level07Data, WhatIsSetOnAPedestalOrInADoorStandsOnWhatHoldsIt) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  const auto* item = pkg->symbol("Item");
  ASSERT_TRUE(item && item->art);
  auto isShape = [](const platform::PlacementDef& d) {
    return d.kind == platform::PlacementDef::Kind::Shape;
  };
  const std::vector<std::pair<int, bool>> cases = {{8, false}, {18, false}, {19, false},
                                                   {23, true}, {47, true},  {58, true}};
  for (const auto& [n, door] : cases) {
    const auto* clip = pkg->symbol("Puz" + std::to_string(n));
    ASSERT_TRUE(clip) << n;
    int set = 0;
    for (const auto& p : clip->placements) {
      // The item set, at full strength from the drop on (frame 1 draws it faint, as awaited).
      if (p.symbol != "Item" || p.alpha < 1 || p.firstFrame < 2) continue;
      ++set;
      const Box drawn{p.x, p.y, p.scaleX * item->art->w, p.scaleY * item->art->h};
      const double cx = drawn.x + drawn.w / 2, cy = drawn.y + drawn.h / 2;
      const auto& all = clip->placements;
      if (door) {
        EXPECT_TRUE(std::any_of(all.begin(), all.end(),
                                [&](const auto& d) {
                                  return isShape(d) && d.firstFrame == 1 &&
                                         d.lastFrame == clip->totalFrames && shapeBox(d).holds(drawn);
                                }))
            << "Puz" << n << ": the item set in the door has no socket under it";
        continue;
      }
      EXPECT_FALSE(std::any_of(all.begin(), all.end(),
                               [&](const auto& d) {
                                 return isShape(d) && d.shape.fill == 0x15110D &&
                                        d.lastFrame >= p.firstFrame && d.firstFrame <= p.lastFrame &&
                                        shapeBox(d).holds(cx, cy);
                               }))
          << "Puz" << n << " darkens its pedestal under what is set on it";
    }
    EXPECT_GT(set, 0) << "Puz" << n << " shows nothing set in it";
  }
}

// The record's flag families as counted; that every flag the tables name is one of them is the
// level conformance test's (tests/levels_conformance/).
TEST(Level07Data, TheRecordHoldsItsFlagFamilies) {
  const auto keys = booleanKeys();
  const std::set<std::string> known(keys.begin(), keys.end());
  EXPECT_EQ(known.size(), 51u + 39u + 11u + 25u + 5u) << "the record's flag families";
}

// The rooms a player stands in are named Room 1 on with no gap though main2 is a scene no way leads
// to: each plate names a room of its own, the plates' numbers run on from 1, and the crypt door,
// the one way out of Room 1, leads to Room 2; every way names the room its plate names.
TEST(Level07Data, TheRoomsAreNamedOnFromOneWithNoGap) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  const auto* tl = pkg->symbol("Level7");
  ASSERT_TRUE(tl);
  Agamecontainer7 controller;
  std::map<int, std::string> plates;
  for (const auto& [label, frame] : tl->labels) {
    if (label.rfind("main", 0) != 0) continue;
    for (const auto& p : tl->placements)
      if ((p.name.empty() || p.name == "_") && p.symbol.rfind("WordRoom", 0) == 0 && p.firstFrame <= frame &&
          frame <= p.lastFrame) {
        const int n = std::stoi(p.symbol.substr(8));
        EXPECT_TRUE(plates.emplace(n, label).second) << label << " and " << plates[n] << " are both Room " << n;
      }
  }
  ASSERT_FALSE(plates.empty());
  EXPECT_EQ(plates.begin()->first, 1);
  EXPECT_EQ(plates.rbegin()->first, int(plates.size())) << "a room number is left out";
  EXPECT_EQ(plates[1], "main1");
  EXPECT_EQ(plates[2], "main3") << "the crypt door leads on to the next room";
  const auto misnamed = testsupport::waysMisnamed(*pkg, controller, true);
  EXPECT_TRUE(misnamed.empty()) << ::testing::PrintToString(misnamed);
}

// The ways between the views. Forward passages are art in the open last frame of the clip that
// opens them: main3's in the crypt door on main1 (dmain3), main5's in zoom23's diamond door,
// main7's in zoom30's diamond slots, main8's in zoom47's iron door; the door close-ups lead on by
// code on every visit once open. main5 and main6 lead both ways; each later scene has its way back.
TEST(Level07Data, NavigationTakesOnlyTheAllowedEdgesAndStrandsNobody) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  const auto rows = viewRows();
  Agamecontainer7 controller;
  auto level = testsupport::navLevelOf(*pkg, controller);
  level.backOf = [](const std::string& view) { return backOf(view); };
  level.code = {{"zoom58", "main3"}, {"main3", "main4"},  {"zoom13", "zoom62"},    {"zoom22", "zoom63"},
                {"zoom30", "main5"}, {"zoom47", "main7"}, {"zoom56", "cong", true}};
  for (const auto& s : skipRows()) level.code.push_back({"zoom" + std::to_string(s.n), s.destination});
  std::vector<testsupport::NavEdge> edges = {
      {"main1", "main3", "puz58", 10},
      {"main4", "main1"},
      {"main4", "main5", "puz23", 10},
      {"main5", "main4"},
      {"main5", "main6"},
      {"main6", "main5"},
      {"main5", "main7", "puz30", 10},
      {"main7", "main5"},
      {"main7", "main8", "puz47", 10},
      {"main8", "main7"},
      // The gates' copies on their scenes carry the way in.
      {"main1", "zoom10", "puz10"},
      {"main1", "zoom13", "puz13"},
      {"main4", "zoom22", "puz22"},
      {"main8", "zoom55", "puz55"},
      {"zoom1", "zoom66"},
      // A board's way in goes once the board is solved or skipped.
      {"zoom10", "zoom61", "", 0, "!puzzlesolved61"},
      {"zoom55", "zoom64", "", 0, "!puzzlesolved64"},
      {"zoom46", "zoom65", "", 0, "!puzzlesolved65"},
      {"iner3", "zoom67"},
      // The open doors' own passages, seen on their close-ups.
      {"zoom58", "main3", "puz58", 10},
      {"zoom23", "main5", "puz23", 10},
      {"zoom30", "main7", "puz30", 10},
      {"zoom47", "main8", "puz47", 10},
  };
  for (const auto& row : rows) {
    if (row.back.empty()) continue;
    edges.push_back({row.back, row.label, "", 0, "*"});
    edges.push_back({row.label, row.back});
  }
  std::string issues;
  for (const auto& i : testsupport::lintNavigation(level, edges)) issues += i + "\n";
  EXPECT_EQ(issues, "");
  // The gates are entered by their clips on the scenes, and those ways go with the rewards.
  EXPECT_EQ(testsupport::gateWayInIssues(level, controller.arms().puzzles.gates(),
                                         {"zoom10", "zoom13", "zoom22", "zoom55"}),
            "");
}

}  // namespace
}  // namespace level07test
