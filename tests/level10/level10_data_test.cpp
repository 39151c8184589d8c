// Level 10's tables: the boards of the skippable puzzles from their starts in the fewest moves
// the level is known to need, the tap answers by their last character, the flags spelled alike
// across the tables, and the ways between the package's views.
#include "levels/level10/level10_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/arms/tap_sequence.h"
#include "levels/level10/agamecontainer10.h"
#include "platform/package/package_reader.h"
#include "solve_board/board_catalog.h"
#include "support/clue_room.h"
#include "support/level_tables.h"
#include "support/nav_lint.h"
#include "support/package_text.h"
#include "support/tap_presses.h"

namespace level10test {
namespace {

using namespace levels::level10;

// The board-solutions test proves every generated include a shortest solution of its board; here
// each include's length is the minimum the level's puzzles are known to need.
TEST(Level10Data, TheBoardsTakeTheirFewestMovesFromTheirStarts) {
  const std::pair<const char*, int> fewest[] = {{"level10.puzz61", MOVES_61},
                                                {"level10.puzz62", MOVES_62},
                                                {"level10.puzz63", MOVES_63},
                                                {"level10.puzz73", MOVES_73}};
  for (const auto& [name, moves] : fewest) {
    const auto* board = levels::catalogBoard(name);
    ASSERT_NE(board, nullptr) << name;
    std::ifstream in(std::string(VELLORAN_SOURCE_DIR) + "/tests/walkthroughs/" + board->include);
    ASSERT_TRUE(in) << board->include;
    std::stringstream text;
    text << in.rdbuf();
    auto presses = engine::puzzles::pressesOf(text.str(), board->clip, nullptr);
    auto [made, solved] = board->replay(presses);
    EXPECT_TRUE(solved) << name;
    EXPECT_EQ(made, moves) << name;
  }
  // The move challenge allows five exchanges: its board can be won within them.
  EXPECT_LE(MOVES_63, 5);
}

TEST(Level10Data, TheBallBoardsTablesAreSymmetricAndItsBallsStartOffTheirGoals) {
  auto b = ballBoard62();
  ASSERT_EQ(b.steps.size(), 61u);
  const int opposite[4] = {2, 3, 0, 1};
  for (int c = 1; c <= 61; ++c)
    for (int d = 0; d < 4; ++d) {
      const int t = b.steps[size_t(c - 1)][size_t(d)];
      if (t) {
        EXPECT_EQ(b.steps[size_t(t - 1)][size_t(opposite[d])], c) << c << " by n" << d + 1;
      }
    }
  for (int c = 1; c <= 61; ++c)
    if (b.goal[size_t(c - 1)]) {
      EXPECT_NE(b.start[size_t(c - 1)], b.goal[size_t(c - 1)]) << c;
    }
}

TEST(Level10Data, EveryPairOfTheStonesExchangesByWayOfTwoMarksOfItsClip) {
  auto r = platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level10/Cryptwork10.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  const auto* clip = r.package->symbol("Puz63");
  ASSERT_NE(clip, nullptr);
  auto has = [clip](const std::string& name) {
    for (const auto& p : clip->placements)
      if (p.name == name) return true;
    return false;
  };
  const auto board = swapBoard63();
  const engine::puzzles::SwapBoard links(board.start, board.goal, board.links);
  const auto ways = exchangeWays63();
  size_t pairs = 0;
  for (int a = 1; a <= 5; ++a)
    for (int b = a + 1; b <= 5; ++b) pairs += links.maySwap(a, b) ? 1 : 0;
  EXPECT_EQ(ways.size(), pairs) << "one way for each pair that may exchange";
  for (const auto& w : ways) {
    EXPECT_TRUE(links.maySwap(w.a, w.b)) << w.a << "-" << w.b;
    EXPECT_TRUE(has(w.first)) << w.first;
    EXPECT_TRUE(has(w.second)) << w.second;
  }
}

TEST(Level10Data, TheKnobsTurnTheirBlocksByTheRule) {
  auto t = turnBoard64();
  ASSERT_EQ(t.groups.size(), 9u);
  EXPECT_EQ(t.groups[0], (std::vector<int>{1, 2, 6, 5}));
  EXPECT_EQ(t.groups[8], (std::vector<int>{11, 12, 16, 15}));
}

using testsupport::tapPresses;

TEST(Level10Data, TheTapAnswersComparedByTheirLastCharacter) {
  const auto& z34 = tapRows()[0].seq;
  EXPECT_EQ(tapPresses(z34, {"q2", "q3", "q5", "q6", "q8", "q10"}), std::make_pair(0, true));
  // q1 as the sixth press passes where "q10" ends with its "1"; the seventh is past the answer.
  EXPECT_EQ(tapPresses(z34, {"q2", "q3", "q5", "q6", "q8", "q1"}), std::make_pair(0, false));
  EXPECT_EQ(tapPresses(z34, {"q2", "q3", "q5", "q6", "q8", "q1", "q0"}).first, 7);
  const auto& z47 = tapRows()[2].seq;
  EXPECT_EQ(tapPresses(z47, {"q3", "q3", "q4", "q1"}).first, 4);
}

// Every item's caption as stored, the trailing blanks kept; that every flag the tables name is a key
// of the record is the level conformance test's (tests/levels_conformance/).
TEST(Level10Data, EveryItemHasItsCaptionAsStored) {
  ASSERT_EQ(strInventoryObject().size(), size_t(ITEM_COUNT + 1));
  EXPECT_EQ(strInventoryObject()[33], "Box ");
  EXPECT_EQ(strInventoryObject()[42], "Scroll ");
}

// The block board sleeps until the scroll from the locked box is opened; its sign names the room
// the box is found in.
TEST(Level10Data, TheSleepingBlockBoardNamesTheRoomOfTheScrollThatWakesIt) {
  auto pkg = testsupport::levelPackage("level10/Cryptwork10.pkg");
  ASSERT_TRUE(pkg);
  Agamecontainer10 controller;
  const auto faults =
      testsupport::sleepingBoardSignFaults(controller, *pkg, "Level10", testsupport::ClueRooms(controller));
  EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
}

// The items the close-ups draw lying on their neighbours are those the controller shows only while
// they lie (lyingBeside): one drawn and never hidden would stay after it was taken.
TEST(Level10Data, TheItemsDrawnOnANeighbourAreThoseShownWhileTheyLie) {
  auto pkg = testsupport::levelPackage("level10/Cryptwork10.pkg");
  ASSERT_TRUE(pkg);
  EXPECT_EQ(testsupport::drawnOnCloseUps(*pkg, "Level10", "nb_obj", 73), lyingBeside());
}

// Every hot-spot a room hides once done with keeps its object drawn under a spent seal.
TEST(Level10Data, EveryHotSpotARoomHidesIsSealedAsDone) {
  auto pkg = testsupport::levelPackage("level10/Cryptwork10.pkg");
  ASSERT_TRUE(pkg);
  EXPECT_EQ(testsupport::unmarkedSpentSpots(*pkg, "Level10", viewRows()), std::vector<std::string>{});
}

TEST(Level10Data, TheWaysBetweenViewsAreTheLevelsOwn) {
  auto r = platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level10/Cryptwork10.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  const auto rows = viewRows();
  Agamecontainer10 controller;
  auto level = testsupport::navLevelOf(*r.package, controller);
  level.backOf = [](const std::string& view) { return sceneOf(view); };
  // The caves pass on by code at every visit; the maze moves from room to room, back to room 1 and
  // to the ending; the gates send the player to their puzzles and the puzzles back; the box's
  // redirect to zoom61 happens once, the scroll of iner8 leads into the maze.
  level.code = {{"main4", "main5"},   {"main8", "main9"},   {"zoom29", "main1"},  {"zoom43", "main5"},
                {"zoom47", "main6"},  {"zoom49", "main6"},  {"zoom55", "main6"},  {"zoom57", "main6"},
                {"zoom67", "main7"},  {"zoom37", "zoom62"}, {"zoom62", "zoom37"}, {"zoom63", "zoom58"},
                {"zoom64", "zoom60"}, {"zoom72", "zoom73"}, {"zoom73", "zoom72"}, {"iner2", "zoom61", true},
                {"zoom61", "iner2"},  {"iner8", "main10"},  {"main22", "cong"}};
  for (int room = 1; room <= 12; ++room) level.code.push_back({roomLabel(room), roomLabel(room + 1)});
  for (int room = 2; room <= 13; ++room) level.code.push_back({roomLabel(room), "main10"});
  level.code.push_back({"main10", "cong"});
  // Scenes: main1 to main3 both ways; the door into the first cave; back from the caves and the
  // halls behind them; the gated ways on.
  std::vector<testsupport::NavEdge> edges = {{"main1", "main2"},
                                             {"main1", "main3"},
                                             {"main2", "main1"},
                                             {"main2", "main3"},
                                             {"main3", "main1"},
                                             {"main3", "main2"},
                                             {"main4", "main1"},
                                             {"main5", "main1"},
                                             {"main6", "main5"},
                                             {"main7", "main6"},
                                             {"main8", "main7"},
                                             {"main9", "main7"},
                                             {"main1", "main4", "main1_mc", 20, "*"},
                                             {"main5", "main6", "", 0, "stone"},
                                             {"main6", "main7", "main6_mc", 25, "*"},
                                             {"main7", "main8", "puzz67", 10, "*"},
                                             {"main9", "main10", "", 0, "obj_taken42"},
                                             {"main7", "zoom63"},
                                             {"main7", "zoom64"},
                                             {"iner2", "zoom61", "in2_mc", 10, "*"},
                                             {"main5", "zoom37", "puzz37", 0, "*"},
                                             {"main7", "zoom58", "puzz58", 0, "*"},
                                             {"main7", "zoom60", "puzz60", 0, "*"},
                                             {"main9", "zoom72", "puzz72", 0, "*"}};
  for (const auto& row : rows) {
    if (row.back.empty()) continue;
    edges.push_back({row.back, row.label, "", 0, "*"});
    edges.push_back({row.label, row.back});
  }
  std::string issues;
  for (const auto& i : testsupport::lintNavigation(level, edges)) {
    // The maze is the level's last stretch and leads only on: its rooms carry no way back.
    if (i == "main9 -> main10 by main10 has no way back to main9 but a move made once") continue;
    issues += i + "\n";
  }
  EXPECT_EQ(issues, "");
}

// ---- What the rooms draw for a player to see.

using platform::PlacementDef;
using platform::SymbolDef;

const PlacementDef* placed(const SymbolDef& s, const std::string& name) {
  for (const auto& p : s.placements)
    if (p.name == name) return &p;
  return nullptr;
}

bool sameSpot(const PlacementDef& a, const PlacementDef& b) {
  return a.x == b.x && a.y == b.y && a.scaleX == b.scaleX && a.scaleY == b.scaleY;
}

// A code with a sign of two digits keeps its signs apart wherever the level writes it: "8 5 10"
// reads as 8510 on a small plate, "8 · 5 · 10" does not.
TEST(Level10Art, EveryCodeWithASignOfTwoDigitsKeepsItsSignsApart) {
  auto pkg = testsupport::levelPackage("level10/Cryptwork10.pkg");
  ASSERT_TRUE(pkg);
  auto number = [](const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
  };
  int wide = 0;
  std::vector<std::string> runTogether;
  for (const auto& [name, sym] : pkg->symbols)
    for (const auto& p : sym.placements) {
      if (p.name != "clue") continue;
      std::istringstream in(p.text.text);
      const std::vector<std::string> signs{std::istream_iterator<std::string>(in), {}};
      if (std::none_of(signs.begin(), signs.end(), [&](const auto& s) { return number(s) && s.size() > 1; }))
        continue;
      ++wide;
      for (size_t i = 1; i < signs.size(); ++i)
        if (number(signs[i - 1]) && number(signs[i])) {
          runTogether.push_back(name + ": " + p.text.text);
          break;
        }
    }
  // Three codes have a 10 in them (the plate of room 1, the cupboard, the lock chest), each in its
  // close-up and on its room's copy.
  EXPECT_GE(wide, 6);
  EXPECT_EQ(runTogether, std::vector<std::string>{});
}

// The coin that zoom27's press hands out lies on the pedestal in sight from the first frame, in the
// close-up and on its room's copy, where the coin taken once open is drawn.
TEST(Level10Art, TheCoinOnThePedestalIsSeenBeforeThePressThatOpensIt) {
  auto pkg = testsupport::levelPackage("level10/Cryptwork10.pkg");
  ASSERT_TRUE(pkg);
  for (const char* clip : {"Puz27", "Puz27Copy"}) {
    const auto* s = pkg->symbol(clip);
    ASSERT_NE(s, nullptr) << clip;
    const auto* taken = placed(*s, "obj18");
    ASSERT_NE(taken, nullptr) << clip;
    const PlacementDef* lying = nullptr;
    for (const auto& p : s->placements)
      if (&p != taken && p.symbol == "Item" && p.startFrame == 18 && p.firstFrame == 1) lying = &p;
    ASSERT_NE(lying, nullptr) << clip << ": the coin is drawn only once the press has opened the urn";
    EXPECT_EQ(lying->lastFrame + 1, taken->firstFrame) << clip;
    EXPECT_TRUE(lying->visible) << clip;
    EXPECT_TRUE(sameSpot(*lying, *taken)) << clip;
  }
  EXPECT_EQ(testsupport::symbolOnLabel(*pkg, "Level10", "main3", "puzz27"), "Puz27Copy");
}

// Each cave says the rule of its trap, in every language the level speaks, each its own.
TEST(Level10Art, BothCavesSayTheRuleOfTheirTrapInEveryLanguage) {
  auto pkg = testsupport::levelPackage("level10/Cryptwork10.pkg");
  ASSERT_TRUE(pkg);
  const auto languages = pkg->captions.at("Level10.title").texts.size();
  std::set<std::string> words;
  for (const char* cave : {"Cave1", "Cave2"}) {
    const auto* s = pkg->symbol(cave);
    ASSERT_NE(s, nullptr) << cave;
    const auto* rules = placed(*s, "rules");
    ASSERT_NE(rules, nullptr) << cave << " says nothing of its rule";
    const auto caption = pkg->captions.find(rules->symbol);
    ASSERT_NE(caption, pkg->captions.end()) << cave;
    EXPECT_EQ(caption->second.texts.size(), languages) << cave;
    for (const auto& [language, text] : caption->second.texts) EXPECT_FALSE(text.empty()) << cave << " " << language;
    words.insert(rules->symbol);
  }
  EXPECT_EQ(words.size(), 2u);
}

// The ball board moves its balls one after another, ball 1 first, so a ball may follow into a
// place one before it has just left: its lamps stand left to right in that order, and its rule
// names the colours in it, where a player who moved every ball at once never reached the goal.
TEST(Level10Art, TheBallBoardsLampsAndRuleFollowTheOrderItsBallsMoveIn) {
  auto pkg = testsupport::levelPackage("level10/Cryptwork10.pkg");
  ASSERT_TRUE(pkg);
  const auto* board = pkg->symbol("Puz62");
  ASSERT_NE(board, nullptr);
  const auto d = ballBoard62();
  std::vector<std::pair<double, std::string>> lamps;  // x, the lamp's colour symbol
  for (int ball = 1; ball <= 5; ++ball) {
    const auto* lamp = placed(*board, "s" + std::to_string(d.lamps[size_t(ball - 1)]));
    ASSERT_NE(lamp, nullptr) << "ball " << ball;
    EXPECT_EQ(lamp->symbol, "Lamp" + std::to_string(ball)) << "the lamp of ball " << ball;
    lamps.emplace_back(lamp->x, lamp->symbol);
  }
  EXPECT_TRUE(std::is_sorted(lamps.begin(), lamps.end())) << "the lamps stand out of the balls' order";
  const auto rule = pkg->captions.find("BallRuleWords");
  ASSERT_NE(rule, pkg->captions.end());
  const std::string& english = rule->second.texts.at("english");
  EXPECT_NE(english.find("one after another: red, blue, green, yellow, white"), std::string::npos) << english;
  EXPECT_NE(english.find("ring stays"), std::string::npos) << english;
}

// Room 3's wheels wait for their items in empty hollows: the room's sign the close-up bears (moon,
// star) stands clear of every hole ring, where drawn in a hole in its colour it read as an item
// already in.
TEST(Level10Art, TheWheelsSignsLeaveEveryHoleEmpty) {
  auto pkg = testsupport::levelPackage("level10/Cryptwork10.pkg");
  ASSERT_TRUE(pkg);
  for (const char* z : {"23", "28"}) {
    SCOPED_TRACE(std::string("zoom") + z);
    const std::string clip = std::string("puzz") + z;
    const auto shown = testsupport::placementsOnLabel(*pkg, "Level10", std::string("zoom") + z);
    const auto wheel = std::find_if(shown.begin(), shown.end(), [&](const auto* p) { return p->name == clip; });
    ASSERT_NE(wheel, shown.end());
    const auto* sym = pkg->symbol((*wheel)->symbol);
    ASSERT_NE(sym, nullptr);
    struct Box {
      double x0, y0, x1, y1;
    };
    std::vector<Box> holes;  // the rings on the wheel, on the stage
    for (const auto& p : sym->placements)
      if (p.kind == PlacementDef::Kind::Shape && p.shape.kind == platform::ShapeDef::Kind::Ellipse &&
          p.shape.lineWidth > 0)
        holes.push_back({(*wheel)->x + p.x * (*wheel)->scaleX, (*wheel)->y + p.y * (*wheel)->scaleY,
                         (*wheel)->x + (p.x + p.shape.w) * (*wheel)->scaleX,
                         (*wheel)->y + (p.y + p.shape.h) * (*wheel)->scaleY});
    ASSERT_GE(holes.size(), 3u);
    int signs = 0;
    for (const auto* p : shown) {
      if (p->kind != PlacementDef::Kind::Shape || !p->name.empty() || p == *wheel) continue;
      if (p->shape.kind == platform::ShapeDef::Kind::Picture) continue;
      double w = p->shape.w, h = p->shape.h;
      if (p->shape.kind == platform::ShapeDef::Kind::Polygon) {
        w = h = 0;
        for (const auto& [px, py] : p->shape.points) w = std::max(w, px), h = std::max(h, py);
      }
      const double cx = p->x + w / 2, cy = p->y + h / 2;
      ++signs;
      for (const auto& b : holes)
        EXPECT_FALSE(cx > b.x0 && cx < b.x1 && cy > b.y0 && cy < b.y1)
            << "a shape at " << p->x << "," << p->y << " stands in a hole";
    }
    EXPECT_GT(signs, 0) << "the close-up bears its room's sign";
  }
}

// The coins the ball board's timed challenge pays come up clear of the board, whose lamps say which
// balls are home: over them the coin and its words hid the board as it was won.
TEST(Level10Art, TheBallBoardsCoinsWonStandClearOfTheBoard) {
  auto pkg = testsupport::levelPackage("level10/Cryptwork10.pkg");
  ASSERT_TRUE(pkg);
  const PlacementDef *coin = nullptr, *board = nullptr;
  for (const auto* p : testsupport::placementsOnLabel(*pkg, "Level10", "zoom62")) {
    if (p->name == "coin_mc") coin = p;
    if (p->name == "puzz62") board = p;
  }
  ASSERT_NE(coin, nullptr);
  ASSERT_NE(board, nullptr);
  const auto& art = pkg->symbol(board->symbol)->art;
  const double right = board->x + art->w * board->scaleX, foot = board->y + art->h * board->scaleY;
  // The coin's words hang under it and reach 50 px left of it (the symbol's caption).
  const auto* fly = pkg->symbol(coin->symbol);
  ASSERT_NE(fly, nullptr);
  double left = coin->x;
  for (const auto& q : fly->placements) left = std::min(left, coin->x + q.x);
  EXPECT_TRUE(left >= right || coin->y >= foot) << "the coin won stands on the board at " << coin->x << ", " << coin->y;
}

// Words shown over a room stand clear of what it asks to be tapped or avoided: the hall's door
// sign of the niches' hot-spots beside the door, Room 5's board sign of the board and its dials, cave 1's rule of its spikes, its platforms'
// lamps and its jump button (over the pit's top it once stood over a spike).
TEST(Level10Art, TheHallsDoorSignAndCaveOnesRuleCoverNothingToTapOrAvoid) {
  auto pkg = testsupport::levelPackage("level10/Cryptwork10.pkg");
  ASSERT_TRUE(pkg);
  struct Box {
    double x, y, w, h;
  };
  const auto apart = [](const Box& a, const Box& b) {
    return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
  };
  const auto boxOf = [&](const PlacementDef& p) {
    const auto& art = pkg->symbol(p.symbol)->art;
    return Box{p.x, p.y, art->w * p.scaleX, art->h * p.scaleY};
  };
  // The hall's door sign, and Room 5's sign of its ball board, which hid the board it spoke of.
  for (const auto& [room, signName, place] : {std::tuple{"main1", "main1_door_waiting", "main1_door"},
                                              std::tuple{"main5", "main5_board_waiting", "main5_board"}}) {
    const PlacementDef* sign = nullptr;
    std::vector<const PlacementDef*> spots;
    for (const auto* p : testsupport::placementsOnLabel(*pkg, "Level10", room)) {
      if (p->name == signName) sign = p;
      if (p->name.rfind("zoom", 0) == 0 || p->name == place) spots.push_back(p);
    }
    ASSERT_NE(sign, nullptr) << signName;
    ASSERT_FALSE(spots.empty());
    for (const auto* spot : spots)
      EXPECT_TRUE(apart(boxOf(*sign), boxOf(*spot))) << signName << " covers " << spot->name;
  }

  const auto* cave = pkg->symbol("Cave1");
  ASSERT_NE(cave, nullptr);
  const auto* rule = placed(*cave, "rules");
  ASSERT_NE(rule, nullptr);
  const Box words = boxOf(*rule);
  std::vector<std::pair<std::string, Box>> things;
  for (const auto& p : cave->placements) {
    if (p.kind == PlacementDef::Kind::Shape && p.shape.kind == platform::ShapeDef::Kind::Polygon &&
        p.y >= 190)
      things.push_back({"a spike", {p.x, p.y, 40, 46}});  // the pit's spikes, 40 x 46 each
    if (p.kind == PlacementDef::Kind::Button) things.push_back({p.name, {p.x, p.y, p.shape.w, p.shape.h}});
    if (p.symbol == "Platform") things.push_back({p.name + "'s lamp", {p.x + 22, p.y + 22, 16, 16}});
  }
  ASSERT_GE(things.size(), 8u);
  for (const auto& [what, box] : things) EXPECT_TRUE(apart(words, box)) << "cave 1's rule covers " << what;
}

// The brush the carving (hint 2) and the tablet (hint 4) take lies hidden in Room 1's sun niche
// until the tool opens it: their cards say what brings it out, not only the room where it is unseen.
TEST(Level10Art, TheBrushCardsSayWhatBringsTheHiddenBrushOut) {
  auto pkg = testsupport::levelPackage("level10/Cryptwork10.pkg");
  ASSERT_TRUE(pkg);
  for (const char* card : {"HintWord2", "HintWord4"}) {
    const auto words = pkg->captions.find(card);
    ASSERT_NE(words, pkg->captions.end()) << card;
    const std::string& english = words->second.texts.at("english");
    EXPECT_NE(english.find("Room 1's sun niche"), std::string::npos) << card << ": " << english;
    EXPECT_NE(english.find("the tool"), std::string::npos) << card << ": " << english;
  }
}

// A chest's lock waiting for its clue stands faded: each of its wheels has a plain opaque face under
// it on the close-up, so the render's lit slot no longer glows through the faded wheel over its digit.
TEST(Level10Art, EveryWheelOfALockStandsOverAPlainFace) {
  auto pkg = testsupport::levelPackage("level10/Cryptwork10.pkg");
  ASSERT_TRUE(pkg);
  int wheels = 0;
  for (int z = 1; z <= 73; ++z) {
    const std::string view = "zoom" + std::to_string(z), clip = "puzz" + std::to_string(z);
    const auto on = testsupport::placementsOnLabel(*pkg, "Level10", view);
    const auto at =
        std::find_if(on.begin(), on.end(), [&](const PlacementDef* p) { return p->name == clip; });
    if (at == on.end() || testsupport::symbolOnLabel(*pkg, "Level10", view, "lock1").empty()) continue;
    const auto* s = pkg->symbol((*at)->symbol);
    ASSERT_NE(s, nullptr) << view;
    for (const auto& q : s->placements) {
      if (q.symbol != "Wheel") continue;
      ++wheels;
      const double cx = (*at)->x + (q.x + 15 * q.scaleX) * (*at)->scaleX;
      const double cy = (*at)->y + (q.y + 22 * q.scaleY) * (*at)->scaleY;
      const bool faced = std::any_of(on.begin(), at, [&](const PlacementDef* p) {
        return p->kind == PlacementDef::Kind::Shape && p->shape.kind == platform::ShapeDef::Kind::Rect &&
               p->shape.fillAlpha == 1 && p->alpha == 1 && p->x <= cx - 10 && cx + 10 <= p->x + p->shape.w &&
               p->y <= cy - 15 && cy + 15 <= p->y + p->shape.h;
      });
      EXPECT_TRUE(faced) << view << ": " << q.name << " has no face of its own under it";
    }
  }
  EXPECT_GT(wheels, 40);
}

// Each press panel counts its right presses in pips, one per press of its answer: a bar creeping a
// sixth of its length read as no answer to a press.
TEST(Level10Art, EveryPressPanelCountsItsPressesInPips) {
  auto pkg = testsupport::levelPackage("level10/Cryptwork10.pkg");
  ASSERT_TRUE(pkg);
  for (const auto& [view, presses] : {std::pair{"zoom34", 6}, {"zoom39", 6}, {"zoom47", 10}, {"zoom57", 5}}) {
    const auto sym = testsupport::symbolOnLabel(*pkg, "Level10", view, "loadMc");
    const auto* s = pkg->symbol(sym);
    ASSERT_NE(s, nullptr) << view << ": " << sym;
    EXPECT_EQ(s->totalFrames, 60) << view;
    int lit = 0;
    for (const auto& p : s->placements)
      lit += p.kind == PlacementDef::Kind::Shape && p.lastFrame == 60 && p.firstFrame > 1;
    EXPECT_EQ(lit, presses) << view;
  }
}

// A board or lock waiting for a scroll opened in the bag names the chest that scroll lies in: Room 5
// holds two scrolls alike, and the water chest's, locked in Room 1's star chest, was taken for the
// loose tile of that room.
TEST(Level10Art, TheSignsOfLocksWaitingForAScrollNameTheChestItLiesIn) {
  auto pkg = testsupport::levelPackage("level10/Cryptwork10.pkg");
  ASSERT_TRUE(pkg);
  for (const auto& [view, sign, chest] : {std::tuple{"zoom34", "puzz34_unarmed", "Room 5's sun chest"},
                                          std::tuple{"zoom15", "puzz15_unarmed", "Room 1's star chest"}}) {
    const auto sym = testsupport::symbolOnLabel(*pkg, "Level10", view, sign);
    const auto words = pkg->captions.find(sym);
    ASSERT_NE(words, pkg->captions.end()) << "no words for the sign " << sym;
    EXPECT_NE(words->second.texts.at("english").find(chest), std::string::npos)
        << words->second.texts.at("english");
  }
}

// The codes that reached the player bare now say which lock they open: the water pad's scroll gives
// the code of Room 5's eye chest and bears the plate of that room, its sign on it; Room 7's wall code,
// whose lock is the small chest carried in the bag, says so under its slab.
TEST(Level10Art, TheBareCodesNameTheLockTheyOpen) {
  auto pkg = testsupport::levelPackage("level10/Cryptwork10.pkg");
  ASSERT_TRUE(pkg);
  const auto* scroll = pkg->symbol("InClue4");
  ASSERT_NE(scroll, nullptr);
  EXPECT_TRUE(std::any_of(scroll->placements.begin(), scroll->placements.end(), [](const PlacementDef& p) {
    return p.symbol == "WordRoom5";
  })) << "the scroll names no room";
  const auto sym = testsupport::symbolOnLabel(*pkg, "Level10", "zoom59", "box_lock");
  const auto words = pkg->captions.find(sym);
  ASSERT_NE(words, pkg->captions.end()) << "no words for the wall code's lock " << sym;
  EXPECT_NE(words->second.texts.at("english").find("small chest in your bag"), std::string::npos)
      << words->second.texts.at("english");
}

// The way through each opened door bears the plate every way bears (its frame, the arrow and the
// room's name), and the opened door shows as rendered, nothing of the shut one drawn over it.
TEST(Level10Art, TheWaysThroughTheOpenedDoorsBearTheirPlatesOnTheRenderedDoorways) {
  auto pkg = testsupport::levelPackage("level10/Cryptwork10.pkg");
  ASSERT_TRUE(pkg);
  for (const auto& [clip, way] : {std::pair{"Door", "main4"}, {"Machine", "main7"}, {"Puz67Copy", "main8"}}) {
    const auto* s = pkg->symbol(clip);
    ASSERT_NE(s, nullptr) << clip;
    const auto* button = placed(*s, way);
    const auto* plate = placed(*s, std::string(way) + "_to");
    ASSERT_TRUE(button && plate) << clip;
    EXPECT_EQ(button->text.text, "") << clip << ": a stray arrow beside the plate";
    EXPECT_EQ(plate->symbol.rfind("WayPlate_", 0), 0u) << clip << ": " << plate->symbol;
    int pictures = 0;
    for (const auto& p : s->placements) {
      if (p.kind != PlacementDef::Kind::Shape || p.firstFrame > s->totalFrames || p.lastFrame < s->totalFrames)
        continue;
      EXPECT_EQ(p.shape.kind, platform::ShapeDef::Kind::Picture) << clip << ": line " << p.line;
      // The rendered state lies where the render cut it, over the whole of the clip's box.
      EXPECT_LE(p.x, 0) << clip;
      EXPECT_LE(p.y, 0) << clip;
      ++pictures;
    }
    EXPECT_EQ(pictures, 1) << clip;
  }
}

// A set of hollows filled shows its items in the hollows of the room's copy, as the close-up
// does, not in a row beside the object.
TEST(Level10Art, AFilledSetShowsItsItemsInItsHollowsOnTheRoom) {
  auto pkg = testsupport::levelPackage("level10/Cryptwork10.pkg");
  ASSERT_TRUE(pkg);
  const auto* timeline = pkg->symbol("Level10");
  ASSERT_NE(timeline, nullptr);
  int sets = 0;
  for (const auto& p : timeline->placements) {
    if (p.name.rfind("filled", 0) != 0) continue;
    const auto z = p.name.substr(6);
    const PlacementDef* copy = nullptr;
    for (const auto& q : timeline->placements)
      if (q.name == "puzz" + z && q.firstFrame == p.firstFrame) copy = &q;
    ASSERT_NE(copy, nullptr) << p.name;
    EXPECT_TRUE(sameSpot(p, *copy)) << p.name;
    const auto* filled = pkg->symbol(p.symbol);
    const auto* sockets = pkg->symbol(copy->symbol);
    ASSERT_TRUE(filled && sockets) << p.name;
    int items = 0;
    for (const auto& item : filled->placements) {
      const auto* socket = placed(*sockets, "i" + item.name.substr(1));
      ASSERT_NE(socket, nullptr) << p.name << " " << item.name;
      EXPECT_TRUE(sameSpot(item, *socket)) << p.name << " " << item.name;
      EXPECT_EQ(item.startFrame, socket->startFrame) << p.name << " " << item.name;
      ++items;
    }
    EXPECT_GT(items, 0) << p.name;
    ++sets;
  }
  // The sun and moon wheels of room 3 and the coil of room 6.
  EXPECT_GE(sets, 3);
}

// Every hollow of the wheels' sets is ringed as a socket, the one cut under the wheel's sign too:
// Room 3's moon and star wheels read as their plain holes alone, and filled they asked for more.
TEST(Level10Art, EveryHollowOfAWheelIsRingedAsASocket) {
  auto pkg = testsupport::levelPackage("level10/Cryptwork10.pkg");
  ASSERT_TRUE(pkg);
  for (const auto& [view, clip, hollows] : {std::tuple{"zoom23", "puzz23", 3}, {"zoom28", "puzz28", 5}}) {
    const auto on = testsupport::symbolOnLabel(*pkg, "Level10", view, clip);
    ASSERT_FALSE(on.empty()) << view;
    const auto* s = pkg->symbol(on);
    ASSERT_NE(s, nullptr) << view;
    int ringed = 0;
    for (const auto& q : s->placements) {
      if (q.symbol != "Item" || q.name.rfind('i', 0) != 0) continue;
      const double cx = q.x + 1 + 22 * q.scaleX, cy = q.y + 1 + 22 * q.scaleY;
      ringed += std::any_of(s->placements.begin(), s->placements.end(), [&](const PlacementDef& r) {
        return r.kind == PlacementDef::Kind::Shape && r.shape.kind == platform::ShapeDef::Kind::Ellipse &&
               r.shape.fillAlpha == 0 && r.shape.lineWidth > 0 && std::abs(r.x + r.shape.w / 2 - cx) < 2 &&
               std::abs(r.y + r.shape.h / 2 - cy) < 2 && r.shape.w > 44 * q.scaleX;
      });
    }
    EXPECT_EQ(ringed, hollows) << view;
  }
}

// Every close-up's waiting sign stands clear of the stage's left edge with the plate of the item it
// names: Room 6's moon pad's had that plate at x 0, cut off.
TEST(Level10Art, EveryWaitingSignStandsClearOfTheLeftEdge) {
  auto pkg = testsupport::levelPackage("level10/Cryptwork10.pkg");
  ASSERT_TRUE(pkg);
  int signs = 0;
  for (int z = 1; z <= 73; ++z)
    for (const auto* p : testsupport::placementsOnLabel(*pkg, "Level10", "zoom" + std::to_string(z))) {
      if (p->name.size() < 8 || p->name.compare(p->name.size() - 8, 8, "_unarmed") != 0) continue;
      const auto* s = pkg->symbol(p->symbol);
      ASSERT_NE(s, nullptr) << p->name;
      double lead = 0;
      for (const auto& q : s->placements) lead = std::min(lead, q.x);
      EXPECT_GE(p->x + lead, 8) << "zoom" << z << ": " << p->name;
      ++signs;
    }
  EXPECT_GT(signs, 10);
}

// The codes a player reads off a close-up or an item view stand at least 18 px tall on the stage:
// "8 · 5 · 10" on its plaque stood some 13 px and was zoomed to; the comb's teeth carry what each
// counts under them, in the order of the nine-wheel lock's answer.
TEST(Level10Art, TheCodesReadOnTheirViewsStandLargeEnough) {
  auto pkg = testsupport::levelPackage("level10/Cryptwork10.pkg");
  ASSERT_TRUE(pkg);
  for (const auto& [view, clip, code] :
       {std::tuple{"zoom17", "puzz17", "8 · 5 · 10"}, {"zoom35", "puzz35", ""}}) {
    const PlacementDef* at = nullptr;
    for (const auto* p : testsupport::placementsOnLabel(*pkg, "Level10", view))
      if (p->name == clip) at = p;
    ASSERT_NE(at, nullptr) << view;
    const auto* text = placed(*pkg->symbol(at->symbol), "clue");
    ASSERT_NE(text, nullptr) << view;
    if (*code) {
      EXPECT_EQ(text->text.text, code);
    }
    EXPECT_GE(text->text.size * text->scaleY * at->scaleY, 18) << view;
  }
  const auto* comb = pkg->symbol("InClue9");
  ASSERT_NE(comb, nullptr);
  std::string digits;
  for (const auto& q : comb->placements)
    if (q.kind == PlacementDef::Kind::Text && q.firstFrame == 10 && q.text.size >= 18) digits += q.text.text;
  std::string answer;
  for (const auto& row : levels::level10::lockRows())
    if (row.n == 65)
      for (int a : row.lock.ansarr) answer += std::to_string(a);
  ASSERT_EQ(answer.size(), 9u);
  EXPECT_EQ(digits, answer);
}

// Each cave leaves its room's doorway in sight, the way back on it clear of the trap; a man who
// falls into the river sinks out of sight there, never drawn on the room's floor below the cave.
TEST(Level10Art, TheCavesLeaveTheirWaysBackClearAndAFallStaysInTheRiver) {
  auto pkg = testsupport::levelPackage("level10/Cryptwork10.pkg");
  ASSERT_TRUE(pkg);
  for (const auto& [room, cave, way] : {std::tuple{"main4", "cave1", "main1"}, {"main8", "cave2", "main7"}}) {
    const PlacementDef *c = nullptr, *b = nullptr;
    for (const auto* p : testsupport::placementsOnLabel(*pkg, "Level10", room)) {
      if (p->name == cave) c = p;
      if (p->name == way) b = p;
    }
    ASSERT_TRUE(c && b) << room;
    const auto& art = *pkg->symbol(c->symbol)->art;
    const bool apart = b->x + b->shape.w <= c->x || c->x + art.w * c->scaleX <= b->x ||
                       b->y + b->shape.h <= c->y || c->y + art.h * c->scaleY <= b->y;
    EXPECT_TRUE(apart) << room << ": the way back lies under the cave";
  }
  const auto* cave2 = pkg->symbol("Cave2");
  ASSERT_NE(cave2, nullptr);
  PlacementDef at;
  for (const auto* p : testsupport::placementsOnLabel(*pkg, "Level10", "main8"))
    if (p->name == "cave2") at = *p;
  const auto man = std::find_if(cave2->placements.begin(), cave2->placements.end(),
                                [](const auto& p) { return p.name == "cv2_man"; });
  ASSERT_NE(man, cave2->placements.end());
  // Below the stones, across the river the stones stand in, down to the stage's foot.
  std::vector<std::string> bare;
  for (double x = 80; x <= 480; x += 20)
    for (double y = 180; at.y + y * at.scaleY < 480; y += 10) {
      const bool covered = std::any_of(man + 1, cave2->placements.end(), [&](const PlacementDef& p) {
        return p.kind == PlacementDef::Kind::Shape && p.shape.kind == platform::ShapeDef::Kind::Rect &&
               p.alpha == 1 && p.shape.fillAlpha == 1 && p.x <= x && x <= p.x + p.shape.w && p.y <= y &&
               y <= p.y + p.shape.h;
      });
      if (!covered) bare.push_back(std::to_string(int(x)) + "," + std::to_string(int(y)));
    }
  EXPECT_EQ(bare, std::vector<std::string>{});
}

}  // namespace
}  // namespace level10test
